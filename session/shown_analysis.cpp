#include "session/shown_analysis.h"

#include "session/main_state.h"
#include "session/startup.h"
#include "session/view_commands.h"
#include "views/game_odds.h"

namespace kicktab {

namespace {

// What the shown panes ask for: nothing, the clinch table, or both.
AnalysisNeed ShownNeed(const MainState& s) {
    AnalysisNeed need = AnalysisNeed::None;
    for (int n = 1; n <= s.ShownGrids(); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def != nullptr && def->Analysis > need) need = def->Analysis;
    }
    return need;
}

AnalysisRequest RequestFor(const MainState& s, bool withOutlook) {
    AnalysisRequest r;
    r.Games = CollectSeasonGames(s.Data);
    r.Zones = ZonesOfDivision(s, static_cast<int32_t>(r.Games.Clubs.size()));
    r.WithOutlook = withOutlook;
    if (withOutlook) r.Prior = PriorFromPrevious(r.Games, s.Previous ? &*s.Previous : nullptr);
    if (withOutlook) {
        r.Runs = s.SimulationRuns;
        r.Seed = s.SimulationSeed;
    }
    return r;
}

bool Answers(const AnalysisRequest& held, const AnalysisRequest& asked) {
    if (held.Games != asked.Games || held.Zones != asked.Zones) return false;
    if (!asked.WithOutlook) return true;
    return held.WithOutlook && held.Runs == asked.Runs && held.Seed == asked.Seed &&
           held.Prior == asked.Prior;
}

}  // namespace

std::vector<Zone> ZonesOfDivision(const MainState& s, int32_t clubs) {
    const int index = s.DivisionIndex >= 0 && s.DivisionIndex < 3 ? s.DivisionIndex : 0;
    return ZonesForDivision(DivisionText(index), clubs, s.DivisionZones[index]);
}

std::optional<AnalysisRequest> PendingAnalysis(const MainState& s) {
    const AnalysisNeed need = ShownNeed(s);
    if (need == AnalysisNeed::None) return std::nullopt;
    AnalysisRequest asked = RequestFor(s, need == AnalysisNeed::ClinchAndOutlook);
    if (s.Analysis && !s.Analysis->Cancelled && Answers(s.Analysis->Request, asked))
        return std::nullopt;
    return asked;
}

bool TakeAnalysis(MainState& s, SeasonAnalysis analysis) {
    if (analysis.Cancelled) return false;
    const AnalysisRequest asked = RequestFor(s, analysis.Request.WithOutlook);
    if (!Answers(analysis.Request, asked)) return false;
    s.Analysis = std::move(analysis);
    // The panes that read it are shown again.
    for (int n = 1; n <= s.ShownGrids(); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def != nullptr && def->Analysis != AnalysisNeed::None) ShowViewIn(s, n, def->Id);
    }
    return true;
}

void CompleteAnalysis(MainState& s) {
    if (const auto request = PendingAnalysis(s)) TakeAnalysis(s, RunAnalysis(*request));
}

const SeasonAnalysis* CurrentAnalysis(const MainState& s, bool withOutlook) {
    if (!s.Analysis || s.Analysis->Cancelled) return nullptr;
    return Answers(s.Analysis->Request, RequestFor(s, withOutlook)) ? &*s.Analysis : nullptr;
}

}  // namespace kicktab
