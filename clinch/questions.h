// The questions asked about one club, each as a ReachProblem over the other
// clubs (problem index i is league index i, or i + 1 from the club on).
#pragma once

#include <cstdint>
#include <vector>

#include "clinch/league_now.h"
#include "clinch/reach.h"

namespace kicktab::clinch {

// The club wins all its games and ends on its maximum; the others need to
// stay at or below it (points dropped). Reaching: clubs not above it.
ReachProblem StayBelowMax(const LeagueNow& now, int32_t club);

// The club's own games all end one way (all won, or all lost); the others
// need its final points. Reaching: clubs level with it or above.
ReachProblem LevelWith(const LeagueNow& now, int32_t club, bool clubWinsAll);

// The club gains exactly `gain` points from its games, which stay in the
// problem; the others need its final points. Reaching: clubs level or above.
ReachProblem LevelWithGain(const LeagueNow& now, int32_t club, int32_t gain);

// 1 + the fewest other clubs strictly above the club over all completions.
// Exact when it is above Clubs - enough; otherwise both the answer and the
// true rank are at most Clubs - enough.
int32_t BestRank(const LeagueNow& now, int32_t club, int32_t enough, StopCheck& stop);

// 1 + the most other clubs level with the club or above it over all
// completions. Exact when it is at most `enough`; otherwise both the answer
// and the true rank are above `enough`.
int32_t WorstRank(const LeagueNow& now, int32_t club, int32_t enough, StopCheck& stop);

// One completion of the remaining games: per entry of LeagueNow::Remaining,
// the points its A gets (3, 1 or 0); its B gets 0, 1 or 3.
using Completion = std::vector<uint8_t>;
inline int32_t PointsToB(uint8_t toA) { return toA == 1 ? 1 : 3 - toA; }
// In a `near` completion (below): a game whose result the search chooses.
constexpr uint8_t kSearchChooses = 0xFF;

// Whether every completion leaves fewer than k other clubs level with the
// club or above it, and whether every completion leaves at least k other
// clubs strictly above it. Counting bounds first, the search only where
// they do not decide. False when stopped. When the answer is no (and not
// stopped) and `against` is given, it receives a completion that shows it:
// the club loses all its games and k others end level or above, or it
// wins them all and fewer than k end above. `near`, when given, is a
// completion that may be close to such a one (one that showed it at
// points not far from these): the search starts from it. Its entries may
// be kSearchChooses. `shortSets`, when given, is shared by the questions
// about one club and one of the two (see short_sets.h).
bool Guaranteed(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop,
                Completion* against = nullptr, const Completion* near = nullptr,
                ShortSets* shortSets = nullptr);
bool Eliminated(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop,
                Completion* against = nullptr, const Completion* near = nullptr,
                ShortSets* shortSets = nullptr);

}  // namespace kicktab::clinch
