// The rank outlook of a season: the strengths fitted to the played results,
// the remaining games simulated with them to the end of the season, the
// predicted results standing as they are.
//
// Typical use by a window, on a worker thread:
//   std::atomic<bool> cancel{false};      // set by the cancel button
//   std::atomic<int64_t> done{0};         // read by the progress bar's timer
//   SimulationOptions o{seed, runs, 0, &cancel, &done};
//   RankOutlook r = ComputeRankOutlook(CollectSeasonGames(data), zones, o);
#pragma once

#include <span>

#include "data/season_games.h"
#include "data/zones.h"
#include "outlook/season_simulation.h"
#include "outlook/team_strength.h"

namespace kicktab {

// The simulation's input: the played and predicted results standing, every
// remaining game with the means of the fitted strengths, and each zone's
// "rank <= k" for season.Clubs.size() clubs. Invalid games are left out
// (check HasValidGames first).
SimulationInput BuildSimulationInput(const SeasonGames& season, const TeamStrengths& strengths,
                                     std::span<const Zone> zones);

// HasValidGames, FitStrengths, BuildSimulationInput, SimulateSeason. A
// season that HasValidGames refuses gives InvalidInput.
RankOutlook ComputeRankOutlook(const SeasonGames& season, std::span<const Zone> zones,
                               const SimulationOptions& options);

}  // namespace kicktab
