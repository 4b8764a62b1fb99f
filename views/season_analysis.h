// What the clinch view (111) and the outlook view (110) read besides the
// season: the exact clinch table and the simulated rank outlook of the
// season as it stands (pushed predictions counted as results). Both can
// take long, so they are computed apart from the fills, on any thread, and
// a fill reads the result it is handed (ViewFill::Analysis).
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "clinch/clinch.h"
#include "data/season_games.h"
#include "data/zones.h"
#include "outlook/rank_outlook.h"
#include "outlook/season_prior.h"

namespace kicktab {

inline constexpr uint64_t kDefaultSimulationSeed = 1;

// The question an analysis answers: the season's games, its zones and, for
// the outlook, how many runs from which seed and the match model's prior
// (the one view 112's odds come from, so both show the same games' odds).
struct AnalysisRequest {
    SeasonGames Games;
    std::vector<Zone> Zones;
    bool WithOutlook = false;
    int64_t Runs = 0;
    uint64_t Seed = kDefaultSimulationSeed;
    SeasonPrior Prior;

    friend bool operator==(const AnalysisRequest&, const AnalysisRequest&) = default;
};

struct SeasonAnalysis {
    AnalysisRequest Request;
    ClinchTable Clinch;                  // for every club of Request.Games, every zone
    std::optional<RankOutlook> Outlook;  // when Request.WithOutlook
    bool Cancelled = false;              // stopped early: nothing in it may be shown
};

// Computes the analysis; re-entrant, for any thread. The cancel flag is
// read now and then; runsDone counts the outlook's finished runs.
SeasonAnalysis RunAnalysis(const AnalysisRequest& request,
                           const std::atomic<bool>* cancel = nullptr,
                           std::atomic<int64_t>* runsDone = nullptr);

}  // namespace kicktab
