// Running totals, season counters and ranks after every matchday, and the
// comparators that fix every tie-break of the standings and views.
#pragma once

#include "data/tables.h"

namespace kicktab {

// Running totals (indexes 1..MaxMatchday) and Played/Wins/Draws/Losses of
// every club. Predicted results (ResultSource 1) count like actual ones.
void ComputeCumulative(SeasonData& data);

// Rank[1..MaxMatchday] of every club: the league's official order
// (OrderOfficially) of the running totals of matchday m, head-to-head
// counting the results of matchdays 1..m. Clubs still level after
// head-to-head take consecutive ranks in name order (CompareClubNames), so
// that every rank is a position. Leaves TeamL sorted by the standings after
// MaxMatchday, with Rank, CumPoints, CumGoalsFor and CumGoalDiff of that
// matchday in slot 0. Run ComputeCumulative first.
void ComputeRanks(SeasonData& data);

// Negative: a first; positive: b first; 0: neither. All read slot 0 only.
// The standings: Rank[0] ascending as ComputeRanks found it (clubs without
// a rank last), then name (CompareClubNames). Copy a matchday's
// ranks into slot 0 to sort by that matchday.
int CompareStandings(const TeamRec& a, const TeamRec& b);
// GameNo[0] ascending, then Rank[0] ascending.
int CompareRoundOrder(const TeamRec& a, const TeamRec& b);
// Matchday ascending, then LineNo ascending.
int CompareGames(const GameRec& a, const GameRec& b);

// Stable sort of TeamL with one of the comparators above.
void SortTeams(SeasonData& data, int (*compare)(const TeamRec&, const TeamRec&));

}  // namespace kicktab
