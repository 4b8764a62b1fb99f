// Every game still to play with its odds from the match model: the rows of
// view 112 and the odds beside the prediction window's games. Both fit the
// model as the rank outlook does (played results only, last season as the
// prior when known), so a game's odds are the ones the simulation draws.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/season_games.h"
#include "data/tables.h"
#include "outlook/match_forecast.h"
#include "outlook/season_prior.h"

namespace kicktab {

// The prior of season from what is known of the season before; none
// without it.
SeasonPrior PriorFromPrevious(const SeasonGames& season, const PreviousSeason* previous);

// A home win, a draw and an away win in tenths of a per cent that add up to
// exactly 1000: each rounded down, the tenths left over going to the largest
// remainders (the earlier outcome first among equal ones).
std::array<int32_t, 3> OutcomeTenths(const MatchForecast& forecast);

// 453 as "45.3".
std::string TenthsText(int32_t tenths);

struct OpenGame {
    int32_t Matchday = 0;
    int32_t GameNo = 0;  // its place within the matchday
    std::string Date;    // the home side's 試合日
    int32_t Home = 0;    // index into SeasonGames::Clubs
    int32_t Away = 0;
    bool Predicted = false;  // a pushed prediction stands as its result
    int32_t HomeGoals = -1;  // the pushed prediction's score
    int32_t AwayGoals = -1;
    MatchForecast Forecast;
};

// Every game of games without a result from the data (still to play or
// with a pushed prediction), by matchday and then by its place within the
// matchday, as the prediction window lists them, each with its forecast.
// data gives the dates and places; games is CollectSeasonGames(data).
std::vector<OpenGame> ForecastOpenGames(const SeasonData& data, const SeasonGames& games,
                                        const PreviousSeason* previous);

}  // namespace kicktab
