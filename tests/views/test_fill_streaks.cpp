// Views 60 and 61: winning and losing runs in play order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

// X's results against Y, one letter per matchday: W, D, L, '-' for a game
// without result (to play or called off), '.' for a matchday off. Matchday m
// is played on 24/03/m, except `postponed`, which is played on 24/12/31.
struct StreakCase {
    const char* results;
    int postponed;
    std::vector<std::string> points;  // view 60, from column 4
    std::vector<std::string> counts;  // view 61, columns 4 to 11
};

const StreakCase kCases[] = {
    {"WWDWLLL", 0, {"3 ", "3 ", "1", "3", "0 ", "0 ", "0 "}, {"1", "", "", "", "", "1", "", ""}},
    {"WWWWWW-", 0, {"3 ", "3 ", "3 ", "3 ", "3 ", "3 ", ""}, {"", "", "", "1", "", "", "", ""}},
    {"WDLL", 0, {"3", "1", "0 ", "0 "}, {"", "", "", "", "1", "", "", ""}},
    {"LWLW", 0, {"0", "3", "0", "3"}, {"", "", "", "", "", "", "", ""}},
    {"WWWWLLLLL",
     0,
     {"3 ", "3 ", "3 ", "3 ", "0 ", "0 ", "0 ", "0 ", "0 "},
     {"", "", "1", "", "", "", "", "1"}},
    // The postponed loss of matchday 2 is played last and ends no run.
    {"WLW", 2, {"3 ", "3 ", "0"}, {"1", "", "", "", "", "", "", ""}},
    // A game called off stands after the games with result; a matchday off
    // leaves no entry at all.
    {"W-.W", 0, {"3 ", "3 ", ""}, {"1", "", "", "", "", "", "", ""}},
    {"WWDWW", 0, {"3 ", "3 ", "1", "3 ", "3 "}, {"2", "", "", "", "", "", "", ""}},
};

std::vector<GameSpec> GamesOf(const StreakCase& k) {
    std::vector<GameSpec> games;
    for (int m = 1; k.results[m - 1] != '\0'; ++m) {
        const char r = k.results[m - 1];
        if (r == '.') continue;
        const std::string date = (m < 10 ? "24/03/0" : "24/03/") + std::to_string(m);
        GameSpec g{m, m == k.postponed ? std::string("24/12/31") : date, "X", "Y"};
        if (r == 'W') g.hg = 2, g.ag = 0;
        if (r == 'D') g.hg = 1, g.ag = 1;
        if (r == 'L') g.hg = 0, g.ag = 1;
        games.push_back(g);
    }
    return games;
}

int MatchdaysOf(const StreakCase& k) { return static_cast<int>(std::string(k.results).size()); }

TEST(FillPlayOrderPoints, PointsInPlayOrderWithRunsMarked) {
    for (const StreakCase& k : kCases) {
        SCOPED_TRACE(k.results);
        Season season(MatchdaysOf(k), {"X", "Y"}, GamesOf(k));
        GridModel& g = season.Show(60, FillPlayOrderPoints);
        const int x = season.Row("X");
        ASSERT_GT(x, 0);
        EXPECT_EQ(g.RowCount(), 3);
        EXPECT_EQ(season.s.MessageLine.Text, "　60 試合実施順の獲得勝点");
        for (std::size_t i = 0; i < k.points.size(); ++i)
            EXPECT_EQ(g.Cell(4 + static_cast<int>(i), x), k.points[i]) << "game " << i + 1;
        EXPECT_EQ(g.Cell(4 + static_cast<int>(k.points.size()), x), "");
    }
}

TEST(FillStreakCounts, RunsCountedByLength) {
    for (const StreakCase& k : kCases) {
        SCOPED_TRACE(k.results);
        Season season(MatchdaysOf(k), {"X", "Y"}, GamesOf(k));
        GridModel& g = season.Show(61, FillStreakCounts);
        const int x = season.Row("X");
        ASSERT_GT(x, 0);
        for (int c = 4; c <= 11; ++c) EXPECT_EQ(g.Cell(c, x), k.counts[c - 4]) << "column " << c;
        EXPECT_EQ(g.FixedCols(), 4);
        EXPECT_EQ(g.ColWidth(1), 0);
        EXPECT_EQ(season.s.MessageLine.Text, " 61 連勝および連敗の回数");
    }
}

// The opponent's row mirrors X's: X's two-game losing run is Y's winning run.
TEST(FillStreakCounts, OpponentSeesTheMirror) {
    const StreakCase k{"WDLL", 0, {}, {}};
    Season season(4, {"X", "Y"}, GamesOf(k));
    GridModel& g = season.Show(61, FillStreakCounts);
    const int y = season.Row("Y");
    ASSERT_GT(y, 0);
    EXPECT_EQ(g.Cell(4, y), "1");
    for (int c = 5; c <= 11; ++c) EXPECT_EQ(g.Cell(c, y), "") << "column " << c;
}

}  // namespace
}  // namespace kicktab::filltest
