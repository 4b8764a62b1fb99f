// One club's games in play order.
#include "data/play_order.h"

#include <gtest/gtest.h>

#include "data/standings.h"
#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Club;
using test::Game;

// Reduces a play-order list to its matchday numbers, so that a whole order can be checked with one
// EXPECT_EQ against a brace-listed vector.
std::vector<int32_t> Matchdays(const PlayOrderList& games) {
    std::vector<int32_t> out;
    for (const auto& p : games) out.push_back(p.Matchday);
    return out;
}

// A club that is not found fails the test through EXPECT_GE but still returns an empty list, so
// the caller's checks fail instead of indexing TeamL with -1.
PlayOrderList BuildFor(const SeasonData& data, const char* utf8Name) {
    const int32_t found = FindTeam(data, utf8Name);
    EXPECT_GE(found, 0) << utf8Name;
    return found < 0 ? PlayOrderList{} : BuildPlayOrder(data, *data.TeamL[found]);
}

TEST(PlayOrder, PostponedGameAfterTheLaterMatchdays) {
    SeasonData data;
    ASSERT_TRUE(ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "odd_clubs_2026.txt").Ok());
    ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    // 南湊: 2 played 26/03/18 (postponed), 3 played 26/02/28, 5 not played;
    // no game on 1 and 4, so three entries.
    const PlayOrderList games = BuildFor(data, "南湊");
    // Dates compare as strings, so "26/02/28" (matchday 3) sorts before the postponed "26/03/18"
    // (matchday 2), and matchday 5, which has no result, comes last.
    EXPECT_EQ(Matchdays(games), (std::vector<int32_t>{3, 2, 5}));
    const PlayOrderRec& first = games[0];
    EXPECT_EQ(first.Date, "26/02/28");
    // For a played game with a date, the sort key is the date itself.
    EXPECT_EQ(first.SortKey, "26/02/28");
    EXPECT_EQ(first.Opponent, "Zeta");
    EXPECT_EQ(first.HomeAway, 'H');
    // A 0-2 home loss gives 0 points, which is distinct from the -1 that marks a game without a
    // result.
    EXPECT_EQ(first.Points, 0);
    EXPECT_EQ(first.GoalsFor, 0);
    EXPECT_EQ(first.GoalsAgainst, 2);
    // Both ranks are filled here because import leaves TeamL in rank order;
    // RanksOnlyWhileTeamLIsInRankOrder shows the case where they are not.
    EXPECT_EQ(first.OpponentRank, 1);
    EXPECT_EQ(first.OwnRank, 3);
    const PlayOrderRec& last = games[2];
    // A game without a result takes kNoResultSortKey and -1 for points and both goal counts.
    EXPECT_EQ(last.SortKey, kNoResultSortKey);
    EXPECT_EQ(last.Points, -1);
    EXPECT_EQ(last.GoalsFor, -1);
    EXPECT_EQ(last.GoalsAgainst, -1);
}

TEST(PlayOrder, CalledOffGameStandsAmongGamesWithoutResult) {
    SeasonData data;
    ASSERT_TRUE(ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "odd_clubs_2026.txt").Ok());
    ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    // Zeta: 1 (26/02/14), 3 (26/02/28), 4 中止, 5 not played.
    const PlayOrderList zeta = BuildFor(data, "Zeta");
    EXPECT_EQ(Matchdays(zeta), (std::vector<int32_t>{1, 3, 4, 5}));
    // The called-off matchday 4 keeps its date 26/03/07 in Date but takes the no-result sort key,
    // so it sorts beside matchday 5, and the matchday decides between the two.
    EXPECT_EQ(zeta[2].SortKey, kNoResultSortKey);
    EXPECT_EQ(zeta[2].Points, -1);
    EXPECT_EQ(zeta[2].Date, "26/03/07");
    // Only the matchdays on which 北浜 has a game appear in its list.
    EXPECT_EQ(Matchdays(BuildFor(data, "北浜")), (std::vector<int32_t>{1, 2, 4}));
}

TEST(PlayOrder, UnplayedEarlierMatchdayComesAfterPlayedLaterOne) {
    SeasonData data;
    const std::string text = Game("2026", "J1", 1, "26/03/07(土)", "A", "1-0", "B") +
                             Game("2026", "J1", 2, "26/03/14(土)", "B", "VS", "A") +
                             Game("2026", "J1", 3, "未定", "A", "2-2", "B") +
                             Game("2026", "J1", 4, "26/03/21(土)", "B", "0-1", "A") +
                             Game("2026", "J1", 5, "26/03/21(土)", "A", "3-0", "B");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    // Dated results by date (two on 26/03/21 by matchday), the undated result
    // "99/99/99" after them, the game without result last.
    EXPECT_EQ(Matchdays(BuildFor(data, "A")), (std::vector<int32_t>{1, 4, 5, 3, 2}));
}

TEST(PlayOrder, RanksOnlyWhileTeamLIsInRankOrder) {
    SeasonData data;
    const std::string text = Game("2026", "J1", 1, "26/03/07(土)", "A", "1-0", "B") +
                             Game("2026", "J1", 2, "26/03/14(土)", "B", "2-0", "A");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    // After 2: B (3, +1) before A (3, -1).
    std::swap(data.TeamL[0], data.TeamL[1]);
    const PlayOrderList games = BuildFor(data, "A");
    ASSERT_EQ(games.size(), 2u);
    for (const auto& p : games) {
        EXPECT_EQ(p.OwnRank, -1) << p.Matchday;
        EXPECT_EQ(p.OpponentRank, -1) << p.Matchday;
    }
}

TEST(PlayOrder, EveryClubInTheTablesOrderWithItsOwnGames) {
    SeasonData data;
    ASSERT_TRUE(ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "odd_clubs_2026.txt").Ok());
    ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    std::vector<std::size_t> positions;
    // The callback is expected once per club, with its TeamL position, the team at that position,
    // and the same list that BuildPlayOrder gives for it.
    ForEachClubsPlayOrder(
        data, [&](std::size_t p, const TeamRec& team, const PlayOrderList& games) {
            positions.push_back(p);
            EXPECT_EQ(&team, data.TeamL[p].get());
            EXPECT_EQ(Matchdays(games), Matchdays(BuildPlayOrder(data, team))) << p;
        });
    EXPECT_EQ(positions.size(), data.TeamL.size());
    // The positions must run 0, 1, 2… in order, so no club is skipped or repeated.
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(positions[i], i);
}

TEST(CompareMonthTeam, MonthThenPosition) {
    PlayOrderRec a, b;
    const struct {
        const char *am, *bm;
        int32_t ar, br;
        int sign;
    } cases[] = {{"26/03", "26/04", 9, 1, -1},
                 {"26/12", "27/01", 1, 1, -1},
                 {"26/04", "26/04", 2, 1, 1},
                 {"26/04", "26/04", 2, 2, 0}};
    for (const auto& c : cases) {
        // The month is compared before the rank, so 26/03 with rank 9 still comes before 26/04
        // with rank 1. The two-digit year leads the string, so 26/12 comes before 27/01.
        a.Date = c.am, a.OwnRank = c.ar, b.Date = c.bm, b.OwnRank = c.br;
        const int r = CompareMonthTeam(a, b);
        // Only the sign of the comparison is checked, folded to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign)
            << c.am << "/" << c.ar << " vs " << c.bm << "/" << c.br;
    }
}

TEST(ComparePlayOrder, SortKeyBytesThenMatchday) {
    PlayOrderRec a, b;
    const struct {
        const char *ak, *bk;
        int32_t am, bm;
        int sign;
    } cases[] = {{"26/03/07", "26/03/14", 9, 1, -1},
                 {"99/99/99", kNoResultSortKey, 9, 1, -1},
                 {"26/03/07", "26/03/07", 5, 4, 1}};
    for (const auto& c : cases) {
        a.SortKey = c.ak, a.Matchday = c.am, b.SortKey = c.bk, b.Matchday = c.bm;
        const int r = ComparePlayOrder(a, b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.ak << " vs " << c.bk;
    }
}

}  // namespace
}  // namespace kicktab
