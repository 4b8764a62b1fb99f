/*
 * Turns a season's games into a simulated rank outlook. ComputeRankOutlook checks the games, fits
 * the match model with the prior, and passes BuildSimulationInput's result to SimulateSeason. That
 * input holds the standing results, the remaining games with the model's means, and each zone's
 * rank limit.
 */
#include "outlook/season_outlook.h"

#include "data/season_results.h"

namespace kicktab {

SimulationInput BuildSimulationInput(const SeasonGames& season, const FittedModel& model,
                                     std::span<const Zone> zones) {
    SimulationInput in;
    in.Clubs = static_cast<int32_t>(season.Clubs.size());
    in.Results = StandingResults(season);
    for (const SeasonGame& g : season.Games) {
        // Only games between two distinct clubs whose indices are below Clubs reach the model's
        // HomeMean and AwayMean.
        const bool valid = g.Home >= 0 && g.Away >= 0 && g.Home != g.Away && g.Home < in.Clubs &&
                           g.Away < in.Clubs;
        if (g.State != GameState::Remaining || !valid) continue;
        in.Remaining.push_back(
            {g.Home, g.Away, model.HomeMean(g.Home, g.Away), model.AwayMean(g.Home, g.Away)});
    }
    for (const Zone& z : zones) in.ZoneMaxRanks.push_back(ZoneMaxRank(z, in.Clubs));
    return in;
}

RankOutlook ComputeRankOutlook(const SeasonGames& season, std::span<const Zone> zones,
                               const SimulationOptions& options, const SeasonPrior& prior) {
    // A refused season returns before any fitting or simulation, with only Status set.
    if (!HasValidGames(season)) {
        RankOutlook out;
        out.Status = OutlookStatus::InvalidInput;
        return out;
    }
    const FittedModel model = FitMatchModel(season, prior);
    return SimulateSeason(BuildSimulationInput(season, model, zones), options);
}

}  // namespace kicktab
