// The analysis of the season shown, as the main window asks for it and takes
// it back: the window runs RunAnalysis (views/season_analysis.h) on a worker
// thread for PendingAnalysis and hands the result to TakeAnalysis; the
// command-line tool and the tests call CompleteAnalysis. A fill finds the
// analysis in the state when it matches the season shown.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/zones.h"
#include "views/season_analysis.h"

namespace kicktab {

struct MainState;

// The zones of the division shown: the user's choice for it, or the league's.
std::vector<Zone> ZonesOfDivision(const MainState& s, int32_t clubs);

// The matchday the analysis views stand after: the matchday box's, in range.
int32_t AnalysisAsOf(const MainState& s);

// The request for the season as it stands after that matchday, or nothing when no shown pane's
// view needs an analysis or the state already holds the one it needs.
std::optional<AnalysisRequest> PendingAnalysis(const MainState& s);

// Keeps a finished analysis when it still answers what the season asks,
// and fills again the panes whose views read it. Returns true when kept.
bool TakeAnalysis(MainState& s, SeasonAnalysis analysis);

// PendingAnalysis, RunAnalysis and TakeAnalysis in one go, on this thread.
void CompleteAnalysis(MainState& s);

// The analysis a fill may show: the state's, when it answers the request
// the season asks now with every part `need` names; else nullptr.
const SeasonAnalysis* CurrentAnalysis(const MainState& s, AnalysisNeed need);

// When no current one is there: the state's earlier analysis of the same
// clubs with every part `need` names (another matchday, other runs, other
// predictions), to be shown as outdated while the new one is worked out;
// else nullptr.
const SeasonAnalysis* OutdatedAnalysis(const MainState& s, AnalysisNeed need);

}  // namespace kicktab
