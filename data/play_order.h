// One club's games in the order they were played (games without result last).
#pragma once

#include <cstddef>
#include <functional>

#include "data/tables.h"

namespace kicktab {

// The sort key of a game without result: after every date text.
inline constexpr const char* kNoResultSortKey = "9999999999";

// The club's games: one entry per matchday on which it has a game, sorted
// by ComparePlayOrder. The ranks are given only while TeamL stands in the
// order its Rank[0] slots describe (FindTeamRank).
PlayOrderList BuildPlayOrder(const SeasonData& data, const TeamRec& team);

// Every club in TeamL's present order with its games in play order: the
// loop of the views that show one row per club.
void ForEachClubsPlayOrder(const SeasonData& data,
                           const std::function<void(std::size_t position, const TeamRec& team,
                                                    const PlayOrderList& games)>& visit);

// SortKey ascending as unsigned bytes, then Matchday ascending.
int ComparePlayOrder(const PlayOrderRec& a, const PlayOrderRec& b);
// Date ascending as unsigned bytes, then OwnRank ascending.
int CompareMonthTeam(const PlayOrderRec& a, const PlayOrderRec& b);

}  // namespace kicktab
