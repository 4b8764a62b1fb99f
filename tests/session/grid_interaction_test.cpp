// Clicks, double clicks, line marks and their clearing on the grids, as
// plain routines over MainState, on the four-club season of the fixture.
#include "session/grid_interaction.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "session/layout.h"
#include "session/shown_analysis.h"
#include "session/startup.h"
#include "session/view_commands.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

// The small season imported and shown in view 10 of grid <1>; standings
// after matchday 2: 01 アルファ, 02 ベータ, 03 ガンマ, 04 デルタ.
struct Shown {
    test::TempFolder folder;
    test::RecordingMessages messages;
    test::FixedWidthMeasure measure;
    MainState s;
    explicit Shown(const std::string& seasonFile = test::SmallSeasonText()) {
        s.Messages = &messages;
        s.Measure = &measure;
        test::WriteSettingsLines(folder.Program(), {"FILE=2024KT.KTG"});
        test::WriteBytes(folder.Program() / "2024KT.KTG", seasonFile);
        StartUp(s, folder.Program());
    }
    // Two grids side by side, grid <1> showing view1 and grid <2> view2.
    // Grid <2> is active, as the new layout made it.
    void TwoGrids(int view1, int view2) {
        s.LayoutIndex = kLayoutSideBySide;
        ApplyLayoutState(s);
        ShowViewIn(s, 1, ViewId{view1});
        ShowViewIn(s, 2, ViewId{view2});
    }
};

struct CaptionCase {
    int view;
    int row;
    const char* caption;
};

class LineColorCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(LineColorCaptions, NameTheRowOrRefuse) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(LineColorCaption(ViewId{c.view}, c.row), c.caption) << "view " << c.view;
}

INSTANTIATE_TEST_SUITE_P(Views, LineColorCaptions,
                         testing::Values(CaptionCase{10, 5, "5行に色を付ける"},
                                         CaptionCase{41, 12, "12行に色を付ける"},
                                         CaptionCase{20, 3, "***"}, CaptionCase{30, 1, "***"},
                                         CaptionCase{40, 2, "***"}));

TEST(GridClick, ActivatesTheGridAndShowsTheMatchdayBoxOnlyForView30) {
    Shown t;
    t.TwoGrids(30, 11);

    EXPECT_EQ(GridClick(t.s, 2, 4), "4行に色を付ける");
    EXPECT_EQ(t.s.ActiveGrid, 2);
    EXPECT_FALSE(t.s.MatchdayBoxVisible);
    EXPECT_EQ(t.s.Panes[1].HeaderColour, ActiveHeaderColour);
    EXPECT_EQ(t.s.Panes[0].HeaderColour, clBtnFace);

    EXPECT_EQ(GridClick(t.s, 1, 2), "***");
    EXPECT_EQ(t.s.ActiveGrid, 1);
    EXPECT_TRUE(t.s.MatchdayBoxVisible);
}

TEST(GridFixedCellClick, LeavesTheMatchdayBoxAlone) {
    Shown t;
    t.TwoGrids(30, 10);
    t.s.MatchdayBoxVisible = true;
    EXPECT_EQ(GridFixedCellClick(t.s, 2, 3), "3行に色を付ける");
    EXPECT_EQ(t.s.ActiveGrid, 2);
    EXPECT_TRUE(t.s.MatchdayBoxVisible);
}

TEST(GridDblClick, RowOfView10ChoosesItsClub) {
    Shown t;
    ASSERT_EQ(t.s.Panes[0].Grid.Cell(0, 2), "02 ベータ");
    EXPECT_TRUE(GridDblClick(t.s, 1, 2));
    EXPECT_EQ(t.s.BaseTeam, std::string("ベータ"));
    EXPECT_EQ(t.s.BaseTeamLabel, "基準チーム： ベータ");
    EXPECT_EQ(t.s.MessageLine.Text, " 10 2行目　基準チーム　選択完了");
    EXPECT_EQ(t.s.MessageLine.FontColour, clBlue);
    EXPECT_EQ(t.s.MessageLine.FontSize, 10);
}

// The club comes from the row, not from its text: a UTF-8 file's name that
// code page 932 cannot hold, with a blank in it, is chosen whole, whatever
// the cell shows.
TEST(GridDblClick, ChoosesTheClubOfTheRowNotOfItsText) {
    std::string season = Cp932ToUtf8(test::SmallSeasonText());
    for (std::size_t at; (at = season.find("ベータ")) != std::string::npos;)
        season.replace(at, std::string("ベータ").size(), "서울 FC");
    Shown t(season);
    ASSERT_EQ(t.s.Panes[0].Grid.Cell(0, 2), "02 서울 FC");
    t.s.Panes[0].Grid.SetCell(0, 2, "02 ガンマ");
    EXPECT_TRUE(GridDblClick(t.s, 1, 2));
    EXPECT_EQ(t.s.BaseTeam, "서울 FC");
    EXPECT_EQ(t.s.BaseTeamLabel, "基準チーム： 서울 FC");
    ChooseView(t.s, ViewId{40});
    EXPECT_EQ(t.s.Panes[0].BaseRow, 2);
}

TEST(GridDblClick, NothingInViews20And30OrOnRowsWithoutAClub) {
    for (int view : {20, 30}) {
        Shown t;
        t.s.BaseTeam = std::string("ガンマ");
        ChooseView(t.s, ViewId{view});
        const std::string label = t.s.BaseTeamLabel;
        EXPECT_FALSE(GridDblClick(t.s, 1, 2)) << view;
        EXPECT_EQ(t.s.BaseTeam, std::string("ガンマ")) << view;
        EXPECT_EQ(t.s.BaseTeamLabel, label) << view;
    }
    Shown t;
    t.s.BaseTeam = "Non";
    EXPECT_FALSE(GridDblClick(t.s, 1, 0));  // the header "順.Team"
    EXPECT_FALSE(GridDblClick(t.s, 1, 9));  // below the last club
    EXPECT_EQ(t.s.BaseTeam, "Non");
}

TEST(GridDblClick, ReadsTheClickedGridNotTheOther) {
    Shown t;
    t.TwoGrids(20, 10);
    EXPECT_TRUE(GridDblClick(t.s, 2, 4));
    EXPECT_EQ(t.s.BaseTeam, std::string("デルタ"));
    EXPECT_EQ(t.s.MessageLine.Text, " 10 4行目　基準チーム　選択完了");
}

TEST(GridDblClick, View40IsRebuiltForTheNewClub) {
    Shown t;
    ChooseView(t.s, ViewId{40});
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(4, 3), "");  // no base team yet
    EXPECT_TRUE(GridDblClick(t.s, 1, 3));         // 03 ガンマ
    EXPECT_EQ(t.s.BaseTeam, std::string("ガンマ"));
    EXPECT_EQ(t.s.Panes[0].BaseRow, 3);
    // ガンマ: 0-0 at home to デルタ, then 1-1 away at アルファ.
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(4, 3), "△ 1");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(5, 3), "\n△ 2");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(4, 4), "△ 0-0");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(5, 1), "△ 1-1");
}

TEST(GridDblClick, ChartsAndAnalysisViewsInTheOtherGridFollowTheNewClub) {
    Shown t;
    t.TwoGrids(120, 10);
    ASSERT_TRUE(t.s.Panes[0].Chart.has_value());
    EXPECT_EQ(t.s.Panes[0].Chart->BaseClub, -1);
    EXPECT_TRUE(GridDblClick(t.s, 2, 3));  // 03 ガンマ in the standings of grid <2>
    ASSERT_TRUE(t.s.Panes[0].Chart.has_value());
    ASSERT_GE(t.s.Panes[0].Chart->BaseClub, 0);
    EXPECT_EQ(t.s.Panes[0].Chart->Clubs[t.s.Panes[0].Chart->BaseClub].Name, "ガンマ");
    EXPECT_EQ(t.s.ActiveGrid, 2);  // the grid clicked stays the active one
    // The message line tells the pick, not the chart's legend; the matchday
    // box is the standings' (none), not the chart's.
    EXPECT_EQ(t.s.MessageLine.Text, " 10 3行目　基準チーム　選択完了");
    EXPECT_FALSE(t.s.MatchdayBoxVisible);

    t.s.ActiveGrid = 1;
    ChooseView(t.s, ViewId::ClinchTable);
    CompleteAnalysis(t.s);
    EXPECT_TRUE(GridDblClick(t.s, 2, 1));  // 01 アルファ
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(0, t.s.Panes[0].BaseRow).substr(3), "アルファ");
    EXPECT_FALSE(t.s.Panes[0].Grid.Cell(7, 1).empty()) << "the answer stays for the same season";
}

// A click on the rank chart picks a club, a second click on it or one on
// no club clears it; the pick outlives the chart built again and new
// results of the season, not another season.
TEST(ClickChartClub, PicksAndClearsAndLastsForTheSeason) {
    Shown t;
    t.TwoGrids(120, 10);
    auto chart = [&]() -> const ChartData& { return *t.s.Panes[0].Chart; };
    auto indexOf = [&](const std::string& club) {
        for (std::size_t i = 0; i < chart().Clubs.size(); ++i)
            if (chart().Clubs[i].Club == club) return static_cast<int32_t>(i);
        return int32_t{-1};
    };
    const int32_t gamma = indexOf("ガンマ");
    ASSERT_GE(gamma, 0);
    EXPECT_EQ(chart().Highlighted, -1);
    EXPECT_FALSE(ClickChartClub(t.s, 1, -1));
    EXPECT_FALSE(ClickChartClub(t.s, 2, 0));  // grid <2> shows no chart

    EXPECT_TRUE(ClickChartClub(t.s, 1, gamma));
    EXPECT_EQ(chart().Highlighted, gamma);
    EXPECT_TRUE(ClickChartClub(t.s, 1, gamma));
    EXPECT_EQ(chart().Highlighted, -1);
    EXPECT_TRUE(ClickChartClub(t.s, 1, gamma));
    EXPECT_TRUE(ClickChartClub(t.s, 1, -1));
    EXPECT_EQ(chart().Highlighted, -1);

    EXPECT_TRUE(ClickChartClub(t.s, 1, gamma));
    EXPECT_TRUE(GridDblClick(t.s, 2, 1));  // a new base team builds the chart again
    EXPECT_EQ(chart().Highlighted, indexOf("ガンマ"));
    ASSERT_TRUE(ReadResultFile(t.s, t.folder.Program()));
    ASSERT_TRUE(ImportAndShow(t.s, t.folder.Program(), TextSource::ResultFile));
    EXPECT_EQ(chart().Highlighted, indexOf("ガンマ"));

    test::WriteBytes(t.folder.Program() / "2024KT.KTG", test::SmallSeasonText("2025"));
    ASSERT_TRUE(ReadResultFile(t.s, t.folder.Program()));
    ASSERT_TRUE(ImportAndShow(t.s, t.folder.Program(), TextSource::ResultFile));
    ASSERT_GE(indexOf("ガンマ"), 0);
    EXPECT_EQ(chart().Highlighted, -1);
    EXPECT_TRUE(t.s.Panes[0].ChartHighlight.empty());
}

TEST(MarkLine, MarksTheRowOfTheGivenGridUnlessRefused) {
    Shown t;
    EXPECT_FALSE(MarkLine(t.s, 1, "***", 2));
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(1, 2), "");
    EXPECT_TRUE(MarkLine(t.s, 1, "2行に色を付ける", 2));
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(1, 2), "1");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(1, 3), "");
    EXPECT_FALSE(MarkLine(t.s, 1, "9行に色を付ける", 9));
    EXPECT_EQ(t.s.Panes[0].Grid.RowCount(), 5);

    // Grid <2> shown again last while grid <1> stays active: the mark still
    // goes to the grid the caller names, never to the one refilled last.
    t.TwoGrids(10, 10);
    t.s.ActiveGrid = 1;
    Redisplay(t.s);
    EXPECT_TRUE(MarkLine(t.s, 1, "3行に色を付ける", 3));
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(1, 3), "1");
    EXPECT_EQ(t.s.Panes[1].Grid.Cell(1, 3), "");
    EXPECT_TRUE(MarkLine(t.s, 2, "4行に色を付ける", 4));
    EXPECT_EQ(t.s.Panes[1].Grid.Cell(1, 4), "1");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(1, 4), "");
}

TEST(ClearLineMarks, EmptiesColumn1OfTheActiveGridExceptInView30) {
    Shown t;
    t.TwoGrids(30, 10);
    t.s.Panes[0].Grid.SetCell(1, 2, "x");
    t.s.Panes[1].Grid.SetCell(1, 1, "1");
    t.s.Panes[1].Grid.SetCell(1, 4, "1");

    t.s.ActiveGrid = 1;
    ClearLineMarks(t.s);
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(1, 2), "x");

    t.s.ActiveGrid = 2;
    ClearLineMarks(t.s);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(t.s.Panes[1].Grid.Cell(1, r), "") << r;
    EXPECT_EQ(t.s.Panes[1].Grid.RowCount(), 5);
}

}  // namespace
}  // namespace kicktab
