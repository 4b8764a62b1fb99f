// The rank outlook of a season: the match model fitted to the played
// results (last season as its prior when known), the remaining games
// simulated with its means to the end of the season, the predicted results
// standing as they are.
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
#include "outlook/match_model.h"
#include "outlook/season_simulation.h"

namespace kicktab {

// The simulation's input: the played and predicted results standing, every
// remaining game with the model's means (whose goals are the ones
// ForecastGame gives the odds of), and each zone's "rank <= k" for
// season.Clubs.size() clubs. Invalid games are left out (check
// HasValidGames first).
SimulationInput BuildSimulationInput(const SeasonGames& season, const FittedModel& model,
                                     std::span<const Zone> zones);

// HasValidGames, FitMatchModel (with prior, see BuildSeasonPrior),
// BuildSimulationInput, SimulateSeason. A season that HasValidGames
// refuses gives InvalidInput.
RankOutlook ComputeRankOutlook(const SeasonGames& season, std::span<const Zone> zones,
                               const SimulationOptions& options, const SeasonPrior& prior = {});

}  // namespace kicktab
