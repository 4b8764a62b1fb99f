/*
 * Decides whether the season shown needs a new analysis, and whether an analysis already held
 * still fits. ShownNeed combines what every visible pane's view asks for, and RequestFor builds
 * the request the season makes now. Answers checks a held request against an asked one.
 * PendingAnalysis, TakeAnalysis and CurrentAnalysis accept a held analysis only when Answers
 * agrees, that is, for the same games, zones and matchday and at least the parts asked.
 * OutdatedAnalysis asks only for the same clubs and parts, so that stale numbers can still be
 * shown.
 */
#include "session/shown_analysis.h"

#include "session/main_state.h"
#include "session/startup.h"
#include "session/view_commands.h"
#include "views/game_odds.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// What the shown panes ask for, and what they read when it is there.
AnalysisNeed ShownNeed(const MainState& s) {
    AnalysisNeed need = AnalysisNeed::None;
    // Panes are numbered from 1 up to ShownGrids; a pane whose view FindView does not know adds
    // nothing to the need.
    for (int n = 1; n <= s.ShownGrids(); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def != nullptr) need = need | def->Analysis | def->AlsoReads;
    }
    return need;
}

AnalysisRequest RequestFor(const MainState& s, AnalysisNeed need) {
    AnalysisRequest r;
    r.AsOfMatchday = AnalysisAsOf(s);
    r.Games = CollectSeasonGames(s.Data);
    // The games are cut back to how they stood after the as-of matchday, so the request describes
    // the season as the analysis views show it.
    ForgetResultsAfter(r.Games, r.AsOfMatchday);
    r.Zones = ZonesOfDivision(s, static_cast<int32_t>(r.Games.Clubs.size()));
    r.WithOutlook = Covers(need, AnalysisNeed::ClinchAndOutlook);
    r.WithConditions = Covers(need, AnalysisNeed::Conditions);
    // The prior, run count and seed matter only for the outlook; without it they keep their
    // defaults, and Answers then ignores them.
    if (r.WithOutlook) r.Prior = PriorFromPrevious(r.Games, s.Previous ? &*s.Previous : nullptr);
    if (r.WithOutlook) {
        r.Runs = s.SimulationRuns;
        r.Seed = s.SimulationSeed;
    }
    return r;
}

bool Answers(const AnalysisRequest& held, const AnalysisRequest& asked) {
    if (held.Games != asked.Games || held.Zones != asked.Zones ||
        held.AsOfMatchday != asked.AsOfMatchday)
        return false;
    // The held analysis must contain every part asked: one with the outlook answers a request for
    // conditions only when it also has conditions, but not the other way round.
    if (!Covers(PartsOf(held), PartsOf(asked))) return false;
    return !asked.WithOutlook ||
           (held.Runs == asked.Runs && held.Seed == asked.Seed && held.Prior == asked.Prior);
}

}  // namespace

std::vector<Zone> ZonesOfDivision(const MainState& s, int32_t clubs) {
    // An index outside 0..2 falls back to 0, both for the division text and for the entry of
    // DivisionZones that is read.
    const int index = s.DivisionIndex >= 0 && s.DivisionIndex < 3 ? s.DivisionIndex : 0;
    return ZonesForDivision(DivisionText(index), clubs, s.DivisionZones[index]);
}

int32_t AnalysisAsOf(const MainState& s) { return AsOfMatchdayInRange(s.Data, s.MatchdayBoxText); }

std::optional<AnalysisRequest> PendingAnalysis(const MainState& s) {
    const AnalysisNeed need = ShownNeed(s);
    if (need == AnalysisNeed::None) return std::nullopt;
    AnalysisRequest asked = RequestFor(s, need);
    // A cancelled analysis never satisfies a request, so it is asked for again.
    if (s.Analysis && !s.Analysis->Cancelled && Answers(s.Analysis->Request, asked))
        return std::nullopt;
    return asked;
}

bool TakeAnalysis(MainState& s, SeasonAnalysis analysis) {
    if (analysis.Cancelled) return false;
    // The request is rebuilt with the parts this analysis has, so only the season's state decides:
    // a result that comes back after the user changed the matchday, file or runs is dropped and
    // false is returned.
    const AnalysisRequest asked = RequestFor(s, PartsOf(analysis.Request));
    if (!Answers(analysis.Request, asked)) return false;
    s.Analysis = std::move(analysis);
    // The panes that read it are shown again.
    for (int n = 1; n <= s.ShownGrids(); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        // Only panes whose view reads an analysis are filled again; the others keep what they
        // show.
        if (def != nullptr && (def->Analysis | def->AlsoReads) != AnalysisNeed::None)
            ShowViewIn(s, n, def->Id);
    }
    return true;
}

void CompleteAnalysis(MainState& s) {
    // Runs on the calling thread and does nothing when no analysis is pending; TakeAnalysis's
    // answer is not used.
    if (const auto request = PendingAnalysis(s)) TakeAnalysis(s, RunAnalysis(*request));
}

const SeasonAnalysis* CurrentAnalysis(const MainState& s, AnalysisNeed need) {
    if (!s.Analysis || s.Analysis->Cancelled) return nullptr;
    return Answers(s.Analysis->Request, RequestFor(s, need)) ? &*s.Analysis : nullptr;
}

const SeasonAnalysis* OutdatedAnalysis(const MainState& s, AnalysisNeed need) {
    if (!s.Analysis || s.Analysis->Cancelled) return nullptr;
    if (!Covers(PartsOf(s.Analysis->Request), need)) return nullptr;
    // Another season's clubs: its numbers would stand in the wrong rows.
    if (s.Analysis->Request.Games.Clubs != CollectSeasonGames(s.Data).Clubs) return nullptr;
    return &*s.Analysis;
}

}  // namespace kicktab
