// Sets of clubs remembered as short: which later problems they cover, and
// searches sharing them answer as every completion does.
#include "clinch/short_sets.h"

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

// Clubs 0, 1 and 2 play each other twice and club 3 once each; counting
// points won, 0-2 need 7 each from games that give at most 18 among them
// (6 games, 3 points each), and 3's games against them count as theirs:
// short. Club 3 needs nothing.
ReachProblem ThreeShort() {
    ReachProblem p;
    p.DrawPoints = 1;
    p.Games = {{0, 1}, {1, 0}, {0, 2}, {2, 0}, {1, 2}, {2, 1}, {0, 3}, {1, 3}, {2, 3}};
    p.Need = {10, 10, 10, 0};
    return p;
}

TEST(ShortSets, CoverLaterProblemsOnlyWhereTheSetIsNoBetterOff) {
    const ReachProblem base = ThreeShort();
    ASSERT_FALSE(test::SomeCompletionReachesAll(base));
    const ReachModel baseModel(base);
    ShortSets sets;
    sets.Add(baseModel, ShortSets::Games(baseModel), {1, 1, 1, 0});

    struct Case {
        const char* Name;
        ReachProblem Problem;
        std::vector<uint8_t> Open;
        bool Covered;
    };
    std::vector<Case> cases;
    cases.push_back({"the same problem", base, {1, 1, 1, 0}, true});
    cases.push_back({"with more clubs open", base, {1, 1, 1, 1}, true});
    cases.push_back({"one of the set not open", base, {1, 1, 0, 1}, false});
    ReachProblem p = base;
    p.Need[1] = 11;
    cases.push_back({"one needs more", p, {1, 1, 1, 0}, true});
    p = base;
    p.Need[2] = 9;
    cases.push_back({"one needs less", p, {1, 1, 1, 0}, false});
    p = base;
    p.Need[3] = 5;
    cases.push_back({"a club outside needs something", p, {1, 1, 1, 1}, true});
    p = base;
    p.Games.erase(p.Games.begin() + 4);
    cases.push_back({"a game inside less", p, {1, 1, 1, 0}, true});
    p.Need[1] -= 3;
    cases.push_back({"a game inside less, one needs its points less", p, {1, 1, 1, 0}, false});
    p = base;
    p.Games.push_back({1, 2});
    cases.push_back({"a game inside more", p, {1, 1, 1, 0}, false});
    p = base;
    p.Games.push_back({1, 2});
    p.Need[1] += 3, p.Need[2] += 3;
    cases.push_back({"a game inside more, its points needed too", p, {1, 1, 1, 0}, false});
    p = base;
    p.Games.push_back({0, 3});
    cases.push_back({"a game against a club outside more", p, {1, 1, 1, 0}, false});
    p = base;
    p.Games.push_back({0, 3});
    p.Need[0] += 3;
    cases.push_back({"a game outside more, its points needed too", p, {1, 1, 1, 0}, true});
    p = base;
    p.DrawPoints = 2;
    cases.push_back({"counting points dropped", p, {1, 1, 1, 0}, false});

    for (const Case& c : cases) {
        const ReachModel model(c.Problem);
        std::vector<int32_t> clubs;
        EXPECT_EQ(sets.Covers(model, ShortSets::Games(model), c.Open, clubs), c.Covered) << c.Name;
        if (c.Covered) {
            EXPECT_EQ(clubs, (std::vector<int32_t>{0, 1, 2})) << c.Name;
        }
    }
}

// Problems alike as the questions about one club are: a few needs moved, a
// game more or less. Sets found short in some (by every completion) must
// be short wherever they are said to cover; and searches that share them
// must answer as every completion does, for all clubs and all but one.
TEST(ShortSets, CoverOnlyShortSetsAndKeepSearchesExact) {
    std::mt19937 rng(5);
    for (const int32_t drawPoints : {1, 2}) {
        int32_t covered = 0;
        for (int32_t round = 0; round < 150; ++round) {
            const ReachProblem base = test::RandomReachProblem(rng, drawPoints);
            const int32_t clubs = static_cast<int32_t>(base.Need.size());
            ShortSets sets;
            for (int32_t variant = 0; variant < 8; ++variant) {
                ReachProblem p = base;
                for (int32_t& need : p.Need) need += static_cast<int32_t>(rng() % 4) - 1;
                if (rng() % 3 == 0) p.Games.erase(p.Games.begin() + rng() % p.Games.size());
                if (rng() % 3 == 0) {
                    const int32_t a = static_cast<int32_t>(rng() % clubs);
                    p.Games.push_back({a, (a + 1) % clubs});
                }
                const std::string name = "draw points " + std::to_string(drawPoints) + ", round " +
                                         std::to_string(round) + ", variant " +
                                         std::to_string(variant);
                const ReachModel model(p);
                const ShortSets::Games games(model);
                for (int32_t tries = 0; tries < 4; ++tries) {
                    const std::vector<uint8_t> open = test::RandomSet(rng, clubs);
                    std::vector<int32_t> found;
                    if (!sets.Covers(model, games, open, found)) continue;
                    ++covered;
                    std::vector<uint8_t> set(clubs, 0);
                    for (const int32_t c : found) set[c] = 1;
                    EXPECT_FALSE(test::SomeCompletionReachesAll(test::Alone(p, set))) << name;
                    for (const int32_t c : found) EXPECT_TRUE(open[c]) << name;
                }
                const int32_t most = test::MostReachingByBruteForce(p);
                for (const int32_t count : {clubs, clubs - 1}) {
                    StopCheck stop(nullptr);
                    EXPECT_EQ(CanReach(p, count, stop, nullptr, nullptr, &sets), most >= count)
                        << name << ", count " << count;
                }
                const std::vector<uint8_t> set = test::RandomSet(rng, clubs);
                if (!test::SomeCompletionReachesAll(test::Alone(p, set)))
                    sets.Add(model, games, set);
            }
        }
        // The remembered sets must come into play, or the test shows nothing.
        EXPECT_GT(covered, 30) << drawPoints;
    }
}

}  // namespace
}  // namespace kicktab::clinch
