// The table as it stands: each club's points from results (played games and
// pushed predictions) and the games still to come, as the engine reads them.
#pragma once

#include <cstdint>
#include <vector>

#include "data/season_games.h"

namespace kicktab::clinch {

struct Pairing {
    int32_t A = 0, B = 0;  // club indexes; home and away do not matter here
};

struct LeagueNow {
    int32_t Clubs = 0;
    std::vector<int32_t> Points;     // per club
    std::vector<int32_t> GamesLeft;  // per club
    std::vector<Pairing> Remaining;  // every remaining game once
};

// Reads the season: Played and Predicted games give 3 to the side with more
// goals and 1 to each on equal goals; Remaining games are listed. Games with
// a club index out of range, or with the same club on both sides, are left
// out.
LeagueNow ReadLeague(const SeasonGames& season);

}  // namespace kicktab::clinch
