// Small hand-made seasons for the view tests, written into TeamL the way the
// import writes games, then run through the standings computation.
#pragma once

#include <span>
#include <string>

#include "session/main_state.h"

namespace kicktab::test {

// One game. Names are UTF-8 here and stored as code page 932. A game
// without result (not played yet, or called off) has home goals -1.
struct GameSpec {
    int Matchday;
    const char* Date;  // "yy/mm/dd"
    const char* KickOff;
    const char* Home;
    const char* Away;
    int HomeGoals;
    int AwayGoals;
};

// Fills s.Data from the games (in matchday order; the game number counts
// within each matchday), computes totals and ranks, and leaves the matchday
// box and ShownMatchday at the last matchday with a result, as an import
// does. CellUnit is set to 7.
void BuildSeason(MainState& s, int maxMatchday, std::span<const GameSpec> games);

// Five clubs over four matchdays; see season_fixture.cpp for the games.
void BuildSmallSeason(MainState& s);

// The cell texts of one grid row, columns 0..count-1.
std::string RowText(const GridModel& g, int row, int count);

}  // namespace kicktab::test
