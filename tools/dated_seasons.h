// Seasons read from result files for the model's evaluation: each division
// of a file as the outlook sees it (SeasonGames), with every game's date,
// so that a game can be predicted from the games played before its day.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/season_games.h"
#include "data/status.h"

namespace kicktab {

// A date as yymmdd: it orders the days of a season. The league writes
// undecided dates as 99/99/99, which comes last.
using GameDay = int32_t;
inline constexpr GameDay kUndecidedDay = 999999;

struct DatedSeason {
    int32_t Year = 0;          // the season's 年度, 0 when it is not a plain year
    std::string Division;      // "J1", "J2" or "J3"
    SeasonGames Games;         // as CollectSeasonGames gives them
    std::vector<GameDay> Day;  // per game of Games.Games
};

// "18/02/23" (the stored 試合日) as 180223; anything else is kUndecidedDay.
GameDay ReadGameDay(const std::string& date);

// Every division J1, J2, J3 that the result file holds, in that order,
// appended to seasons. Fails when the file cannot be read or holds none.
Status ReadDatedSeasons(const std::filesystem::path& file, std::vector<DatedSeason>& seasons);

}  // namespace kicktab
