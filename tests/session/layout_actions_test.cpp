// Layout state, grid measuring and window fitting, the start view and the
// font steps.
#include <gtest/gtest.h>

#include "session/layout.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

struct LayoutCase {
    int fromLayoutNo;
    int fromActive;
    int index;
    int active;
    const char* message;
};

class ApplyLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(ApplyLayout, ChoosesTheActiveGridAndSaysSo) {
    const LayoutCase& c = GetParam();
    MainState s;
    s.LayoutNo = c.fromLayoutNo;
    s.ActiveGrid = c.fromActive;
    s.LayoutIndex = c.index;
    ApplyLayoutState(s);
    EXPECT_EQ(s.LayoutNo, c.index);
    EXPECT_EQ(s.ActiveGrid, c.active);
    EXPECT_EQ(s.MessageLine.Text, c.message);
    EXPECT_EQ(s.Panes[0].HeaderColour, c.active == 1 ? ActiveHeaderColour : clBtnFace);
    EXPECT_EQ(s.Panes[1].HeaderColour, c.active == 2 ? ActiveHeaderColour : clBtnFace);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ApplyLayout,
                         testing::Values(
                             // Leaving one grid makes grid <2> active.
                             LayoutCase{0, 1, 1, 2, " アクティブSG=2  レイアウト番号：1"},
                             LayoutCase{0, 1, 2, 2, " アクティブSG=2  レイアウト番号：2"},
                             // Between the two-grid layouts the active grid stays.
                             LayoutCase{1, 1, 2, 1, " アクティブSG=1  レイアウト番号：2"},
                             LayoutCase{2, 2, 1, 2, " アクティブSG=2  レイアウト番号：1"},
                             // Back to one grid: grid <1>.
                             LayoutCase{2, 2, 0, 1, " アクティブSG=1  レイアウト番号：0"},
                             LayoutCase{0, 1, 0, 1, " アクティブSG=1  レイアウト番号：0"}));

// Grid 1: 3 columns of 10 with column 1 hidden, 2 rows of 5 -> (24, 13).
// Grid 2: 2 columns of 20, 3 rows of 6 -> (43, 22).
void ShapeGrids(MainState& s) {
    s.Panes[0].Grid.SetColCount(3);
    s.Panes[0].Grid.SetRowCount(2);
    s.Panes[0].Grid.SetDefaultColWidth(10);
    s.Panes[0].Grid.SetColWidth(1, 0);
    s.Panes[0].Grid.SetDefaultRowHeight(5);
    s.Panes[1].Grid.SetColCount(2);
    s.Panes[1].Grid.SetRowCount(3);
    s.Panes[1].Grid.SetDefaultColWidth(20);
    s.Panes[1].Grid.SetDefaultRowHeight(6);
}

TEST(MeasureGrid, AddsOnePixelPerLineAndOneMore) {
    MainState s;
    ShapeGrids(s);
    EXPECT_EQ(MeasureGrid(s, 1), std::make_pair(24, 13));
    EXPECT_EQ(MeasureGrid(s, 2), std::make_pair(43, 22));
}

struct FitCase {
    const char* name;
    int index;
    int screenWidth;
    int screenHeight;
    FitResult expected;
};

class FitSizeCases : public testing::TestWithParam<FitCase> {};

TEST_P(FitSizeCases, SizesTheWindowToTheGrids) {
    const FitCase& c = GetParam();
    MainState s;
    ShapeGrids(s);
    s.LayoutIndex = c.index;
    s.ActiveGrid = 1;
    // Frame and bars: the fixed part of the height is 18+32+20+15+16+2*4+4 = 113,
    // of the width 17+2*4 = 25.
    const ScreenMetrics screen{c.screenWidth, c.screenHeight, 20, 18, 16, 17, 4};
    const WindowBars bars{32, 15, 21, 21, 1};
    const FitResult fit = FitSize(s, screen, bars);
    EXPECT_EQ(fit.Pane1Width, c.expected.Pane1Width);
    EXPECT_EQ(fit.Pane1Height, c.expected.Pane1Height);
    EXPECT_EQ(fit.Pane2Width, c.expected.Pane2Width);
    EXPECT_EQ(fit.Pane2Height, c.expected.Pane2Height);
    EXPECT_EQ(fit.Width, c.expected.Width);
    EXPECT_EQ(fit.Height, c.expected.Height);
    EXPECT_EQ(fit.MoveToTopLeft, c.expected.MoveToTopLeft);
    EXPECT_EQ(s.ActiveGrid, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, FitSizeCases,
                         testing::Values(
                             // One grid ignores grid <2>: 24+25 wide, 13+21+113 high.
                             FitCase{"OneGrid", 0, 1000, 800, {24, 34, 0, 0, 49, 147, false}},
                             // Side by side: 24+43 wide, the taller panel (22+21) high.
                             FitCase{"SideBySide", 1, 1000, 800, {24, 34, 43, 43, 92, 156, false}},
                             // Stacked: the wider grid, both panels' heights.
                             FitCase{"Stacked", 2, 1000, 800, {24, 34, 43, 43, 68, 190, false}},
                             // Wider than the screen: screen width at the top left; height at most
                             // the screen height less the caption.
                             FitCase{
                                 "WiderThanScreen", 1, 60, 100, {24, 34, 43, 43, 60, 80, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetStartView, SetsTheActiveGridsViewAsStartView) {
    struct Case {
        int active;
        int view1;
        int view2;
        int sw;
        const char* text;
    };
    for (const Case& c : {Case{1, 30, 11, 30, "画面<1>を初期画面としてセットしました"},
                          Case{2, 30, 11, 11, "画面<2>を初期画面としてセットしました"}}) {
        SCOPED_TRACE(c.text + std::to_string(c.view2));
        test::RecordingMessages messages;
        MainState s;
        s.Messages = &messages;
        s.ActiveGrid = c.active;
        s.Panes[0].View = ViewId{c.view1};
        s.Panes[1].View = ViewId{c.view2};
        SetStartView(s);
        EXPECT_EQ(s.StartView, ViewId{c.sw});
        EXPECT_EQ(messages.shown, (Shown{{c.text, "初期画面の設定"}}));
        EXPECT_EQ(s.MessageLine.Text, "次回起動時に、初期画面として表示されます");
    }
}

TEST(SetStartView, EmptyGridKeepsTheStartView) {
    // Grid <2> never got a view: its view is 0, which must not be stored.
    test::RecordingMessages messages;
    MainState s;
    s.Messages = &messages;
    s.StartView = ViewId{30};
    s.ActiveGrid = 2;
    s.Panes[0].View = ViewId{11};
    s.Panes[1].View = ViewId{0};
    SetStartView(s);
    EXPECT_EQ(s.StartView, ViewId{30});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(s.MessageLine.Text, "表示中の画面がないため、初期画面は変わりません");
}

TEST(FontSteps, MessageCarriesTheSignedTotal) {
    MainState s;
    EnlargeFont(s);
    EXPECT_EQ(s.MessageLine.Text, " ◎Fontサイズを+1調整します。再起動すると有効になります。");
    EnlargeFont(s);
    ReduceFont(s);
    EXPECT_EQ(s.FontAdjust, 1);
    EXPECT_EQ(s.MessageLine.Text, " ◆Fontサイズを+1調整します。再起動すると有効になります。");
    ReduceFont(s);
    EXPECT_EQ(s.MessageLine.Text, " ◆Fontサイズを+0調整します。再起動すると有効になります。");
    ReduceFont(s);
    EXPECT_EQ(s.MessageLine.Text, " ◆Fontサイズを-1調整します。再起動すると有効になります。");
}

}  // namespace
}  // namespace kicktab
