// View 41 (every club against every other) and FitColumnWidths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/view_commands.h"
#include "tests/views/fill_season.h"
#include "views/fills.h"
#include "views/fit_columns.h"

namespace kicktab::filltest {
namespace {

// Four clubs, one game a matchday. Alpha-Bravo: won then lost (from Alpha);
// Bravo-Charlie: drawn twice; Alpha-Charlie: the second meeting still to
// play; Alpha-Delta: met once; Bravo-Delta: three meetings; Charlie-Delta:
// never met. Standings: Bravo 11, Alpha 9, Delta 3, Charlie 2.
std::vector<GameSpec> Games() {
    return {
        {1, "24/03/01", "Alpha", "Bravo", 1, 0},   {2, "24/03/08", "Bravo", "Charlie", 2, 2},
        {3, "24/03/15", "Charlie", "Alpha", 0, 1}, {4, "24/03/22", "Bravo", "Alpha", 3, 0},
        {5, "24/03/29", "Charlie", "Bravo", 1, 1}, {6, "24/04/05", "Alpha", "Charlie"},
        {7, "24/04/12", "Alpha", "Delta", 2, 1},   {8, "24/04/19", "Bravo", "Delta", 1, 0},
        {9, "24/04/26", "Delta", "Bravo", 0, 2},   {10, "24/05/03", "Bravo", "Delta", 0, 1},
    };
}

TEST(FillHeadToHead, LayoutMarksAndCounts) {
    Season season(10, {"Alpha", "Bravo", "Charlie", "Delta"}, Games());
    GridModel& g = season.Show(41, FillHeadToHead);

    ASSERT_EQ(season.Row("Bravo"), 1);
    ASSERT_EQ(season.Row("Alpha"), 2);
    ASSERT_EQ(season.Row("Delta"), 3);
    ASSERT_EQ(season.Row("Charlie"), 4);
    EXPECT_EQ(g.ColCount(), 13);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_EQ(season.s.Data.TeamL.size(), 4u);
    EXPECT_EQ(season.s.MessageLine.Text,
              "　41  「上昇」「下降」は、2試合目が1試合目と比べ良かったか悪かったか、を示す");

    // Columns 9 onward follow the rows' order; a club's own column is empty.
    const std::vector<std::vector<std::string>> expected = {
        // 4    5    6    7    8    9 Bravo   10 Alpha  11 Delta   12 Charlie
        {"", "", "", "", "", "Bravo", "Alpha", "Delta", "Charlie"},
        {"0", "0", "1", "1", "0", "", "◆〇", "〇〇◆", "△△"},
        {"0", "0", "0", "0", "1", "〇◆", "", "〇", "〇- "},
        {"0", "0", "0", "0", "0", "◆◆〇", "◆", "", ""},
        {"0", "0", "1", "0", "0", "△△", "◆- ", "", ""},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 4; c <= 12; ++c)
            EXPECT_EQ(g.Cell(c, r), expected[r][c - 4]) << "cell " << c << "," << r;
    for (int c = 9; c <= 12; ++c) EXPECT_EQ(g.Cell(c, 0), expected[0][c - 4]) << "header " << c;
}

// Two clubs meeting twice: X at home first, then Y at home. Each case names
// X's two results and where each club's pairing is counted.
TEST(FillHeadToHead, PairingsOfTwoMeetings) {
    struct Case {
        int x1, y1, x2, y2;  // X's goals and Y's goals, first and second meeting
        const char* xText;
        int xCol;  // count column of X's pairing, 0 for none
        const char* yText;
        int yCol;
    };
    const Case cases[] = {
        {2, 1, 2, 1, "〇〇", 4, "◆◆", 5},    {1, 1, 0, 0, "△△", 6, "△△", 6},
        {1, 1, 2, 0, "△〇", 7, "△◆", 8},     {0, 1, 3, 2, "◆〇", 7, "〇◆", 8},
        {0, 2, 1, 1, "◆△", 7, "〇△", 8},     {-1, -1, 2, 0, "- 〇", 0, "- ◆", 0},
        {2, 0, -1, -1, "〇- ", 0, "◆- ", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("X's pairing ") + k.xText);
        Season season(
            2, {"X", "Y"},
            {{1, "24/03/01", "X", "Y", k.x1, k.y1}, {2, "24/03/08", "Y", "X", k.y2, k.x2}});
        GridModel& g = season.Show(41, FillHeadToHead);
        const int x = season.Row("X");
        const int y = season.Row("Y");
        ASSERT_GT(x, 0);
        ASSERT_GT(y, 0);
        EXPECT_EQ(g.Cell(8 + y, x), k.xText);
        EXPECT_EQ(g.Cell(8 + x, y), k.yText);
        for (int c = 4; c <= 8; ++c) {
            EXPECT_EQ(g.Cell(c, x), c == k.xCol ? "1" : "0") << "X column " << c;
            EXPECT_EQ(g.Cell(c, y), c == k.yCol ? "1" : "0") << "Y column " << c;
        }
    }
}

TEST(FillHeadToHead, OpponentOutsideTheListAddsNoClub) {
    Season season(2, {"X", "Y", kUrawa},
                  {{1, "24/03/01", "X", "Y", 1, 0}, {2, "24/03/08", "X", "Ghost", 2, 0}});
    GridModel& g = season.Show(41, FillHeadToHead);
    EXPECT_EQ(season.s.Data.TeamL.size(), 3u);
    EXPECT_EQ(g.ColCount(), 12);
    const int x = season.Row("X");
    ASSERT_EQ(x, 1);
    EXPECT_EQ(g.Cell(9 + season.Row(kUrawa) - 1, 0), kUrawa);
    EXPECT_EQ(g.Cell(9 + season.Row("Y") - 1, x), "〇");
}

TEST(FitColumnWidths, WidestTextPlusOneUnit) {
    struct Case {
        const char* what;
        bool measured;
        std::vector<std::string> col1, col2;  // rows 0 and 1
        int width1, width2;
    };
    const Case cases[] = {
        {"measured", true, {"abc", "a"}, {"", ""}, 3 * 7 + 7, 8 + 7},
        {"narrow text", true, {"a", ""}, {"〇〇", "◆"}, 8 + 7, 14 + 7},
        {"no measure", false, {"abcdef", "x"}, {"abc", ""}, 8 + 7, 8 + 7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Season season(0, {}, {});
        if (!k.measured) season.s.Measure = nullptr;
        GridModel& g = season.Grid();
        g.SetColCount(3);
        g.SetRowCount(2);
        g.SetColWidth(0, 99);
        for (int r = 0; r < 2; ++r) {
            g.SetCell(1, r, k.col1[r]);
            g.SetCell(2, r, k.col2[r]);
        }
        g.SetCell(1, 2, "a very long text below the last row");
        ViewOptions options;
        FitColumnWidths(FillOf(season.s, season.s.ActiveGrid, ViewId::HeadToHead, options));
        EXPECT_EQ(g.ColWidth(0), 99);
        EXPECT_EQ(g.ColWidth(1), k.width1);
        EXPECT_EQ(g.ColWidth(2), k.width2);
    }
}

}  // namespace
}  // namespace kicktab::filltest
