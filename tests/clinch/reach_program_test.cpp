// The integer program of the hardest reach questions: against every
// completion on small problems, and on the real question that made it
// worth having.
#include "clinch/reach_program.h"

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

using test::ReachesAll;
using test::SomeCompletionReachesAll;

// The program asked as the search asks it, of the settled root.
struct Asked {
    bool Settled = false;
    ProgramAnswer Answer = ProgramAnswer::Unknown;
    std::vector<GameResult> Results;
};

Asked AskProgram(const ReachProblem& problem, const std::atomic<bool>* cancel = nullptr) {
    const test::SettledRoot root(problem);
    Asked asked;
    asked.Settled = root.Settled;
    if (!asked.Settled) return asked;
    StopCheck stop(cancel);
    asked.Answer = SolveByProgram(root.Model, root.Node, 30.0, stop, asked.Results);
    return asked;
}

TEST(ReachProgram, AgreesWithEveryCompletionOnSmallProblems) {
    std::mt19937 rng(7);
    for (int32_t round = 0; round < 400; ++round) {
        const ReachProblem problem = test::RandomReachProblem(rng, round % 2 == 0 ? 1 : 2);
        const std::string name = "round " + std::to_string(round);
        const bool some = SomeCompletionReachesAll(problem);
        const Asked asked = AskProgram(problem);
        if (!asked.Settled) {
            EXPECT_FALSE(some) << name;
            continue;
        }
        ASSERT_NE(asked.Answer, ProgramAnswer::Unknown) << name;
        EXPECT_EQ(asked.Answer == ProgramAnswer::Yes, some) << name;
        if (asked.Answer == ProgramAnswer::Yes) {
            EXPECT_TRUE(ReachesAll(problem, asked.Results)) << name;
        }
    }
}

// J2 2017 before its 28th matchday, after one outcome of that matchday: can
// every club stay at or below the points of a club far down that wins all
// its games? Needs are points to drop (a loss drops 3, a draw 2). None can,
// and the search alone took more than two minutes to exhaust its tree.
ReachProblem EveryClubBelowTheLowClub() {
    ReachProblem problem;
    problem.DrawPoints = 2;
    problem.Need = {18, 27, 27, 16, 18, 11, 12, 26, 5,  5, 24,
                    38, 25, 27, 26, 23, 27, 22, 29, 41, 31};
    problem.Games = {
        {0, 15},  {1, 12},  {2, 10},  {3, 9},   {4, 14},  {7, 13},  {11, 6},  {17, 16}, {18, 8},
        {20, 19}, {0, 17},  {5, 9},   {6, 2},   {8, 14},  {13, 3},  {15, 10}, {16, 4},  {18, 7},
        {19, 12}, {20, 1},  {3, 0},   {4, 8},   {5, 16},  {6, 15},  {7, 2},   {9, 19},  {10, 18},
        {11, 1},  {12, 20}, {13, 17}, {1, 5},   {2, 15},  {7, 4},   {8, 11},  {9, 6},   {12, 3},
        {16, 18}, {17, 10}, {19, 0},  {20, 14}, {0, 4},   {1, 17},  {5, 20},  {6, 19},  {8, 3},
        {11, 9},  {13, 12}, {14, 16}, {15, 7},  {18, 2},  {0, 1},   {2, 9},   {3, 19},  {4, 11},
        {5, 14},  {7, 6},   {10, 8},  {16, 13}, {18, 15}, {20, 17}, {2, 14},  {3, 20},  {4, 13},
        {6, 0},   {7, 16},  {9, 18},  {11, 5},  {12, 10}, {17, 15}, {19, 8},  {1, 19},  {5, 0},
        {8, 20},  {9, 4},   {10, 6},  {11, 12}, {13, 2},  {14, 3},  {15, 16}, {17, 7},  {0, 9},
        {3, 18},  {4, 6},   {7, 1},   {12, 2},  {13, 10}, {14, 19}, {15, 5},  {16, 8},  {20, 11},
        {1, 15},  {3, 17},  {5, 4},   {6, 18},  {8, 12},  {9, 7},   {10, 14}, {11, 0},  {16, 20},
        {19, 13}, {4, 1},   {6, 16},  {7, 0},   {8, 5},   {10, 3},  {11, 2},  {14, 13}, {15, 9},
        {17, 19}, {18, 12}, {0, 18},  {1, 6},   {2, 20},  {5, 3},   {9, 10},  {12, 16}, {13, 15},
        {14, 7},  {17, 8},  {19, 11}, {1, 2},   {3, 11},  {4, 17},  {6, 5},   {12, 7},  {15, 8},
        {16, 9},  {18, 14}, {19, 10}, {20, 13}, {2, 19},  {5, 12},  {7, 3},   {8, 0},   {9, 20},
        {10, 4},  {11, 15}, {13, 1},  {14, 6},  {17, 18},
    };
    return problem;
}

TEST(ReachProgram, SettlesTheRealQuestionTheSearchTookMinutesOn) {
    const ReachProblem problem = EveryClubBelowTheLowClub();
    const Asked asked = AskProgram(problem);
    ASSERT_TRUE(asked.Settled);
    EXPECT_EQ(asked.Answer, ProgramAnswer::No);
    StopCheck stop(nullptr);
    EXPECT_FALSE(CanReach(problem, static_cast<int32_t>(problem.Need.size()), stop));
    EXPECT_FALSE(stop.Stopped());

    // A point less to drop for every club, and there is a way: the program's
    // own completion, checked here too.
    ReachProblem easier = problem;
    for (int32_t& need : easier.Need) need -= 1;
    const Asked yes = AskProgram(easier);
    ASSERT_TRUE(yes.Settled);
    ASSERT_EQ(yes.Answer, ProgramAnswer::Yes);
    EXPECT_TRUE(ReachesAll(easier, yes.Results));
}

TEST(ReachProgram, ASetCancelFlagLeavesItUnanswered) {
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(AskProgram(EveryClubBelowTheLowClub(), &cancel).Answer, ProgramAnswer::Unknown);
}

}  // namespace
}  // namespace kicktab::clinch
