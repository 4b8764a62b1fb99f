// The coming matchday's conditions on hand-made leagues that each show one
// point of the definitions, on the two last matchdays of J1 2025 written
// out as a fan reads them, and the cover of an outcome set by conditions.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "clinch/condition_cover.h"
#include "clinch/matchday_conditions.h"
#include "clinch/testing/brute_force_conditions.h"
#include "data/zones.h"
#include "tests/clinch/conditions_text.h"
#include "tests/support/real_season.h"

namespace kicktab {
namespace {

using clinch::OutcomeCube;
using clinch::OutcomeSet;

SeasonGame Played(int32_t home, int32_t away, int32_t homeGoals, int32_t awayGoals,
                  int32_t matchday = 1) {
    return {home, away, GameState::Played, homeGoals, awayGoals, matchday};
}
SeasonGame Left(int32_t home, int32_t away, int32_t matchday) {
    return {home, away, GameState::Remaining, -1, -1, matchday};
}

SeasonGames League(std::initializer_list<const char*> clubs,
                   std::initializer_list<SeasonGame> games) {
    SeasonGames season;
    for (const char* c : clubs) season.Clubs.push_back(c);
    season.Games = games;
    return season;
}

const Zone kTitle{ZoneKind::Top, 1};

std::string Answer(const SeasonGames& season, int32_t asOf, std::span<const Zone> zones) {
    std::vector<int32_t> ks;
    for (const Zone& z : zones)
        ks.push_back(ZoneMaxRank(z, static_cast<int32_t>(season.Clubs.size())));
    const MatchdayConditions answer = ComputeMatchdayConditions(season, asOf, ks);
    const testing::MatchdayOracle oracle = testing::BruteForceMatchday(season, asOf, ks);
    EXPECT_EQ(testing::CheckConditions(season, answer, oracle, ks.size()), "");
    return test::ConditionsText(season, answer, zones);
}

// B (6 points) has played all its games; A (3) plays its last against C.
// A's win leaves A and B level with nothing left to play: goals decide.
TEST(ConditionsCases, LevelAtTheEdgeWithNothingLeftIsForGoals) {
    const SeasonGames season = League({"A", "B", "C"}, {Played(1, 2, 1, 0), Played(2, 1, 0, 2),
                                                        Played(0, 2, 1, 0), Left(2, 0, 2)});
    EXPECT_EQ(Answer(season, 1, {&kTitle, 1}),
              "A 優勝 消滅: A 分か負\n"
              "A 優勝 得失点差次第: A 勝\n"
              "B 優勝 確定: A 分か負\n"
              "B 優勝 得失点差次第: A 勝\n");
}

// A and B are level and done; C and D, far behind, play the last game. The
// points have nothing more to say about A and B: goals already decide, and
// the matchday settles nothing for them.
TEST(ConditionsCases, ClubsAlreadyDownToGoalsAreLeftOut) {
    const SeasonGames season =
        League({"A", "B", "C", "D"}, {Played(0, 2, 1, 0), Played(0, 3, 1, 0), Played(1, 2, 1, 0),
                                      Played(1, 3, 1, 0), Played(0, 1, 0, 0), Left(2, 3, 2)});
    const int32_t ks[] = {1, 2};
    const MatchdayConditions answer = ComputeMatchdayConditions(season, 1, ks);
    EXPECT_EQ(answer.Matchday, 2);
    EXPECT_TRUE(answer.Settled.empty()) << test::ConditionsText(season, answer, {});
}

// Which matchday is the coming one and which of its games count: pushed
// predictions are results, a game postponed from before the as-of matchday
// is a later game, and a season with nothing left has no coming matchday.
TEST(ConditionsCases, TheComingMatchdayAndItsGames) {
    const SeasonGame predicted{0, 1, GameState::Predicted, 2, 0, 3};
    const struct {
        const char* name;
        SeasonGames season;
        int32_t asOf, matchday;
        std::vector<int32_t> games;
    } cases[] = {
        {"next matchday",
         League({"A", "B", "C", "D"}, {Left(0, 1, 3), Left(2, 3, 3), Left(0, 2, 4)}),
         2,
         3,
         {0, 1}},
        {"postponed earlier game is later",
         League({"A", "B", "C", "D"}, {Left(0, 1, 1), Left(2, 3, 3), Left(0, 2, 4)}),
         2,
         3,
         {1}},
        {"predicted matchday is passed",
         League({"A", "B", "C", "D"}, {predicted, Left(0, 2, 4), Left(1, 3, 4)}),
         2,
         4,
         {1, 2}},
        {"as of a later matchday", League({"A", "B"}, {Left(0, 1, 3), Left(1, 0, 5)}), 3, 5, {1}},
        {"nothing left", League({"A", "B"}, {Played(0, 1, 1, 1, 1), predicted}), 0, 0, {}},
    };
    const int32_t ks[] = {1};
    for (const auto& c : cases) {
        const MatchdayConditions answer = ComputeMatchdayConditions(c.season, c.asOf, ks);
        EXPECT_EQ(answer.Matchday, c.matchday) << c.name;
        EXPECT_EQ(answer.Games, c.games) << c.name;
        EXPECT_FALSE(answer.TooManyGames || answer.Cancelled) << c.name;
    }
}

TEST(ConditionsCases, TooManyGamesAndCancelling) {
    SeasonGames wide;
    for (int32_t c = 0; c < 26; ++c) wide.Clubs.push_back("club" + std::to_string(c));
    for (int32_t c = 0; c < 26; c += 2) wide.Games.push_back(Left(c, c + 1, 1));
    const int32_t ks[] = {1};
    const MatchdayConditions tooMany = ComputeMatchdayConditions(wide, 0, ks);
    EXPECT_TRUE(tooMany.TooManyGames);
    EXPECT_EQ(tooMany.Games.size(), 13u);
    EXPECT_TRUE(tooMany.Settled.empty());

    const SeasonGames season = League({"A", "B", "C"}, {Played(1, 2, 1, 0), Played(2, 1, 0, 2),
                                                        Played(0, 2, 1, 0), Left(2, 0, 2)});
    std::atomic<bool> cancel{true};
    const MatchdayConditions stopped = ComputeMatchdayConditions(season, 1, ks, &cancel);
    EXPECT_TRUE(stopped.Cancelled);
    EXPECT_TRUE(stopped.Settled.empty());
}

// J1 2025 before its last two matchdays, checked against brute force and
// written out in full: the title race of 鹿島 and 柏 and the race for third.
TEST(ConditionsCases, J1Of2025BeforeTheLastTwoMatchdays) {
    SeasonData data;
    ASSERT_TRUE(test::ImportSeasonFile(
        data, std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons/j1_2025.KTG"));
    const SeasonGames season = CollectSeasonGames(data);
    const std::vector<Zone> zones = DefaultZones("J1", 20);
    const auto cut = [&](int32_t asOf) {
        SeasonGames c = season;
        for (SeasonGame& g : c.Games)
            if (g.Matchday > asOf) g = {g.Home, g.Away, GameState::Remaining, -1, -1, g.Matchday};
        return c;
    };
    EXPECT_EQ(Answer(cut(36), 36, zones),
              "京都 3位以内 消滅: 京都 負、神戸 勝\n"
              "広島 3位以内 消滅: 広島 負、京都 勝 / 広島 負、神戸 勝 / 広島 分、京都 勝、神戸 勝\n"
              "鹿島 優勝 確定: 鹿島 勝、柏 負\n"
              "神戸 3位以内 確定: 神戸 勝、京都 負、広島 負\n"
              "柏 優勝 消滅: 柏 負、鹿島 勝\n");
    EXPECT_EQ(Answer(cut(37), 37, zones),
              "京都 3位以内 確定: 京都 勝、広島 分か負 / 京都 分、広島 負\n"
              "京都 3位以内 消滅: 京都 負 / 京都 分、広島 勝\n"
              "京都 3位以内 得失点差次第: 京都 勝、広島 勝 / 京都 分、広島 分\n"
              "広島 3位以内 確定: 広島 勝、京都 分か負\n"
              "広島 3位以内 消滅: 広島 負 / 広島 分、京都 勝か負\n"
              "広島 3位以内 得失点差次第: 広島 勝、京都 勝 / 広島 分、京都 分\n"
              "鹿島 優勝 確定: 鹿島 勝 / 柏 負 / 鹿島 分、柏 分\n"
              "鹿島 優勝 消滅: 鹿島 分か負、柏 勝\n"
              "鹿島 優勝 得失点差次第: 鹿島 負、柏 分\n"
              "神戸 3位以内 確定: 神戸 勝、広島 分か負\n"
              "神戸 3位以内 消滅: 神戸 分か負 / 広島 勝\n"
              "柏 優勝 確定: 柏 勝、鹿島 分か負\n"
              "柏 優勝 消滅: 柏 負 / 鹿島 勝 / 柏 分、鹿島 分\n"
              "柏 優勝 得失点差次第: 柏 分、鹿島 負\n");
}

// Sets of outcomes of up to three games given by a rule, covered by
// conditions: together exactly the set, each inside it and prime (no game
// can allow one result more), and no more of them than the rule needs.
TEST(ConditionsCases, CoverIsExactAndPrime) {
    using Rule = std::function<bool(int, int, int)>;  // results: 0 home win, 1 draw, 2 away win
    const struct {
        const char* name;
        int32_t games;
        Rule rule;
        std::size_t most;
        const char* reading;  // per cube, per game: the results allowed from the home side
    } cases[] = {
        {"nothing", 2, [](int, int, int) { return false; }, 0, ""},
        {"everything", 2, [](int, int, int) { return true; }, 1, "**"},
        {"first game won", 2, [](int a, int, int) { return a == 0; }, 1, "W*"},
        {"a win, or a draw and the other not won", 2,
         [](int a, int b, int) { return a == 0 || (a == 1 && b != 0); }, 2, "W* D(DA)"},
        {"not a draw in either", 2, [](int a, int b, int) { return a != 1 && b != 1; }, 1,
         "(WA)(WA)"},
        {"two of three won", 3,
         [](int a, int b, int c) { return (a == 0) + (b == 0) + (c == 0) >= 2; }, 3, "WW* W*W *WW"},
        {"exactly one draw", 3,
         [](int a, int b, int c) { return (a == 1) + (b == 1) + (c == 1) == 1; }, 3, ""},
    };
    for (const auto& c : cases) {
        OutcomeSet set(c.games);
        for (int64_t o = 0; o < set.Size(); ++o) {
            const int a = static_cast<int>(c.games == 3 ? o / 9 : o / 3);
            const int b = static_cast<int>(c.games == 3 ? o / 3 % 3 : o % 3);
            const int d = static_cast<int>(c.games == 3 ? o % 3 : 0);
            if (c.rule(a, b, d)) set.Add(o);
        }
        const std::vector<uint8_t> sides(c.games, 0);
        const std::vector<OutcomeCube> cubes = clinch::CoverOutcomes(set, sides);
        OutcomeSet covered(c.games);
        std::string reading;
        for (const OutcomeCube cube : cubes) {
            const OutcomeSet own = clinch::CubeOutcomes(cube, c.games);
            EXPECT_TRUE(set.Holds(own)) << c.name;
            covered |= own;
            if (!reading.empty()) reading += " ";
            for (int32_t g = 0; g < c.games; ++g) {
                const uint8_t r = clinch::CubeResults(cube, g);
                const char* words[8] = {"?", "W", "D", "(WD)", "A", "(WA)", "(DA)", "*"};
                reading += words[r];
            }
        }
        EXPECT_EQ(covered, set) << c.name;
        EXPECT_LE(cubes.size(), c.most) << c.name << ": " << reading;
        if (*c.reading != '\0') {
            EXPECT_EQ(reading, c.reading) << c.name;
        }
        // Primes: the cover may narrow a choice already covered before it,
        // but every prime of the set is inside the set and none widens.
        for (const OutcomeCube p : clinch::PrimeCubes(set)) {
            EXPECT_TRUE(set.Holds(clinch::CubeOutcomes(p, c.games))) << c.name;
            for (int32_t g = 0; g < c.games; ++g)
                for (int32_t r = 0; r < 3; ++r) {
                    const uint8_t wider = clinch::CubeResults(p, g) | (1 << r);
                    if (wider == clinch::CubeResults(p, g)) continue;
                    EXPECT_FALSE(
                        set.Holds(clinch::CubeOutcomes(clinch::WithResults(p, g, wider), c.games)))
                        << c.name << ": a prime that widens";
                }
        }
    }
}

}  // namespace
}  // namespace kicktab
