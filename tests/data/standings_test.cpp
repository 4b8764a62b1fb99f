// Running totals, counters, ranks and the comparators.
#include "data/standings.h"

#include <gtest/gtest.h>

#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Club;
using test::Game;

// Four clubs, two matchdays; every result hand-chosen.
//   1: W 3-1 X, Y 0-0 Z      2: X VS W (not played), Z 2-1 Y
std::string FourClubs() {
    return Game("2026", "J1", 1, "26/02/14(土)", "W", "3-1", "X") +
           Game("2026", "J1", 1, "26/02/14(土)", "Y", "0-0", "Z") +
           Game("2026", "J1", 2, "26/02/21(土)", "X", "VS", "W") +
           Game("2026", "J1", 2, "26/02/21(土)", "Z", "2-1", "Y");
}

TEST(Standings, WinAddsGoalDifferenceAndCounters) {
    SeasonData data;
    ASSERT_TRUE(test::ImportUtf8(data, FourClubs()));
    const TeamRec* w = Club(data, "W");
    EXPECT_EQ(w->CumGoalDiff[1], 2);
    EXPECT_EQ(w->CumPoints[1], 3);
    EXPECT_EQ(w->Wins, 1);
    EXPECT_EQ(w->Played, 1);  // one lower than Z and Y, who played twice
    EXPECT_EQ(Club(data, "Z")->Played, 2);
    // No result on matchday 2: the totals of matchday 1 carry on.
    EXPECT_EQ(w->CumGoalsFor[2], 3);
    EXPECT_EQ(w->CumGoalsAgainst[2], 1);
    EXPECT_EQ(w->CumGoalDiff[2], 2);
}

TEST(Standings, SlotZeroAndTeamLHoldTheFinalStandings) {
    SeasonData data;
    ASSERT_TRUE(test::ImportUtf8(data, FourClubs()));
    // After 2: Z 4 pts (+1), W 3 (+2), Y 1 (-1), X 0 (-2).
    const char* order[] = {"Z", "W", "Y", "X"};
    for (int i = 0; i < 4; ++i) {
        const TeamRec& t = *data.TeamL[i];
        EXPECT_EQ(t.Name, order[i]) << "position " << i + 1;
        EXPECT_EQ(t.Rank[0], i + 1) << t.Name;
        EXPECT_EQ(t.Rank[0], t.Rank[data.MaxMatchday]) << t.Name;
        EXPECT_EQ(t.CumPoints[0], t.CumPoints[2]) << t.Name;
        EXPECT_EQ(t.CumGoalDiff[0], t.CumGoalDiff[2]) << t.Name;
        EXPECT_EQ(t.CumGoalsFor[0], t.CumGoalsFor[2]) << t.Name;
        EXPECT_EQ(FindTeamRank(data, t.Name), i + 1) << t.Name;
    }
    // After 1: W 3 (+2), Y and Z 1 (0, 0 goals: by name), X 0.
    EXPECT_EQ(Club(data, "W")->Rank[1], 1);
    EXPECT_EQ(Club(data, "Y")->Rank[1], 2);
    EXPECT_EQ(Club(data, "Z")->Rank[1], 3);
    EXPECT_EQ(Club(data, "X")->Rank[1], 4);
}

TEST(Standings, PredictedResultCountsLikeAnActualOne) {
    SeasonData data;
    ASSERT_TRUE(test::ImportUtf8(data, FourClubs()));
    TeamRec* x = data.TeamL[3].get();
    TeamRec* w = data.TeamL[1].get();
    ASSERT_EQ(x->Name, "X");
    // X beats W 4-0 on matchday 2, as the prediction window writes it.
    x->Points[2] = 3, x->GoalsFor[2] = 4, x->GoalsAgainst[2] = 0, x->ResultSource[2] = 1;
    w->Points[2] = 0, w->GoalsFor[2] = 0, w->GoalsAgainst[2] = 4, w->ResultSource[2] = 1;
    ComputeCumulative(data);
    ComputeRanks(data);
    // Z 4 (+1), X 3 (+2, 5 goals), W 3 (-2), Y 1.
    EXPECT_EQ(x->Played, 2);
    EXPECT_EQ(x->Wins, 1);
    EXPECT_EQ(w->Losses, 1);
    EXPECT_EQ(x->CumGoalDiff[2], 2);
    EXPECT_EQ(x->Rank[2], 2);
    EXPECT_EQ(w->Rank[2], 3);
    EXPECT_EQ(x->Rank[1], 4);  // matchday 1 unchanged
    EXPECT_EQ(data.TeamL[1].get(), x);
}

TEST(Standings, ComputingTwiceGivesTheSameResult) {
    SeasonData data;
    ASSERT_TRUE(test::ImportUtf8(data, FourClubs()));
    const TeamRec* first = data.TeamL[0].get();
    const int32_t played = first->Played;
    ComputeCumulative(data);
    ComputeRanks(data);
    EXPECT_EQ(first->Played, played);  // counters restart, never add up
    EXPECT_EQ(data.TeamL[0].get(), first);
}

TEST(CompareStandings, KeysInOrder) {
    TeamRec a("A", 0), b("B", 0);
    auto set = [](TeamRec& t, int32_t p, int32_t d, int32_t f) {
        t.CumPoints[0] = p, t.CumGoalDiff[0] = d, t.CumGoalsFor[0] = f;
    };
    const struct {
        const char* what;
        int32_t ap, ad, af, bp, bd, bf;
        int sign;  // of CompareStandings(a, b)
    } cases[] = {
        {"more points first", 10, -5, 0, 9, 20, 30, -1},
        {"then goal difference", 9, 3, 0, 9, 2, 30, -1},
        {"then goals scored", 9, 3, 5, 9, 3, 6, 1},
        {"then name", 9, 3, 5, 9, 3, 5, -1},
        {"negative totals", -1, -3, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        set(a, c.ap, c.ad, c.af);
        set(b, c.bp, c.bd, c.bf);
        const int r = CompareStandings(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.what;
        const int back = CompareStandings(b, a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.what;
    }
}

TEST(CompareStandings, NameBytesAreUnsigned) {
    const struct {
        std::string first, second;
    } cases[] = {
        {"Zeta", test::Cp("北浜")},        // ASCII before a double-byte name
        {"Zeta", test::Cp("ｱｵｿﾞﾗ")},       // ASCII before half-width katakana
        {"AB", "ABC"},                     // a prefix first
        {test::Cp("ソ"), test::Cp("表")},  // 0x83 before 0x95
    };
    for (const auto& c : cases) {
        TeamRec a(c.first, 0), b(c.second, 0);
        EXPECT_LT(CompareStandings(a, b), 0)
            << Cp932ToUtf8(c.first) << " / " << Cp932ToUtf8(c.second);
        EXPECT_GT(CompareStandings(b, a), 0) << Cp932ToUtf8(c.first);
        EXPECT_EQ(CompareStandings(a, a), 0) << Cp932ToUtf8(c.first);
    }
}

TEST(CompareRoundOrder, GameNumberThenRank) {
    TeamRec a("A", 0), b("B", 0);
    const struct {
        int32_t ag, ar, bg, br;
        int sign;
    } cases[] = {{1, 5, 2, 1, -1}, {0, 9, 1, 1, -1}, {2, 3, 2, 1, 1}, {2, 1, 2, 1, 0}};
    for (const auto& c : cases) {
        a.GameNo[0] = c.ag, a.Rank[0] = c.ar, b.GameNo[0] = c.bg, b.Rank[0] = c.br;
        const int r = CompareRoundOrder(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign)
            << c.ag << "/" << c.ar << " vs " << c.bg << "/" << c.br;
    }
}

TEST(CompareGames, MatchdayThenLineNumber) {
    GameRec a, b;
    const struct {
        int32_t am, al, bm, bl;
        int sign;
    } cases[] = {{1, 9, 2, 1, -1}, {3, 1, 2, 5, 1}, {2, 4, 2, 5, -1}, {2, 5, 2, 5, 0}};
    for (const auto& c : cases) {
        a.Matchday = c.am, a.LineNo = c.al, b.Matchday = c.bm, b.LineNo = c.bl;
        const int r = CompareGames(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign)
            << c.am << "/" << c.al << " vs " << c.bm << "/" << c.bl;
    }
}

TEST(SortTeams, IsStable) {
    SeasonData data;
    for (const char* n : {"C", "A", "B", "D"})
        data.TeamL.push_back(std::make_unique<TeamRec>(n, 1));
    // All game number 1 and rank 1 except D: equal keys keep their order.
    for (auto& t : data.TeamL) t->GameNo[0] = 1, t->Rank[0] = 1;
    data.TeamL[3]->GameNo[0] = 0;
    SortTeams(data, CompareRoundOrder);
    const char* expected[] = {"D", "C", "A", "B"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(data.TeamL[i]->Name, expected[i]) << i;
}

}  // namespace
}  // namespace kicktab
