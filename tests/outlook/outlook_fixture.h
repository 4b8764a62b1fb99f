// Small seasons for the outlook tests, written as lists of games.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/import.h"
#include "data/season_games.h"
#include "tests/data/season_text.h"
#include "tools/season_gen.h"

namespace kicktab::test {

// A result ("2-1") or a remaining game ("") between two club indexes.
struct GameLine {
    int32_t Home;
    int32_t Away;
    int32_t HomeGoals = -1;
    int32_t AwayGoals = -1;
    GameState State = GameState::Played;
};

inline SeasonGames MakeSeason(int32_t clubs, const std::vector<GameLine>& lines) {
    SeasonGames s;
    // Names "C0", "C1", ...: ascending as bytes only up to ten clubs, which
    // nothing here relies on.
    for (int32_t c = 0; c < clubs; ++c)
        s.Clubs.push_back(std::string(1, 'C').append(std::to_string(c)));
    for (const GameLine& l : lines) {
        SeasonGame g;
        g.Home = l.Home;
        g.Away = l.Away;
        g.State = l.HomeGoals < 0 ? GameState::Remaining : l.State;
        g.HomeGoals = l.HomeGoals;
        g.AwayGoals = l.AwayGoals;
        s.Games.push_back(g);
    }
    return s;
}

// A synthetic season from the generator, imported as the program does.
inline SeasonGames GeneratedSeason(int clubs, int played, uint32_t seed) {
    gen::SeasonGenOptions o;
    o.Clubs = clubs;
    o.Played = played;
    o.Seed = seed;
    SeasonData data;
    LoadText(data, gen::GenerateSeasonText(o));
    EXPECT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    return CollectSeasonGames(data);
}

}  // namespace kicktab::test
