// View 70: games counted by goals scored and conceded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

TEST(FillGoalCounts, GamesByGoalsAndTotals) {
    // X against Y: 4-0, 1-2, 3-3, 0-5, 6-1, a game to play, and a predicted
    // 2-1, which counts like any result. Z has no game at all.
    Season season(7, {"X", "Y", "Z"},
                  {
                      {1, "24/03/01", "X", "Y", 4, 0},
                      {2, "24/03/08", "Y", "X", 2, 1},
                      {3, "24/03/15", "X", "Y", 3, 3},
                      {4, "24/03/22", "Y", "X", 5, 0},
                      {5, "24/03/29", "X", "Y", 6, 1},
                      {6, "24/04/05", "Y", "X"},
                      {7, "24/04/12", "X", "Y", 2, 1, 0, 1},
                  });
    GridModel& g = season.Show(70, FillGoalCounts);

    struct RowCase {
        const char* club;
        std::vector<std::string> cells;  // columns 4 to 16
    };
    const RowCase rows[] = {
        //        0得  1得  2得  3得  4以上 0失  1失  2失  3失  4以上 得点  失点  差
        {"X", {"1", "1", "1", "1", "2", "1", "2", "1", "1", "1", "16", "12", "4"}},
        {"Y", {"1", "2", "1", "1", "1", "1", "1", "1", "1", "2", "12", "16", "-4"}},
        {"Z", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const RowCase& k : rows) {
        const int r = season.Row(k.club);
        ASSERT_GT(r, 0) << k.club;
        for (int c = 4; c <= 16; ++c)
            EXPECT_EQ(g.Cell(c, r), k.cells[c - 4]) << k.club << " column " << c;
    }
    EXPECT_EQ(season.Row("X"), 1);
    EXPECT_EQ(g.ColCount(), 17);
    EXPECT_EQ(g.FixedCols(), 4);
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_EQ(season.s.MessageLine.Text, "  70 得失点別試合数");
    // "4以上" is three characters of 7 pixels, wider than every count.
    EXPECT_EQ(g.ColWidth(8), 3 * 7 + 7);
}

// Alpha and Bravo are level on points, goal difference and goals scored: the
// name decides, whatever the order of the list, and each row keeps its club.
TEST(FillGoalCounts, LevelClubsOrderedByName) {
    Season season(2, {"Bravo", "Alpha", "Charlie", "Delta"},
                  {
                      {1, "24/03/01", "Alpha", "Charlie", 1, 0},
                      {1, "24/03/01", "Bravo", "Delta", 3, 2},
                      {2, "24/03/08", "Alpha", "Delta", 2, 2},
                      {2, "24/03/08", "Bravo", "Charlie", 0, 0},
                  });
    GridModel& g = season.Show(70, FillGoalCounts);
    const struct {
        int row;
        const char* head;
        const char* scored[5];  // columns 4 to 8
    } rows[] = {
        {1, "01 Alpha", {"0", "1", "1", "0", "0"}},
        {2, "02 Bravo", {"1", "0", "0", "1", "0"}},
        {3, "03 Delta", {"0", "0", "2", "0", "0"}},
        {4, "04 Charlie", {"2", "0", "0", "0", "0"}},
    };
    for (const auto& k : rows) {
        EXPECT_EQ(g.Cell(0, k.row), k.head);
        for (int c = 4; c <= 8; ++c)
            EXPECT_EQ(g.Cell(c, k.row), k.scored[c - 4]) << k.head << " column " << c;
    }
}

}  // namespace
}  // namespace kicktab::filltest
