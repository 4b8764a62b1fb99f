/*
 * Checks SetUpGrid on its own, with no fill, for each view: titles, column widths and row heights,
 * header texts and column counts, fixed columns, the matchday box and home-only item, and the
 * message line. SetUpOnly pins the cell unit to 7 pixels and the season to 34 matchdays, so every
 * expected pixel width and matchday column is a fixed number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/view_commands.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

// Only the columns listed in widths are checked.
struct WidthCase {
    int view;
    const char* title;
    int defaultColWidth;
    std::vector<std::pair<int, int>> widths;  // column, pixels
    int defaultRowHeight;
};

// CellUnit 7: 2.2u = 15, 3.9u = 27, 2.5u = 17, 4.5u = 31, 6.5u = 45.
const WidthCase kWidthCases[] = {
    {10, "最新順位", 42, {{0, 91}, {1, 0}, {2, 42}}, 15},
    {11, "順位推移", 28, {{0, 91}, {1, 0}}, 15},
    {12, "勝点累計", 21, {{0, 70}, {1, 0}}, 15},
    {13, "得点累計", 21, {{0, 70}, {1, 0}}, 15},
    {14, "失点累計", 21, {{0, 70}, {1, 0}}, 15},
    {15, "得失点差累計", 28, {{0, 70}, {1, 0}}, 15},
    {16, "得失点マーク", 21, {{0, 70}, {1, 0}, {6, 28}}, 27},
    {20, "勝敗一覧", 105, {{0, 28}, {1, 105}}, 15},
    {30, "対戦結果", 42, {{0, 70}, {1, 42}}, 15},
    {40, "基準チーム　勝敗", 45, {{0, 70}, {1, 0}, {2, 21}, {3, 31}}, 15},
    {50, "Home.Awayマーク", 49, {{0, 70}, {1, 0}}, 15},
    {51, "Home.Away得失点", 21, {{0, 70}, {1, 0}}, 27},
    {60, "連勝連敗色表示", 17, {{0, 70}, {1, 0}, {3, 21}}, 15},
    {61, "連勝連敗回数", 35, {{0, 70}, {1, 35}}, 15},
    {70, "得失点別試合数", 28, {{0, 70}, {1, 0}, {8, 35}, {13, 35}}, 15},
    {100, "入場観客数", 56, {{0, 70}, {1, 0}, {2, 21}, {3, 21}, {4, 63}}, 15},
    {101, "入場観客数", 91, {{0, 70}, {1, 0}, {2, 21}, {3, 21}, {4, 63}}, 15},
};

// ActiveGrid is set to the grid being set up, so the set-up sees the same grid as both target and
// active. The state returned holds headers and widths but no games.
MainState SetUpOnly(int view, int activeGrid = 1) {
    MainState s;
    s.CellUnit = 7;
    s.Data.MaxMatchday = 34;
    s.ActiveGrid = activeGrid;
    SetUpGrid(s, activeGrid, ViewId{view});
    return s;
}

// Grid 1 is Panes[0]. For view 10 this gives column 0 91 pixels, 13 units of 7, and column 1 none.
TEST(SetUpTable, WidthsHeightsAndTitlesWithCellUnit7) {
    for (const auto& c : kWidthCases) {
        SCOPED_TRACE("view " + std::to_string(c.view));
        MainState s = SetUpOnly(c.view);
        const GridModel& g = s.Panes[0].Grid;
        EXPECT_EQ(s.Panes[0].Title, c.title);
        EXPECT_EQ(g.DefaultColWidth(), c.defaultColWidth);
        for (auto [col, width] : c.widths) EXPECT_EQ(g.ColWidth(col), width) << "column " << col;
        EXPECT_EQ(g.DefaultRowHeight(), c.defaultRowHeight);
    }
}

// Only view 30 shows the matchday box and only view 20 the home-only item. Views 30 and 16 raise
// the header row to 27 pixels, and the others keep 15.
TEST(SetUpTable, MatchdayBoxTallHeaderAndHomeOnlyItem) {
    for (int view : {10, 11, 16, 20, 30, 41, 90, 101}) {
        SCOPED_TRACE("view " + std::to_string(view));
        MainState s = SetUpOnly(view);
        EXPECT_EQ(s.MatchdayBoxVisible, view == 30);
        EXPECT_EQ(s.HomeOnlyItemVisible, view == 20);
        EXPECT_EQ(s.Panes[0].Grid.RowHeight(0), view == 30 ? 27 : (view == 16 ? 27 : 15));
    }
}

struct HeaderCase {
    int view;
    std::vector<std::pair<int, const char*>> headers;
    int colCount;  // after the set-up; 0: left as the start state's 5
};

// Matchday views get four leading columns and one column per matchday: 4 + 34 = 38, with matchday
// 1 in column 4 and matchday 34 in column 37.
const HeaderCase kHeaderCases[] = {
    {10, {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {6, "差"}, {9, "敗"}}, 10},
    {11, {{3, "勝点"}, {4, "01節"}, {37, "34節"}}, 38},
    {12, {{4, "01"}, {37, "34"}}, 38},
    {15, {{4, "01"}, {37, "34"}}, 38},
    {60, {{4, "01"}, {37, "34"}}, 38},
    {16, {{0, "順.Team"}, {1, ""}, {2, "Gm\n数"}, {3, "勝\n点"}, {6, "差"}}, 7},
    {20, {{0, "節"}}, 5},
    {30, {{0, "順.Team"}, {1, "前節"}}, 5},
    {40, {{0, ""}, {2, "勝点"}, {3, "通季"}}, 5},
    {41, {{4, "〇〇"}, {5, "◆◆"}, {6, "△△"}, {7, "上昇"}, {8, "下降"}}, 5},
    {50, {{6, "勝-分-敗"}, {7, "Home勝敗"}, {8, "Away勝敗"}}, 5},
    {51, {{4, "得\n失"}, {5, "Home"}, {6, "得\n失"}, {7, "Away"}}, 5},
    {61, {{4, "2連勝"}, {7, "5以上"}, {8, "2連敗"}, {11, "5以上"}}, 12},
    {70, {{4, "0得"}, {8, "4以上"}, {13, "4以上"}, {16, "差"}}, 17},
    {100, {{4, "平均人数"}}, 6},
    {101, {{0, "順.Team"}, {4, "平均人数"}}, 6},
};

TEST(SetUpTable, HeaderTextsAndColumnCounts) {
    for (const auto& c : kHeaderCases) {
        SCOPED_TRACE("view " + std::to_string(c.view));
        MainState s = SetUpOnly(c.view);
        for (auto [col, text] : c.headers)
            EXPECT_EQ(s.Panes[0].Grid.Cell(col, 0), text) << "column " << col;
        EXPECT_EQ(s.Panes[0].Grid.ColCount(), c.colCount);
    }
}

// A fresh state with no cell unit is enough here. Only views 10 to 15 and 60 write "  SW:" and
// their number, and the others leave the line as it was.
TEST(SetUpTable, ViewNumberShownOnlyByTheStandingsViews) {
    for (int view : {10, 11, 12, 13, 14, 15, 60, 16, 20, 40, 70}) {
        SCOPED_TRACE("view " + std::to_string(view));
        MainState s;
        s.MessageLine.Text = "before";
        SetUpGrid(s, 1, ViewId{view});
        const bool shows = view <= 15 || view == 60;
        EXPECT_EQ(s.MessageLine.Text, shows ? "  SW:" + std::to_string(view) : "before");
    }
}

TEST(SetUpTable, FixedColumnsOnceTheCountAllowsThem) {
    // Views 10..15 and 60 set the count last; 100 sets it itself.
    const std::pair<int, int> cases[] = {{10, 2}, {11, 4}, {12, 4}, {60, 4}, {16, 2}, {100, 5}};
    // Views 10 and 16 fix two columns, the matchday views four and view 100 five.
    for (auto [view, fixed] : cases) {
        SCOPED_TRACE("view " + std::to_string(view));
        EXPECT_EQ(SetUpOnly(view).Panes[0].Grid.FixedCols(), fixed);
    }
}

}  // namespace
}  // namespace kicktab
