// One club's games in the order they were played (games without result last).
#pragma once

#include "data/tables.h"

namespace kicktab {

// The sort key of a game without result: after every date text.
inline constexpr const char* kNoResultSortKey = "9999999999";

// Builds data.PlayOrderL for data.CurrentTeam: one entry per matchday on
// which it has a game, sorted by ComparePlayOrder. The ranks are given only
// while TeamL stands in the order its Rank[0] slots describe (FindTeamRank).
// Without a CurrentTeam the list is left empty.
void BuildPlayOrder(SeasonData& data);

// SortKey ascending as unsigned bytes, then Matchday ascending.
int ComparePlayOrder(const PlayOrderRec& a, const PlayOrderRec& b);
// Date ascending as unsigned bytes, then OwnRank ascending.
int CompareMonthTeam(const PlayOrderRec& a, const PlayOrderRec& b);

}  // namespace kicktab
