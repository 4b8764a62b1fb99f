/*
 * Turns one Poisson mean into cumulative thresholds scaled by 2^32, plus a 256-entry guide, which
 * Draw searches with a uniform 32-bit number; Probability reads each count's mass back from the
 * same thresholds.
 */
#include "outlook/poisson_goals.h"

#include <algorithm>
#include <cmath>

namespace kicktab {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

}  // namespace

PoissonGoals::PoissonGoals(double mean, int32_t cap) : cap_(std::clamp(cap, 0, kGoalCap)) {
    // p_k = e^-mean mean^k / k!, built up term by term; the cap takes the tail.
    double p = std::exp(-mean);
    double cumulative = 0;
    for (int32_t k = 0; k < cap_; ++k) {
        cumulative += p;
        p *= mean / (k + 1);
        // Clamping to 1.0 stops rounding drift from pushing a threshold past 2^32.
        const double scaled = std::round(std::min(cumulative, 1.0) * kTwoTo32);
        threshold_[k] = static_cast<uint64_t>(scaled);
    }
    for (int32_t k = cap_; k <= kGoalCap; ++k) threshold_[k] = uint64_t{1} << 32;

    int32_t k = 0;
    for (uint64_t b = 0; b < guide_.size(); ++b) {
        while (threshold_[k] <= (b << 24)) ++k;
        guide_[b] = static_cast<uint8_t>(k);
    }
}

double PoissonGoals::Probability(int32_t k) const {
    if (k < 0 || k > cap_) return 0;
    const uint64_t below = k == 0 ? 0 : threshold_[k - 1];
    return static_cast<double>(threshold_[k] - below) / kTwoTo32;
}

}  // namespace kicktab
