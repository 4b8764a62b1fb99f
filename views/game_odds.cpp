/*
 * Lists every game of the season that has no played result, orders the list by matchday and by
 * place within the matchday, and attaches odds from a match model. The model is fitted once per
 * call on the games, with last season's prior when one is given. The fit runs only after the list
 * is built, and it is skipped when no game is open. OutcomeTenths turns a forecast's three
 * probabilities into tenths of a per cent that add up to exactly 1000, and TenthsText writes such
 * a value with one decimal.
 */
#include "views/game_odds.h"

#include <algorithm>
#include <cmath>

#include "outlook/match_model.h"

namespace kicktab {

SeasonPrior PriorFromPrevious(const SeasonGames& season, const PreviousSeason* previous) {
    // Without a previous season the prior is a default-constructed SeasonPrior.
    if (previous == nullptr) return {};
    return BuildSeasonPrior(season, *previous);
}

std::array<int32_t, 3> OutcomeTenths(const MatchForecast& forecast) {
    const std::array<double, 3> exact = {forecast.HomeWin * 1000, forecast.Draw * 1000,
                                         forecast.AwayWin * 1000};
    std::array<int32_t, 3> tenths{};
    int32_t total = 0;
    for (int i = 0; i < 3; ++i) {
        tenths[i] = static_cast<int32_t>(std::floor(exact[i]));
        total += tenths[i];
    }
    std::array<int, 3> order = {0, 1, 2};
    // Example: probabilities 0.4526, 0.2731 and 0.2743 give 452.6, 273.1 and 274.3, which round
    // down to 452, 273 and 274 (total 999). The remainders .6, .1 and .3 order the outcomes 0, 2,
    // 1, so the spare tenth goes to the home win: 453, 273, 274.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return exact[a] - tenths[a] > exact[b] - tenths[b]; });
    // The probabilities add up to 1 within rounding, so at most three are left.
    for (int i = 0; total < 1000 && i < 3; ++i, ++total) ++tenths[order[i]];
    return tenths;
}

std::string TenthsText(int32_t tenths) {
    // Example: 453 gives "45" + "." + "3".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::vector<OpenGame> ForecastOpenGames(const SeasonData& data, const SeasonGames& games,
                                        const PreviousSeason* previous) {
    std::vector<OpenGame> open;
    for (const SeasonGame& g : games.Games) {
        // Games with a pushed prediction stay in the list and carry their predicted score.
        if (g.State == GameState::Played) continue;
        OpenGame o;
        o.Matchday = g.Matchday;
        o.Home = g.Home;
        o.Away = g.Away;
        o.Predicted = g.State == GameState::Predicted;
        o.HomeGoals = g.HomeGoals;
        o.AwayGoals = g.AwayGoals;
        // A home club that FindTeam cannot find leaves GameNo at 0 and Date empty. A matchday past
        // the club's arrays does the same for that field.
        const int32_t team = FindTeam(data, games.Clubs[g.Home]);
        if (team >= 0) {
            const TeamRec& home = *data.TeamL[team];
            if (g.Matchday < static_cast<int32_t>(home.GameNo.size()))
                o.GameNo = home.GameNo[g.Matchday];
            if (g.Matchday < static_cast<int32_t>(home.GameDate.size()))
                o.Date = home.GameDate[g.Matchday].substr(0, 8);
        }
        open.push_back(std::move(o));
    }
    // A stable sort, so games with equal matchday and GameNo keep their order in games.
    std::stable_sort(open.begin(), open.end(), [](const OpenGame& a, const OpenGame& b) {
        return a.Matchday != b.Matchday ? a.Matchday < b.Matchday : a.GameNo < b.GameNo;
    });
    if (open.empty()) return open;
    const FittedModel model = FitMatchModel(games, PriorFromPrevious(games, previous));
    for (OpenGame& o : open) o.Forecast = ForecastGame(model, o.Home, o.Away);
    return open;
}

}  // namespace kicktab
