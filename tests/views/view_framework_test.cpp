/*
 * Drives the view layer through MainState as the form does: ChooseView sets up and fills the grid
 * that ActiveGrid names and records the view in sw1 or sw2, ReDispClick rebuilds from those
 * records according to LayoutIndex, and the matchday box keys step view 30. Most tests start from
 * BuildSmallSeason, and the checks read cells such as "01 Alpha" from that season.
 */
#include "views/view_framework.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "tests/views/season_fixture.h"

namespace kicktab {
namespace {

using test::BuildSmallSeason;

// Gaps such as 17, 52 and 80, and numbers past 101, are not views.
TEST(ViewFramework, ViewNumbers) {
    for (int v : {10, 11, 12, 13, 14, 15, 16, 20, 30, 40, 41, 50, 51, 60, 61, 70, 90, 100, 101})
        EXPECT_TRUE(IsView(v)) << v;
    for (int v : {0, 1, 17, 52, 80, 102, -10}) EXPECT_FALSE(IsView(v)) << v;
}

// Without a grid argument, the set-up targets grid 1, hides Panel3 and the home-only switch, and
// resets the message label to blue at size 10.
TEST(ViewFramework, CommonStepsOfEverySetUp) {
    MainState s;
    s.CellUnit = 7;
    s.Panel3Visible = true;
    s.Sw20HomeVisible = true;
    s.LabelMess = {"x", clRed, 14};
    // BaseTeam is held in CP932, and the label shows it as UTF-8.
    s.BaseTeam = Utf8ToCp932("東京");
    s.CurrentView = 10;
    SetUpGrid(s);
    EXPECT_EQ(s.TargetGrid, 1);
    EXPECT_FALSE(s.Panel3Visible);
    EXPECT_FALSE(s.Sw20HomeVisible);
    EXPECT_EQ(s.LabelSeleTeam, "基準チーム： 東京");
    EXPECT_EQ(s.LabelMess.FontColour, clBlue);
    EXPECT_EQ(s.LabelMess.FontSize, 10);
    EXPECT_EQ(s.SubP1Colour, ActiveHeaderColour);
    EXPECT_EQ(s.SubP2Colour, clBtnFace);

    s.BaseTeam = "Non";
    SetUpGrid(s);
    EXPECT_EQ(s.LabelSeleTeam, "基準チーム： Non");
}

// View 0 is recorded in sw1, but the grid keeps the columns, cells and Label101 that view 10 left.
TEST(ViewFramework, UnknownViewGetsOnlyTheCommonSteps) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, 10);
    const int cols = s.Grid1.ColCount();
    const std::string first = s.Grid1.Cell(0, 1);
    s.Label101 = "kept";
    ChooseView(s, 0);
    EXPECT_EQ(s.sw1, 0);
    EXPECT_EQ(s.Label101, "kept");
    EXPECT_EQ(s.Grid1.ColCount(), cols);
    EXPECT_EQ(s.Grid1.Cell(0, 1), first);
    EXPECT_EQ(s.Grid1.ColWidth(0), 91);
    EXPECT_EQ(s.Grid1.DefaultRowHeight(), 15);
}

// The choice goes to sw2, Label102 and Grid2 and moves the header colour there, while grid 1 keeps
// view 11's rows and title.
TEST(ViewFramework, ChoosingForGridTwoLeavesGridOneAlone) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, 11);
    const std::string before = test::RowText(s.Grid1, 1, 8);
    s.ActiveGrid = 2;
    ChooseView(s, 10);
    EXPECT_EQ(s.sw1, 11);
    EXPECT_EQ(s.sw2, 10);
    EXPECT_EQ(s.Label102, "最新順位");
    EXPECT_EQ(s.Label101, "順位推移");
    EXPECT_EQ(test::RowText(s.Grid1, 1, 8), before);
    EXPECT_EQ(s.Grid2.Cell(0, 1), "01 Alpha");
    EXPECT_EQ(s.SubP2Colour, ActiveHeaderColour);
    EXPECT_EQ(s.SubP1Colour, clBtnFace);
}

// Any number other than 1 and 2 leaves both header colours as they were.
TEST(ViewFramework, MarkActiveGridIgnoresOtherNumbers) {
    MainState s;
    s.SubP1Colour = clRed;
    s.SubP2Colour = clLime;
    s.ActiveGrid = 3;
    MarkActiveGrid(s);
    EXPECT_EQ(s.SubP1Colour, clRed);
    EXPECT_EQ(s.SubP2Colour, clLime);
}

// Filling view 12 again blanks column 1, which clears the mark set there.
TEST(ViewFramework, FillEmptiesTheLineMarks) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, 12);
    s.Grid1.SetCell(1, 2, "1");
    ReDispClick(s);
    EXPECT_EQ(s.Grid1.Cell(1, 2), "");
}

// Layout 0 shows one grid, so only sw1's view is set up into Grid1, and ActiveGrid keeps its value
// and its colour.
TEST(ViewFramework, RedisplayOneGridAndTwo) {
    MainState s;
    BuildSmallSeason(s);
    s.sw1 = 10;
    s.sw2 = 11;
    s.ActiveGrid = 2;
    s.LayoutIndex = 0;
    ReDispClick(s);
    EXPECT_EQ(s.ActiveGrid, 2);
    EXPECT_EQ(s.Grid1.Cell(4, 0), "得点");
    EXPECT_EQ(s.Grid2.Cell(0, 1), "");  // grid <2> not set up with one grid
    EXPECT_EQ(s.CurrentView, 10);
    EXPECT_EQ(s.SubP2Colour, ActiveHeaderColour);

    // Layout 2 sets up both grids with grid 2 last, so CurrentView and TargetGrid are grid 2's
    // while the colour follows ActiveGrid 1.
    s.LayoutIndex = 2;
    s.ActiveGrid = 1;
    ReDispClick(s);
    EXPECT_EQ(s.ActiveGrid, 1);
    EXPECT_EQ(s.Grid2.Cell(4, 0), "01節");
    // The last set-up was grid <2>'s, so it stays the target.
    EXPECT_EQ(s.CurrentView, 11);
    EXPECT_EQ(s.TargetGrid, 2);
    EXPECT_EQ(s.SubP1Colour, ActiveHeaderColour);
    EXPECT_EQ(s.sw1, 10);
    EXPECT_EQ(s.sw2, 11);
}

// F12 and F11 step from ShownMatchday, not from the typed text, and stay within 1 to the small
// season's 4 matchdays. The result is written to the box, to ShownMatchday and to the title.
TEST(ViewFramework, MatchdayKeys) {
    struct Case {
        const char* name;
        int shown;
        const char* typed;
        MatchdayKey key;
        int expected;
    };
    const Case cases[] = {
        {"F12 steps on", 2, "2", MatchdayKey::NextF12, 3},
        {"F12 at the last matchday stays", 4, "4", MatchdayKey::NextF12, 4},
        {"F11 steps back", 3, "3", MatchdayKey::PreviousF11, 2},
        {"F11 at matchday 1 stays", 1, "1", MatchdayKey::PreviousF11, 1},
        {"steps from the shown matchday, not the typed one", 2, "4", MatchdayKey::NextF12, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainState s;
        BuildSmallSeason(s);
        ChooseView(s, 30);
        s.Data.ShownMatchday = c.shown;
        s.Edit1Text = c.typed;
        s.Grid1.SetCell(1, 0, "stale");
        Edit1KeyDown(s, c.key);
        EXPECT_EQ(s.Edit1Text, std::to_string(c.expected));
        EXPECT_EQ(s.Data.ShownMatchday, c.expected);
        EXPECT_EQ(s.Label101, "対戦結果　第" + std::to_string(c.expected) + "節");
        EXPECT_EQ(s.Grid1.Cell(1, 0), "前節");  // set up and filled again
    }
}

// Outside view 30 the keys change nothing. In view 30, 'a' is ignored and Enter shows the typed
// matchday.
TEST(ViewFramework, MatchdayKeysNeedViewThirtyInAGrid) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, 10);
    s.Edit1Text = "2";
    Edit1KeyDown(s, MatchdayKey::NextF12);
    Edit1KeyPress(s, '\r');
    EXPECT_EQ(s.Edit1Text, "2");
    EXPECT_EQ(s.Label101, "最新順位");

    ChooseView(s, 30);
    EXPECT_EQ(s.Label101, "対戦結果　第2節");
    s.Edit1Text = "1";
    Edit1KeyPress(s, 'a');
    EXPECT_EQ(s.Label101, "対戦結果　第2節");
    Edit1KeyPress(s, '\r');
    EXPECT_EQ(s.Label101, "対戦結果　第1節");
    EXPECT_EQ(s.Data.ShownMatchday, 1);
}

// The header is a two-digit number, a space and the name. Reading it back gives the CP932 name, or
// an empty name when the header lacks that form.
TEST(ViewFramework, RowHeaderNameBothWays) {
    const std::string cp932 = Utf8ToCp932("東京 V");
    EXPECT_EQ(RowHeaderName(3, cp932), "03 東京 V");
    EXPECT_EQ(RowHeaderName(12, "Alpha"), "12 Alpha");
    EXPECT_EQ(NameFromRowHeader("03 東京 V"), cp932);
    EXPECT_EQ(NameFromRowHeader("順.Team"), "");
}

}  // namespace
}  // namespace kicktab
