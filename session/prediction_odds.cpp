/*
 * Builds the odds rows of the prediction table. It forecasts each open game of the shown season,
 * using the season before when one is known, and skips games already predicted. Each kept game
 * gives three outcome texts in tenths and its likeliest score.
 */
#include "session/prediction_odds.h"

#include "views/game_odds.h"

namespace kicktab {

std::vector<SimuGameOdds> PredictionTableOdds(const MainState& s) {
    const SeasonGames games = CollectSeasonGames(s.Data);
    std::vector<SimuGameOdds> odds;
    for (const OpenGame& g :
         ForecastOpenGames(s.Data, games, s.Previous ? &*s.Previous : nullptr)) {
        if (g.Predicted) continue;
        const std::array<int32_t, 3> tenths = OutcomeTenths(g.Forecast);
        odds.push_back({g.Matchday, games.Clubs[g.Home], games.Clubs[g.Away], TenthsText(tenths[0]),
                        TenthsText(tenths[1]), TenthsText(tenths[2]), g.Forecast.LikelyHomeGoals,
                        g.Forecast.LikelyAwayGoals});
    }
    return odds;
}

}  // namespace kicktab
