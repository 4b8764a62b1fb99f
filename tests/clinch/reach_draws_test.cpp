// Draws chosen, wins placed by a flow: every completion it gives is one,
// on small problems against every completion, and it finds one on a real
// question that the walk could not.
#include "clinch/reach_draws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "clinch/reach.h"
#include "clinch/reach_state.h"
#include "tests/clinch/reach_problems.h"

namespace kicktab::clinch {
namespace {

struct Found {
    bool Settled = false;
    bool Yes = false;
    std::vector<GameResult> Results;
};

Found FindByDraws(const ReachProblem& problem, int32_t tries = 5, int32_t mends = 30) {
    const test::SettledRoot root(problem);
    Found found;
    found.Settled = root.Settled;
    if (!found.Settled) return found;
    StopCheck stop(nullptr);
    found.Yes = DrawsThenWins(root.Model).Find(root.Node, tries, mends, 0, stop, found.Results);
    return found;
}

TEST(DrawsThenWins, GivesOnlyCompletionsAndFindsMostOnSmallProblems) {
    std::mt19937 rng(11);
    for (const int32_t drawPoints : {1, 2}) {
        int32_t exist = 0, found = 0;
        for (int32_t round = 0; round < 300; ++round) {
            const ReachProblem problem = test::RandomReachProblem(rng, drawPoints);
            const std::string name =
                "draw points " + std::to_string(drawPoints) + ", round " + std::to_string(round);
            const bool some = test::SomeCompletionReachesAll(problem);
            const Found answer = FindByDraws(problem);
            exist += some;
            if (!answer.Yes) continue;
            ++found;
            EXPECT_TRUE(some) << name;
            EXPECT_TRUE(test::ReachesAll(problem, answer.Results)) << name;
        }
        // It never proves that none exists, but it should miss few (in these,
        // counting points won, none; dropped, one in ten).
        EXPECT_GT(exist, 50) << drawPoints;
        EXPECT_GE(10 * found, 8 * exist) << drawPoints;
    }
}

// J2 2020 before its 30th matchday, after one outcome of that matchday:
// can twenty clubs all end level with a club near the foot of the table or
// above it, if it loses every game? Their needs add up to 322 points, and
// their 110 games give at most 330: a completion has at most 8 draws, all
// in the right places. The walk did not find one, and the integer program
// took about 10 ms.
ReachProblem TwentyClubsLevelWithTheLowClub() {
    ReachProblem problem;
    problem.DrawPoints = 1;
    problem.Need = {20, 10, 15, 25, 9, 15, 31, 22, 9, 15, 22, 17, 21, 6, 17, 1, 19, 15, 10, 23};
    problem.Games = {
        {1, 0},   {4, 19}, {5, 8},  {6, 3},   {7, 16},  {13, 12}, {14, 2},  {15, 17}, {18, 11},
        {0, 12},  {2, 9},  {3, 13}, {8, 18},  {10, 5},  {11, 4},  {14, 15}, {16, 1},  {19, 6},
        {1, 14},  {2, 3},  {4, 9},  {5, 11},  {7, 10},  {12, 6},  {13, 0},  {15, 16}, {17, 8},
        {0, 17},  {3, 14}, {5, 15}, {8, 10},  {9, 1},   {11, 2},  {12, 7},  {13, 19}, {18, 16},
        {1, 15},  {2, 8},  {4, 17}, {7, 0},   {10, 13}, {11, 12}, {14, 6},  {16, 9},  {19, 18},
        {0, 16},  {1, 4},  {3, 11}, {5, 2},   {6, 10},  {9, 18},  {13, 7},  {15, 12}, {17, 19},
        {2, 15},  {4, 5},  {7, 1},  {10, 17}, {12, 3},  {13, 8},  {16, 6},  {18, 0},  {19, 14},
        {1, 13},  {3, 7},  {5, 12}, {6, 4},   {8, 16},  {9, 17},  {14, 10}, {15, 18}, {19, 2},
        {6, 18},  {7, 8},  {9, 15}, {10, 4},  {12, 14}, {13, 5},  {16, 3},  {17, 11}, {19, 0},
        {2, 16},  {4, 7},  {5, 0},  {8, 3},   {11, 6},  {12, 9},  {14, 13}, {15, 10}, {18, 17},
        {1, 2},   {3, 0},  {6, 8},  {7, 14},  {9, 19},  {13, 4},  {15, 11}, {16, 10}, {17, 12},
        {18, 5},  {1, 3},  {4, 0},  {6, 5},   {10, 18}, {11, 8},  {13, 2},  {14, 9},  {16, 17},
        {19, 12}, {0, 10},
    };
    return problem;
}

TEST(DrawsThenWins, FindsTheCompletionOfATightRealQuestion) {
    const ReachProblem problem = TwentyClubsLevelWithTheLowClub();
    const Found found = FindByDraws(problem);
    ASSERT_TRUE(found.Settled);
    ASSERT_TRUE(found.Yes);
    EXPECT_TRUE(test::ReachesAll(problem, found.Results));
}

}  // namespace
}  // namespace kicktab::clinch
