// Weighted counts of what games can give: a count that falls short is a
// proof (against every completion), and the program's proofs come back as
// such counts that later problems are checked against.
#include "clinch/weighted_counts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "clinch/reach.h"
#include "clinch/reach_program.h"
#include "clinch/reach_state.h"
#include "tests/clinch/reach_problems.h"

namespace kicktab::clinch {
namespace {

TEST(WeightedCounts, AShortCountIsAProof) {
    std::mt19937 rng(3);
    for (const int32_t drawPoints : {1, 2}) {
        int32_t shortCounts = 0;
        for (int32_t round = 0; round < 20000; ++round) {
            const ReachProblem p = test::RandomReachProblem(rng, drawPoints);
            const ReachModel model(p);
            const std::vector<uint8_t> open =
                test::RandomSet(rng, static_cast<int32_t>(p.Need.size()));
            std::vector<double> weights(p.Need.size());
            for (double& w : weights) w = 0.5 * static_cast<double>(rng() % 7) - 0.5;
            if (WeightedCounts::Shortfall(model, open, weights) <= 1e-6) continue;
            ++shortCounts;
            EXPECT_FALSE(test::SomeCompletionReachesAll(test::Alone(p, open)))
                << "draw points " << drawPoints << ", round " << round;
        }
        EXPECT_GT(shortCounts, 100) << drawPoints;
    }
}

// Where the program's linear relaxation alone has no solution, the
// solver's proof comes back as weights that count the root short, and the
// remembered weights then cover the same clubs with more to reach.
TEST(WeightedCounts, TheProgramsProofsCountShortAndCoverLaterProblems) {
    std::mt19937 rng(8);
    for (const int32_t drawPoints : {1, 2}) {
        int32_t proofs = 0, kept = 0;
        for (int32_t round = 0; round < 1500; ++round) {
            const ReachProblem p = test::RandomReachProblem(rng, drawPoints);
            const test::SettledRoot root(p);
            if (!root.Settled) continue;
            StopCheck stop(nullptr);
            std::vector<GameResult> results;
            std::vector<double> weights;
            if (SolveByProgram(root.Model, root.Node, 30.0, stop, results, &weights) !=
                    ProgramAnswer::No ||
                weights.empty())
                continue;
            ++proofs;
            const std::vector<uint8_t> all(p.Need.size(), 1);
            WeightedCounts counts;
            if (!counts.Add(root.Model, all, weights)) continue;
            ++kept;
            ReachProblem harder = p;
            for (int32_t& need : harder.Need) need += static_cast<int32_t>(rng() % 3);
            const ReachModel model(harder);
            std::vector<int32_t> clubs;
            EXPECT_TRUE(counts.Covers(model, all, clubs)) << round;
            EXPECT_FALSE(clubs.empty()) << round;
        }
        // Settling may have decided games the root leaves open, so not every
        // proof of the settled root counts the root itself short; most do.
        EXPECT_GT(proofs, 30) << drawPoints;
        EXPECT_GE(3 * kept, 2 * proofs) << drawPoints;
    }
}

}  // namespace
}  // namespace kicktab::clinch
