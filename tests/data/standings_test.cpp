// Running totals, counters, ranks and the comparators.
#include "data/standings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/official_order.h"
#include "data/season_games.h"
#include "data/season_results.h"
#include "tests/data/season_text.h"
#include "tests/support/real_season.h"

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
    // After 1: W 3 (+2), Y and Z 1 (0, 0 goals, drawn with each other:
    // by name), X 0.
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

// Clubs level on points, goal difference and goals scored: the games among
// them decide, then the name. Each case names its clubs so that the name
// order and the expected order differ wherever head-to-head should decide.
struct TieCase {
    const char* what;
    std::string games;
    int32_t matchday;                 // whose ranks are checked
    std::vector<const char*> order;   // rank 1, 2, ... on that matchday
    std::vector<int32_t> sharedRank;  // the official table's rank of each, when it is the last
};

TEST(Standings, LevelClubsGoByHeadToHeadThenName) {
    const TieCase cases[] = {
        // B and A both (3, 0, 1); B won their game. D (4, +1), C (1, -1).
        {"two clubs, head-to-head decides",
         Game("2026", "J1", 1, "26/02/14(土)", "B", "1-0", "A") +
             Game("2026", "J1", 1, "26/02/14(土)", "C", "0-0", "D") +
             Game("2026", "J1", 2, "26/02/21(土)", "A", "1-0", "C") +
             Game("2026", "J1", 2, "26/02/21(土)", "D", "1-0", "B"),
         2,
         {"D", "B", "A", "C"},
         {1, 2, 3, 4}},
        // A, B, C all (4, 0, 4); among them C 4 points, A 3, B 1. D (4, 0, 6).
        {"three clubs, their mini-table decides",
         Game("2026", "J1", 1, "26/02/14(土)", "C", "2-0", "A") +
             Game("2026", "J1", 1, "26/02/14(土)", "B", "3-1", "D") +
             Game("2026", "J1", 2, "26/02/21(土)", "A", "2-0", "B") +
             Game("2026", "J1", 2, "26/02/21(土)", "D", "3-1", "C") +
             Game("2026", "J1", 3, "26/02/28(土)", "B", "1-1", "C") +
             Game("2026", "J1", 3, "26/02/28(土)", "A", "2-2", "D"),
         3,
         {"D", "C", "A", "B"},
         {1, 2, 3, 4}},
        // Drawn games: A and B level after head-to-head too, and so are C
        // and D; positions by name, the official table shares the rank.
        {"level after head-to-head, by name",
         Game("2026", "J1", 1, "26/02/14(土)", "B", "1-1", "A") +
             Game("2026", "J1", 1, "26/02/14(土)", "D", "0-0", "C"),
         1,
         {"A", "B", "C", "D"},
         {1, 1, 3, 3}},
        // The first case, then A wins the return game on matchday 3: after
        // matchday 2 only B's win counts between them.
        {"head-to-head counts the games up to the matchday",
         Game("2026", "J1", 1, "26/02/14(土)", "B", "1-0", "A") +
             Game("2026", "J1", 1, "26/02/14(土)", "C", "0-0", "D") +
             Game("2026", "J1", 2, "26/02/21(土)", "A", "1-0", "C") +
             Game("2026", "J1", 2, "26/02/21(土)", "D", "1-0", "B") +
             Game("2026", "J1", 3, "26/02/28(土)", "A", "1-0", "B"),
         2,
         {"D", "B", "A", "C"},
         {}},
    };
    for (const TieCase& c : cases) {
        SCOPED_TRACE(c.what);
        SeasonData data;
        ASSERT_TRUE(test::ImportUtf8(data, c.games));
        for (std::size_t p = 0; p < c.order.size(); ++p)
            EXPECT_EQ(Club(data, c.order[p])->Rank[c.matchday], static_cast<int32_t>(p) + 1)
                << c.order[p];
        if (c.sharedRank.empty()) continue;
        ASSERT_EQ(c.matchday, data.MaxMatchday);
        // The views' order is the analysis views' official table, which
        // also tells which ranks are shared.
        const SeasonGames season = CollectSeasonGames(data);
        const OfficialOrder table = RankCurrentTable(season);
        for (std::size_t p = 0; p < c.order.size(); ++p) {
            EXPECT_EQ(data.TeamL[p]->Name, c.order[p]) << "position " << p + 1;
            EXPECT_EQ(season.Clubs[table.Clubs[p]], c.order[p]) << "position " << p + 1;
            EXPECT_EQ(table.Rank[table.Clubs[p]], c.sharedRank[p]) << c.order[p];
        }
    }
}

// J1 2025 after matchday 4: 町田 and FC東京 both 6 points, goal difference 0,
// 4 goals; 町田 won their game 1-0 on matchday 2. By name FC東京 would come
// first (an ASCII letter before a double-byte character).
TEST(Standings, RealSeasonTieGoesToTheHeadToHeadWinner) {
    SeasonData data;
    ASSERT_TRUE(
        test::ImportSeasonFile(data, std::filesystem::path(KICKTAB_SAMPLES_DIR) / "j1-2025.KTG"));
    const TeamRec* machida = Club(data, "町田");
    const TeamRec* tokyo = Club(data, "FC東京");
    ASSERT_TRUE(machida && tokyo);
    constexpr int32_t m = 4;
    for (const TeamRec* t : {machida, tokyo}) {
        EXPECT_EQ(t->CumPoints[m], 6) << t->Name;
        EXPECT_EQ(t->CumGoalDiff[m], 0) << t->Name;
        EXPECT_EQ(t->CumGoalsFor[m], 4) << t->Name;
    }
    EXPECT_EQ(machida->Rank[m] + 1, tokyo->Rank[m]);
}

TEST(CompareStandings, RankThenName) {
    TeamRec a("A", 0), b("B", 0);
    const struct {
        const char* what;
        int32_t ar, br;
        int sign;  // of CompareStandings(a, b)
    } cases[] = {
        {"better rank first", 2, 1, 1},         {"ranks beyond one digit", 9, 10, -1},
        {"same rank: by name", 3, 3, -1},       {"unranked after ranked", -1, 20, 1},
        {"both unranked: by name", -1, -1, -1},
    };
    for (const auto& c : cases) {
        a.Rank[0] = c.ar, b.Rank[0] = c.br;
        const int r = CompareStandings(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.what;
        const int back = CompareStandings(b, a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.what;
    }
}

// Level clubs go in the order of their names' code page 932 bytes, not
// their UTF-8 bytes.
TEST(CompareStandings, NamesInCodePage932Order) {
    const struct {
        std::string first, second;
    } cases[] = {
        {"Zeta", "北浜"},        // ASCII before a double-byte name
        {"Zeta", "ｱｵｿﾞﾗ"},       // ASCII before half-width katakana
        {"AB", "ABC"},           // a prefix first
        {"ソ", "表"},            // 0x83 before 0x95
        {"愛媛", "京都"},        // 0x88 before 0x8B; UTF-8 has 京 first
        {"ｱｵｿﾞﾗ", "槇野"},       // 0xB1 before 0xEA; UTF-8 has the kanji first
        {"北浜FC", "北浜ＦＣ"},  // 0x46 before 0x82
    };
    for (const auto& c : cases) {
        TeamRec a(c.first, 0), b(c.second, 0);
        EXPECT_LT(CompareStandings(a, b), 0) << c.first << " / " << c.second;
        EXPECT_GT(CompareStandings(b, a), 0) << c.first;
        EXPECT_EQ(CompareStandings(a, a), 0) << c.first;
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
