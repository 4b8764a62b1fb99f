// The prediction window's list of unplayed games: one record per club side
// of every game that has no result yet, in matchday and game order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables.h"

namespace kicktab {

inline constexpr std::size_t kSimuDateBytes = 8;

// One club's side of one unplayed game.
struct SimuRec {
    std::string Name;      // the club's Name (at most kTeamNameBytes)
    int32_t Matchday = 0;  // the game's matchday m
    std::string Date;      // GameDate[m] cut after kSimuDateBytes
    int32_t GameNo = 0;    // GameNo[m]; both sides of a game carry the same value
    char HomeAway = 'H';   // 'H' or 'A'
    int32_t Rank = 0;      // the club's Rank[0] when the list was built
};

using SimuList = std::vector<SimuRec>;

// Every slot m (1..MaxMatchday) of every club, in TeamL's present order,
// whose Points is -1 while a game is scheduled ('H' or 'A'). Rank is taken
// from slot 0 as the last sort left it.
SimuList BuildSimuList(const SeasonData& data);

// Matchday ascending, then GameNo ascending; the two sides of one game
// compare equal.
int CompareSimuRec(const SimuRec& a, const SimuRec& b);

// Sorts the list with CompareSimuRec.
void SortSimuList(SimuList& list);

}  // namespace kicktab
