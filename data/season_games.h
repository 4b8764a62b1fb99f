// The division's games as one flat list: who meets whom at home, the score
// and whether it was played, is a pushed prediction or is still to come.
// The clinch and outlook engines read this instead of the per-club slots,
// so that they need no knowledge of matchdays, sort orders or text fields.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables.h"

namespace kicktab {

enum class GameState : uint8_t {
    Remaining,  // no result: "VS", "中止" or not yet dated
    Played,     // a result from the data
    Predicted,  // a result pushed from the prediction window
};

struct SeasonGame {
    int32_t Home = 0;  // index into SeasonGames::Clubs
    int32_t Away = 0;
    GameState State = GameState::Remaining;
    int32_t HomeGoals = -1;  // -1 when Remaining
    int32_t AwayGoals = -1;
    int32_t Matchday = 0;

    friend bool operator==(const SeasonGame&, const SeasonGame&) = default;
};

struct SeasonGames {
    std::vector<std::string> Clubs;  // names, ascending by CompareClubNames
    std::vector<SeasonGame> Games;   // by matchday, then home club index

    friend bool operator==(const SeasonGames&, const SeasonGames&) = default;
};

// Every game of the imported division, read from the home side's slots of
// TeamL (its order does not matter). A slot naming an opponent that has no
// record is skipped.
SeasonGames CollectSeasonGames(const SeasonData& data);

// The season as it stood after `matchday`: the played games of later
// matchdays lose their results. Pushed predictions stay whatever their
// matchday, as the what-if the user asked for.
void ForgetResultsAfter(SeasonGames& games, int32_t matchday);

}  // namespace kicktab
