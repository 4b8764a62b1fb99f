// What the clinch view (111), the outlook view (110) and the conditions view
// (113) read besides the season: the exact clinch table, the simulated rank
// outlook and what the coming matchday can settle, all of the season as it
// stood after the as-of matchday (pushed predictions counted as results).
// They can take long, so they are computed apart from the fills, on any
// thread, and a fill reads the result it is handed (ViewFill::Analysis).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "clinch/clinch.h"
#include "clinch/matchday_conditions.h"
#include "data/season_games.h"
#include "data/zones.h"
#include "outlook/rank_outlook.h"
#include "outlook/season_prior.h"

namespace kicktab {

inline constexpr uint64_t kDefaultSimulationSeed = 1;

// What a view reads of the analysis, as bits; the outlook always comes with
// the clinch table, which it is checked against.
enum class AnalysisNeed : uint8_t { None = 0, Clinch = 1, ClinchAndOutlook = 3, Conditions = 4 };

constexpr AnalysisNeed operator|(AnalysisNeed a, AnalysisNeed b) {
    return static_cast<AnalysisNeed>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
// Whether `held` has every part of `asked`.
constexpr bool Covers(AnalysisNeed held, AnalysisNeed asked) {
    return (static_cast<uint8_t>(held) & static_cast<uint8_t>(asked)) ==
           static_cast<uint8_t>(asked);
}

// The question an analysis answers: the season's games as of a matchday, its
// zones, for the outlook how many runs from which seed, and whether the
// coming matchday's conditions are asked; the match model's prior (the one
// view 112's odds come from, so both show the same games' odds).
struct AnalysisRequest {
    SeasonGames Games;  // later matchdays' results already forgotten
    int32_t AsOfMatchday = 0;
    std::vector<Zone> Zones;
    bool WithOutlook = false;
    bool WithConditions = false;
    int64_t Runs = 0;
    uint64_t Seed = kDefaultSimulationSeed;
    SeasonPrior Prior;

    friend bool operator==(const AnalysisRequest&, const AnalysisRequest&) = default;
};

struct SeasonAnalysis {
    AnalysisRequest Request;
    ClinchTable Clinch;                            // for every club of Request.Games, every zone
    std::optional<RankOutlook> Outlook;            // when Request.WithOutlook
    std::optional<MatchdayConditions> Conditions;  // when Request.WithConditions
    bool Cancelled = false;                        // stopped early: nothing in it may be shown
};

// The parts an analysis holds, as its request asked them.
AnalysisNeed PartsOf(const AnalysisRequest& request);

// Called with the clinch table and outlook done when the conditions are
// still to come, so that the views that need no more can show them.
using PartialAnalysisFn = std::function<void(const SeasonAnalysis&)>;

// Computes the analysis; re-entrant, for any thread. The cancel flag is
// read now and then; runsDone counts the outlook's finished runs.
SeasonAnalysis RunAnalysis(const AnalysisRequest& request,
                           const std::atomic<bool>* cancel = nullptr,
                           std::atomic<int64_t>* runsDone = nullptr,
                           const PartialAnalysisFn& partial = nullptr);

}  // namespace kicktab
