// Running totals, season counters and ranks after every matchday, and the
// comparators that fix every tie-break of the standings and views.
#pragma once

#include "data/tables.h"

namespace kicktab {

void ComputeCumulative(SeasonData& data);
// Leaves TeamL sorted by the standings after MaxMatchday and Rank[0] set.
void ComputeRanks(SeasonData& data);

// Negative: a first; positive: b first; 0: neither.
int CompareStandings(const TeamRec& a, const TeamRec& b);
int CompareRoundOrder(const TeamRec& a, const TeamRec& b);
int CompareGames(const GameRec& a, const GameRec& b);

// Stable sort of TeamL with one of the comparators above.
void SortTeams(SeasonData& data, int (*compare)(const TeamRec&, const TeamRec&));

}  // namespace kicktab
