// View 90: each club's record per calendar month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

// Three clubs, one game a matchday. Alpha plays twice in March and once in
// April; the season crosses the year end; the last game is called off.
// Standings: Alpha 7, Charlie 5, Bravo 4.
std::vector<GameSpec> Games() {
    return {
        {1, "24/03/02", "Alpha", "Bravo", 2, 1},   {2, "24/03/16", "Charlie", "Alpha", 0, 1},
        {3, "24/04/06", "Bravo", "Charlie", 2, 2}, {4, "24/04/20", "Alpha", "Bravo", 0, 1},
        {5, "24/12/07", "Alpha", "Charlie", 1, 1}, {6, "25/02/22", "Charlie", "Bravo", 3, 0},
        {7, "25/03/01", "Bravo", "Alpha"},
    };
}

TEST(FillMonthlyRecord, OneColumnPerMonthWithResults) {
    Season season(7, {"Alpha", "Bravo", "Charlie"}, Games());
    season.Grid().SetCell(0, 0, "earlier");
    GridModel& g = season.Show(90, FillMonthlyRecord);

    ASSERT_EQ(season.Row("Alpha"), 1);
    ASSERT_EQ(season.Row("Charlie"), 2);
    ASSERT_EQ(season.Row("Bravo"), 3);
    EXPECT_EQ(g.ColCount(), 8) << "no column for the called-off game's month";
    EXPECT_EQ(g.FixedCols(), 4);
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_EQ(g.ColWidth(2), 21);
    EXPECT_EQ(g.ColWidth(3), 21);
    EXPECT_EQ(g.Cell(0, 0), "earlier") << "the fill writes no header of the row header";
    EXPECT_EQ(season.s.MessageLine.Text, "  90 月別成績  勝敗表示・得点・失点");

    const std::vector<std::vector<std::string>> expected = {
        {"24/03", "24/04", "24/12", "25/02"},
        {"2-0-0  3  1", "0-0-1  0  1", "0-1-0  1  1", ""},
        // Charlie is the last club of December and the first of February:
        // its two months still get their own columns.
        {"0-0-1  0  1", "0-1-0  2  2", "0-1-0  1  1", "1-0-0  3  0"},
        {"0-0-1  1  2", "1-1-0  3  2", "", "0-0-1  0  3"},
    };
    for (int r = 0; r <= 3; ++r)
        for (int c = 4; c <= 7; ++c)
            EXPECT_EQ(g.Cell(c, r), expected[r][c - 4]) << "cell " << c << "," << r;
    // "0-0-1  0  1" is 11 characters of 7 pixels.
    EXPECT_EQ(g.ColWidth(4), 11 * 7 + 7);
}

TEST(FillMonthlyRecord, NoResultYet) {
    Season season(2, {"X", "Y", "Z"}, {{1, "24/03/01", "X", "Y"}, {2, "24/03/08", "Z", "X"}});
    GridModel& g = season.Grid();
    g.SetCell(4, 0, "earlier");
    season.Show(90, FillMonthlyRecord);
    EXPECT_EQ(g.ColCount(), 5);
    EXPECT_EQ(g.Cell(4, 0), "earlier");
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.Cell(4, r), "") << "row " << r;
}

// Postponed games can spread a short season over more months than it has
// matchdays; no month column may show what an earlier view left there.
TEST(FillMonthlyRecord, MoreMonthsThanMatchdays) {
    Season season(2, {"A", "B", "C", "D"},
                  {
                      {1, "24/03/02", "A", "B", 1, 0},
                      {1, "24/04/06", "C", "D", 1, 0},
                      {2, "24/05/04", "A", "C", 1, 0},
                      {2, "24/06/01", "B", "D", 1, 0},
                  });
    GridModel& g = season.Grid();
    for (int r = 1; r <= 4; ++r)
        for (int c = 4; c <= 8; ++c) g.SetCell(c, r, "stale");
    season.Show(90, FillMonthlyRecord);
    EXPECT_EQ(g.ColCount(), 8);
    const int a = season.Row("A"), b = season.Row("B"), c = season.Row("C"), d = season.Row("D");
    struct CellCase {
        int col, row;
        const char* text;
    };
    const CellCase cases[] = {
        {4, a, "1-0-0  1  0"},
        {4, b, "0-0-1  0  1"},
        {4, c, ""},
        {4, d, ""},
        {5, a, ""},
        {5, b, ""},
        {5, c, "1-0-0  1  0"},
        {5, d, "0-0-1  0  1"},
        {6, a, "1-0-0  1  0"},
        {6, b, ""},
        {6, c, "0-0-1  0  1"},
        {6, d, ""},
        {7, a, ""},
        {7, b, "1-0-0  1  0"},
        {7, c, ""},
        {7, d, "0-0-1  0  1"},
    };
    for (const CellCase& k : cases)
        EXPECT_EQ(g.Cell(k.col, k.row), k.text) << "cell " << k.col << "," << k.row;
}

}  // namespace
}  // namespace kicktab::filltest
