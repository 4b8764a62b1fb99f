// Goals by inverse-CDF lookup: the table's probabilities are the capped
// Poisson's, and every 32-bit number lands on the goal count it stands for.
#include "outlook/poisson_goals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kicktab {
namespace {

// P(goals = k) of a Poisson with the given mean, everything from the cap on
// counted at the cap.
double CappedPoisson(double mean, int cap, int k) {
    auto pmf = [mean](int j) {
        return std::exp(-mean + j * std::log(mean) - std::lgamma(j + 1.0));
    };
    if (mean == 0) return k == 0 ? 1.0 : 0.0;
    if (k < cap) return pmf(k);
    double below = 0;
    for (int j = 0; j < cap; ++j) below += pmf(j);
    return 1.0 - below;
}

struct Case {
    double mean;
    int cap;
};
const Case kCases[] = {{1.37, kGoalCap}, {0.3, kGoalCap}, {4.5, kGoalCap}, {30.0, kGoalCap},
                       {1.0, 2},         {2.5, 1},        {0.0, kGoalCap}, {3.0, 0}};

TEST(PoissonGoals, ProbabilitiesAreTheCappedPoissonToTheTablesResolution) {
    for (const Case& c : kCases) {
        const PoissonGoals goals(c.mean, c.cap);
        double sum = 0;
        for (int k = 0; k <= c.cap; ++k) {
            // Each threshold is rounded to 2^-32: a probability is off by at
            // most two roundings.
            EXPECT_NEAR(goals.Probability(k), CappedPoisson(c.mean, c.cap, k), 2.5e-10)
                << "mean " << c.mean << " cap " << c.cap << " k " << k;
            sum += goals.Probability(k);
        }
        EXPECT_DOUBLE_EQ(sum, 1.0) << c.mean;
        EXPECT_EQ(goals.Probability(c.cap + 1), 0.0) << c.mean;
    }
}

// The guide table only shortens the search: the first and the last number
// of every goal count's range must still give that count.
TEST(PoissonGoals, EveryRangeOfNumbersGivesItsGoalCount) {
    constexpr double kTwoTo32 = 4294967296.0;
    for (const Case& c : kCases) {
        const PoissonGoals goals(c.mean, c.cap);
        double first = 0;
        for (int k = 0; k <= c.cap; ++k) {
            const double width = goals.Probability(k) * kTwoTo32;
            if (width > 0) {
                EXPECT_EQ(goals.Draw(static_cast<uint32_t>(first)), k) << c.mean << " " << k;
                EXPECT_EQ(goals.Draw(static_cast<uint32_t>(first + width - 1)), k)
                    << c.mean << " " << k;
            }
            first += width;
        }
        EXPECT_EQ(first, kTwoTo32) << c.mean;
    }
    EXPECT_EQ(PoissonGoals(0.0).Draw(0xFFFFFFFFu), 0);
    EXPECT_EQ(PoissonGoals(1e6).Draw(0u), kGoalCap);
}

}  // namespace
}  // namespace kicktab
