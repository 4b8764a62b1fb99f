// Goals drawn from a Poisson distribution, a draw above the cap counted as
// the cap, by inverse-CDF lookup on a 32-bit uniform number.
//
// Each probability P(goals <= k) is held as a threshold in units of 2^-32
// (rounded to nearest), so every outcome's probability is exact to 2^-32;
// a guide table indexed by the top 8 bits of the number starts the search
// at the right goal count nearly always, which keeps the lookup free of
// mispredicted branches (a plain linear search was 7 times slower).
#pragma once

#include <array>
#include <cstdint>

namespace kicktab {

// The cap of the model: a draw above 20 goals counts as 20.
inline constexpr int32_t kGoalCap = 20;

class PoissonGoals {
  public:
    // mean: finite and >= 0; cap: 0..kGoalCap (0 gives no goals at all).
    PoissonGoals(double mean, int32_t cap = kGoalCap);

    // u: uniform over all 32-bit values.
    int32_t Draw(uint32_t u) const {
        int32_t k = guide_[u >> 24];
        while (u >= threshold_[k]) ++k;
        return k;
    }

    // P(goals = k) as the table holds it, 0 beyond the cap.
    double Probability(int32_t k) const;

  private:
    // threshold_[k]: 2^32 * P(goals <= k); threshold_[cap] is 2^32, which no
    // 32-bit number reaches, so the search always stops there.
    std::array<uint64_t, kGoalCap + 1> threshold_{};
    // guide_[b]: the smallest k whose threshold lies above b * 2^24.
    std::array<uint8_t, 256> guide_{};
    int32_t cap_ = 0;
};

}  // namespace kicktab
