// The view commands: set-up and fill of a named grid, the active grid
// marked, the redisplay and the matchday box keys.
#include "session/view_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "data/cp932.h"
#include "tests/views/season_fixture.h"

namespace kicktab {
namespace {

using test::BuildSmallSeason;

// Every set-up hides the matchday box and the home-only item, rebuilds the base team label, sets
// the message line to blue at size 10 and marks the active grid's header. Here that is grid 1,
// whatever the earlier colour, size or visibility.
TEST(ViewCommands, CommonStepsOfEverySetUp) {
    MainState s;
    s.CellUnit = 7;
    s.MatchdayBoxVisible = true;
    s.HomeOnlyItemVisible = true;
    s.MessageLine = {"x", clRed, 14};
    s.BaseTeam = "東京";
    SetUpGrid(s, 1, ViewId::LatestStandings);
    EXPECT_FALSE(s.MatchdayBoxVisible);
    EXPECT_FALSE(s.HomeOnlyItemVisible);
    EXPECT_EQ(s.BaseTeamLabel, "基準チーム： 東京");
    EXPECT_EQ(s.MessageLine.FontColour, clBlue);
    EXPECT_EQ(s.MessageLine.FontSize, 10);
    EXPECT_EQ(s.Panes[0].HeaderColour, ActiveHeaderColour);
    EXPECT_EQ(s.Panes[1].HeaderColour, clBtnFace);

    // The label is rebuilt on each set-up, so the "Non" base team is shown too.
    s.BaseTeam = "Non";
    SetUpGrid(s, 1, ViewId::LatestStandings);
    EXPECT_EQ(s.BaseTeamLabel, "基準チーム： Non");
}

// View 10 fills the grid first; unknown view 0 is then recorded on the pane, but the title, the
// column count and the cells stay as view 10 left them.
TEST(ViewCommands, UnknownViewGetsOnlyTheCommonSteps) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, ViewId{10});
    const int cols = s.Panes[0].Grid.ColCount();
    const std::string first = s.Panes[0].Grid.Cell(0, 1);
    s.Panes[0].Title = "kept";
    ChooseView(s, ViewId{0});
    EXPECT_EQ(s.Panes[0].View, ViewId{0});
    EXPECT_EQ(s.Panes[0].Title, "kept");
    EXPECT_EQ(s.Panes[0].Grid.ColCount(), cols);
    EXPECT_EQ(s.Panes[0].Grid.Cell(0, 1), first);
    EXPECT_EQ(s.Panes[0].Grid.ColWidth(0), 91);
    EXPECT_EQ(s.Panes[0].Grid.DefaultRowHeight(), 15);
}

// With ActiveGrid 2 the choice goes to Panes[1] only: grid 1 keeps its view, title and rows, and
// the active header colour moves to grid 2.
TEST(ViewCommands, ChoosingForGridTwoLeavesGridOneAlone) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, ViewId{11});
    const std::string before = test::RowText(s.Panes[0].Grid, 1, 8);
    s.ActiveGrid = 2;
    ChooseView(s, ViewId{10});
    EXPECT_EQ(s.Panes[0].View, ViewId{11});
    EXPECT_EQ(s.Panes[1].View, ViewId{10});
    EXPECT_EQ(s.Panes[1].Title, "最新順位");
    EXPECT_EQ(s.Panes[0].Title, "順位推移");
    EXPECT_EQ(test::RowText(s.Panes[0].Grid, 1, 8), before);
    EXPECT_EQ(s.Panes[1].Grid.Cell(0, 1), "01 Alpha");
    EXPECT_EQ(s.Panes[1].HeaderColour, ActiveHeaderColour);
    EXPECT_EQ(s.Panes[0].HeaderColour, clBtnFace);
}

// ShowViewIn fills the named grid but leaves ActiveGrid and both header colours alone. Row BaseRow
// holds the base team behind a three-character rank prefix such as "01 ".
TEST(ViewCommands, ShowViewInFillsTheGivenGridAndLeavesTheActiveOne) {
    MainState s;
    BuildSmallSeason(s);
    s.BaseTeam = "Alpha";
    s.LayoutIndex = 1;
    ChooseView(s, ViewId{11});
    const std::string before = test::RowText(s.Panes[0].Grid, 1, 8);
    ShowViewIn(s, 2, ViewId{40});
    EXPECT_EQ(s.ActiveGrid, 1);
    EXPECT_EQ(s.Panes[0].HeaderColour, ActiveHeaderColour);
    EXPECT_EQ(s.Panes[1].HeaderColour, clBtnFace);
    EXPECT_EQ(s.Panes[0].View, ViewId{11});
    EXPECT_EQ(s.Panes[0].Title, "順位推移");
    EXPECT_EQ(test::RowText(s.Panes[0].Grid, 1, 8), before);
    EXPECT_EQ(s.Panes[1].View, ViewId{40});
    EXPECT_EQ(s.Panes[1].Title, "基準チーム　勝敗");
    EXPECT_EQ(s.Panes[1].Grid.Cell(0, s.Panes[1].BaseRow).substr(3), "Alpha");
    // The fill names the grid it filled, not the active one.
    EXPECT_EQ(s.MessageLine.Text, " 40  基準チームの結果 2");
}

// ActiveGrid 3 matches neither pane, so neither header colour changes.
TEST(ViewCommands, MarkActiveGridIgnoresOtherNumbers) {
    MainState s;
    s.Panes[0].HeaderColour = clRed;
    s.Panes[1].HeaderColour = clLime;
    s.ActiveGrid = 3;
    MarkActiveGrid(s);
    EXPECT_EQ(s.Panes[0].HeaderColour, clRed);
    EXPECT_EQ(s.Panes[1].HeaderColour, clLime);
}

// A fill of view 12 clears column 1 again, so a mark set by hand does not survive a redisplay.
TEST(ViewCommands, FillEmptiesTheLineMarks) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, ViewId{12});
    s.Panes[0].Grid.SetCell(1, 2, "1");
    Redisplay(s);
    EXPECT_EQ(s.Panes[0].Grid.Cell(1, 2), "");
}

// With layout 0 only grid 1 is filled: view 10 puts "得点" in its header, grid 2 stays empty, and
// ActiveGrid 2 keeps the active header.
TEST(ViewCommands, RedisplayOneGridAndTwo) {
    MainState s;
    BuildSmallSeason(s);
    s.Panes[0].View = ViewId{10};
    s.Panes[1].View = ViewId{11};
    s.ActiveGrid = 2;
    s.LayoutIndex = 0;
    Redisplay(s);
    EXPECT_EQ(s.ActiveGrid, 2);
    EXPECT_EQ(s.Panes[0].Grid.Cell(4, 0), "得点");
    EXPECT_EQ(s.Panes[1].Grid.Cell(0, 1), "");  // grid <2> not set up with one grid
    EXPECT_EQ(s.Panes[1].HeaderColour, ActiveHeaderColour);

    // Layout 2 fills both grids from their recorded views; grid 2's view 11 header starts with
    // "01節".
    s.LayoutIndex = 2;
    s.ActiveGrid = 1;
    Redisplay(s);
    EXPECT_EQ(s.ActiveGrid, 1);
    EXPECT_EQ(s.Panes[1].Grid.Cell(4, 0), "01節");
    EXPECT_EQ(s.Panes[0].HeaderColour, ActiveHeaderColour);
    EXPECT_EQ(s.Panes[1].HeaderColour, clBtnFace);
    EXPECT_EQ(s.Panes[0].View, ViewId{10});
    EXPECT_EQ(s.Panes[1].View, ViewId{11});
}

// F12 adds one and stops at the small season's last matchday, 4; F11 subtracts one and stops at 1.
// Both step from ShownMatchday, not from the box text, then write the result back to the box, the
// title and the grid.
TEST(ViewCommands, MatchdayKeys) {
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
        ChooseView(s, ViewId{30});
        s.Data.ShownMatchday = c.shown;
        s.MatchdayBoxText = c.typed;
        // "stale" is overwritten only if the grid is set up and filled again after the step.
        s.Panes[0].Grid.SetCell(1, 0, "stale");
        StepMatchday(s, c.key);
        EXPECT_EQ(s.MatchdayBoxText, std::to_string(c.expected));
        EXPECT_EQ(s.Data.ShownMatchday, c.expected);
        EXPECT_EQ(s.Panes[0].Title, "対戦結果　第" + std::to_string(c.expected) + "節");
        EXPECT_EQ(s.Panes[0].Grid.Cell(1, 0), "前節");  // set up and filled again
    }
}

// With view 10 in the grid, neither key changes the box text or the title.
TEST(ViewCommands, MatchdayKeysNeedViewThirtyInAGrid) {
    MainState s;
    BuildSmallSeason(s);
    ChooseView(s, ViewId{10});
    s.MatchdayBoxText = "2";
    StepMatchday(s, MatchdayKey::NextF12);
    ConfirmMatchdayBox(s, '\r');
    EXPECT_EQ(s.MatchdayBoxText, "2");
    EXPECT_EQ(s.Panes[0].Title, "最新順位");

    ChooseView(s, ViewId{30});
    EXPECT_EQ(s.Panes[0].Title, "対戦結果　第2節");
    s.MatchdayBoxText = "1";
    // Only '\r' confirms the box; 'a' leaves matchday 2 shown, while Enter then reads "1" from the
    // box.
    ConfirmMatchdayBox(s, 'a');
    EXPECT_EQ(s.Panes[0].Title, "対戦結果　第2節");
    ConfirmMatchdayBox(s, '\r');
    EXPECT_EQ(s.Panes[0].Title, "対戦結果　第1節");
    EXPECT_EQ(s.Data.ShownMatchday, 1);
}

}  // namespace
}  // namespace kicktab
