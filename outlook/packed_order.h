// The official order of a simulated final table read straight from the
// packed totals, for the common case: no two clubs level on points, goal
// difference and goals scored (about 99 % of simulated tables). Each
// club's three totals become one 32-bit key that orders like them, and its
// place is the number of keys above its own (as OrderOfficially does, but
// without unpacking the totals or measuring their ranges on every run,
// which took most of the simulation's time beyond drawing the goals).
// When clubs are level, the caller falls back to OrderOfficially, which
// alone knows head-to-head and leaves lots to the simulation.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "outlook/packed_totals.h"

namespace kicktab {

// Key layout: points in bits 23-30, goal difference + 2048 in bits 11-22,
// goals scored in bits 0-10.
inline constexpr int64_t kKeyPointsLimit = 256;
inline constexpr int64_t kKeyGoalLimit = 2048;

// True when totals within these bounds fit the key (points 0..255, goal
// difference -2048..2047, goals 0..2047).
inline bool FitsOrderKey(int64_t mostPoints, int64_t lowestDiff, int64_t highestDiff,
                         int64_t mostGoals) {
    return mostPoints < kKeyPointsLimit && lowestDiff >= -kKeyGoalLimit &&
           highestDiff < kKeyGoalLimit && mostGoals < kKeyGoalLimit;
}

// Places the clubs by their packed totals (which must fit the key): clubs
// gets the club indexes best first. Returns false, leaving clubs
// unspecified, when two clubs are level on all three totals. keys is
// working space.
bool PlaceByPackedTotals(std::span<const int64_t> packed, std::vector<int32_t>& keys,
                         std::span<int32_t> clubs);

}  // namespace kicktab
