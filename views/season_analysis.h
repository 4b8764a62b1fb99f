// What the clinch view (111) and the outlook view (110) read besides the
// season: the exact clinch table and the simulated rank outlook of the
// season as it stands (pushed predictions counted as results). Both can
// take long, so they are computed apart from the fills: the window runs
// RunAnalysis on a worker thread and hands the result to TakeAnalysis; the
// command-line tool and the tests call CompleteAnalysis. A fill finds the
// analysis in the state when it matches the season shown.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "clinch/clinch.h"
#include "data/season_games.h"
#include "data/zones.h"
#include "outlook/rank_outlook.h"

namespace kicktab {

struct MainState;

inline constexpr uint64_t kDefaultSimulationSeed = 1;

// The question an analysis answers: the season's games, its zones and, for
// the outlook, how many runs from which seed.
struct AnalysisRequest {
    SeasonGames Games;
    std::vector<Zone> Zones;
    bool WithOutlook = false;
    int64_t Runs = 0;
    uint64_t Seed = kDefaultSimulationSeed;

    friend bool operator==(const AnalysisRequest&, const AnalysisRequest&) = default;
};

struct SeasonAnalysis {
    AnalysisRequest Request;
    ClinchTable Clinch;                  // for every club of Request.Games, every zone
    std::optional<RankOutlook> Outlook;  // when Request.WithOutlook
    bool Cancelled = false;              // stopped early: nothing in it may be shown
};

// The zones of the division shown: the user's choice for it, or the league's.
std::vector<Zone> ZonesOfDivision(const MainState& s, int32_t clubs);

// The request for the season as it stands, or nothing when no shown pane's
// view needs an analysis or the state already holds the one it needs.
std::optional<AnalysisRequest> PendingAnalysis(const MainState& s);

// Computes the analysis; re-entrant, for any thread. The cancel flag is
// read now and then; runsDone counts the outlook's finished runs.
SeasonAnalysis RunAnalysis(const AnalysisRequest& request,
                           const std::atomic<bool>* cancel = nullptr,
                           std::atomic<int64_t>* runsDone = nullptr);

// Keeps a finished analysis when it still answers what the season asks,
// and fills again the panes whose views read it. Returns true when kept.
bool TakeAnalysis(MainState& s, SeasonAnalysis analysis);

// PendingAnalysis, RunAnalysis and TakeAnalysis in one go, on this thread.
void CompleteAnalysis(MainState& s);

// The analysis a fill may show: the state's, when it answers the request
// the season asks now; else nullptr.
const SeasonAnalysis* CurrentAnalysis(const MainState& s, bool withOutlook);

}  // namespace kicktab
