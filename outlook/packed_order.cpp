#include "outlook/packed_order.h"

#include <algorithm>
#include <climits>

namespace kicktab {

bool PlaceByPackedTotals(std::span<const int64_t> packed, std::vector<int32_t>& keys,
                         std::span<int32_t> clubs) {
    const std::size_t n = packed.size();
    // Padded to whole groups of eight with a key below every real one.
    keys.assign((n + 7) / 8 * 8, INT32_MIN);
    for (std::size_t c = 0; c < n; ++c) {
        const ClubTotals t = UnpackTotals(packed[c]);
        keys[c] = (t.Points << 23) | ((t.GoalDiff + static_cast<int32_t>(kKeyGoalLimit)) << 11) |
                  t.GoalsFor;
    }
    // Eight clubs' counts at a time stay in registers while every key goes
    // past; the compiler compares four 32-bit keys at once.
    int64_t pairsApart = 0;
    for (std::size_t first = 0; first < n; first += 8) {
        const int32_t* const mine = keys.data() + first;
        int32_t ahead[8] = {};
        for (std::size_t j = 0; j < n; ++j) {
            const int32_t k = keys[j];
            for (int i = 0; i < 8; ++i) ahead[i] += k > mine[i];
        }
        for (std::size_t i = first; i < std::min(first + 8, n); ++i) {
            clubs[ahead[i - first]] = static_cast<int32_t>(i);
            pairsApart += ahead[i - first];
        }
    }
    // Every pair of clubs is counted once when no two keys are equal.
    return pairsApart == static_cast<int64_t>(n * (n - 1) / 2);
}

}  // namespace kicktab
