/*
 * Computes the clinch table, then the rank outlook, then the coming matchday's conditions, each
 * only when asked and when nothing before it was cancelled. The conditions step can hand a partial
 * result to a callback before it starts.
 */
#include "views/season_analysis.h"

#include "clinch/settled_ties.h"
#include "outlook/season_outlook.h"

namespace kicktab {

AnalysisNeed PartsOf(const AnalysisRequest& request) {
    AnalysisNeed parts =
        request.WithOutlook ? AnalysisNeed::ClinchAndOutlook : AnalysisNeed::Clinch;
    if (request.WithConditions) parts = parts | AnalysisNeed::Conditions;
    return parts;
}

SeasonAnalysis RunAnalysis(const AnalysisRequest& request, const std::atomic<bool>* cancel,
                           std::atomic<int64_t>* runsDone, const PartialAnalysisFn& partial) {
    SeasonAnalysis a;
    a.Request = request;
    const int32_t clubs = static_cast<int32_t>(request.Games.Clubs.size());
    std::vector<int32_t> maxRanks;
    // One highest rank per zone, in the order of request.Zones.
    for (const Zone& zone : request.Zones) maxRanks.push_back(ZoneMaxRank(zone, clubs));
    a.Clinch = ComputeClinch(request.Games, maxRanks, cancel);
    // A finished tie is the league's order, not a question of points.
    SettleFinalTies(request.Games, maxRanks, a.Clinch);
    a.Cancelled = a.Clinch.Cancelled;
    if (request.WithOutlook && !a.Cancelled) {
        SimulationOptions options;
        options.Seed = request.Seed;
        options.Runs = request.Runs;
        options.Cancel = cancel;
        options.RunsDone = runsDone;
        a.Outlook = ComputeRankOutlook(request.Games, request.Zones, options, request.Prior);
        a.Cancelled = a.Outlook->Status == OutlookStatus::Cancelled;
    }
    if (!request.WithConditions || a.Cancelled) return a;
    // The copy says it has no conditions, so PartsOf on its request reports just the parts it
    // holds.
    if (partial) {
        SeasonAnalysis first = a;
        first.Request.WithConditions = false;
        partial(first);
    }
    a.Conditions = ComputeMatchdayConditions(request.Games, request.AsOfMatchday, maxRanks, cancel);
    a.Cancelled = a.Conditions->Cancelled;
    return a;
}

}  // namespace kicktab
