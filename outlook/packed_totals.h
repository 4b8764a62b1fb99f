// A club's three totals as one 64-bit number that is linear in them:
// points * 2^42 + (goal difference + 2^20) * 2^21 + goals scored. Adding
// the packed share of a result then adds to all three totals at once,
// which is what makes the simulation's inner loop cheap: one table lookup
// and one addition per club and game instead of a dozen operations.
#pragma once

#include <array>
#include <cstdint>

#include "data/official_order.h"
#include "outlook/poisson_goals.h"

namespace kicktab {

inline constexpr int kPackedFieldBits = 21;
inline constexpr int64_t kPackedField = int64_t{1} << kPackedFieldBits;
inline constexpr int64_t kPackedDiffOffset = kPackedField / 2;

// True when the totals fit their fields: points and goals 0..2^21 - 1,
// goal difference -2^20..2^20 - 1 (a million goals; no league comes near).
inline bool FitsPacked(int64_t points, int64_t goalDiff, int64_t goalsFor) {
    return points >= 0 && points < kPackedField && goalDiff >= -kPackedDiffOffset &&
           goalDiff < kPackedDiffOffset && goalsFor >= 0 && goalsFor < kPackedField;
}

inline int64_t PackTotals(const ClubTotals& t) {
    return (int64_t{t.Points} << (2 * kPackedFieldBits)) +
           ((int64_t{t.GoalDiff} + kPackedDiffOffset) << kPackedFieldBits) + t.GoalsFor;
}

inline ClubTotals UnpackTotals(int64_t packed) {
    ClubTotals t;
    t.Points = static_cast<int32_t>(packed >> (2 * kPackedFieldBits));
    t.GoalDiff = static_cast<int32_t>(((packed >> kPackedFieldBits) & (kPackedField - 1)) -
                                      kPackedDiffOffset);
    t.GoalsFor = static_cast<int32_t>(packed & (kPackedField - 1));
    return t;
}

// What a side's result adds to its packed totals, for every score up to
// the cap: [scored * (kGoalCap + 1) + conceded]. The goal difference enters
// with its sign; the offset is in the base totals only.
using PackedShares = std::array<int64_t, (kGoalCap + 1) * (kGoalCap + 1)>;

inline PackedShares MakePackedShares() {
    PackedShares shares{};
    for (int32_t scored = 0; scored <= kGoalCap; ++scored)
        for (int32_t conceded = 0; conceded <= kGoalCap; ++conceded)
            shares[scored * (kGoalCap + 1) + conceded] =
                int64_t{PointsFor(scored, conceded)} * (kPackedField * kPackedField) +
                int64_t{scored - conceded} * kPackedField + scored;
    return shares;
}

}  // namespace kicktab
