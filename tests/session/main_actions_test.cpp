// Start-up, the import's last steps, layouts, fitting, start view, font
// steps and the settings at close, as plain routines over MainState.
#include <gtest/gtest.h>

#include "data/cp932.h"
#include "data/import.h"
#include "data/season_files.h"
#include "session/layout.h"
#include "session/startup.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

using test::ReadBytes;
using test::SmallSeasonText;
using test::TempFolder;
using test::WriteBytes;
using test::WriteSettingsLines;
using Shown = std::vector<std::pair<std::string, std::string>>;

struct Started {
    TempFolder folder;
    test::RecordingMessages messages;
    test::FixedWidthMeasure measure;  // "0" is 7 pixels wide
    MainState s;
    Started() {
        s.Messages = &messages;
        s.Measure = &measure;
    }
    std::filesystem::path Program() const { return folder.Program(); }
};

// A first start is no fault: nothing to say, the window's guide follows.
TEST(StartUp, WithoutSettingsOrResultFileStartsEmptyAndQuiet) {
    Started t;
    EXPECT_FALSE(StartUp(t.s, t.Program()));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(t.s.Panes[0].View, ViewId{10});
    EXPECT_EQ(t.s.Panes[1].View, ViewId{0});
    EXPECT_EQ(t.s.ActiveGrid, 1);
    EXPECT_EQ(t.s.LayoutNo, 0);
    EXPECT_EQ(t.s.CellUnit, 7);
    EXPECT_EQ(t.s.Panes[0].Grid.DefaultRowHeight(), 15);
    EXPECT_EQ(t.s.Panes[1].Grid.DefaultRowHeight(), 15);
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(0, 1), "");
    EXPECT_EQ(t.s.MessageLine.Text, " アクティブSG=1  レイアウト番号：0");
}

// A result file the settings name but that has gone is told in the
// message line, not a box; one that is there but cannot be read is a box.
TEST(StartUp, NamedResultFileGoneIsOneLineAndUnreadableIsABox) {
    Started t;
    WriteBytes(t.Program() / "Kicktab.ini", "FILE=2023KT.KTG\r\n");
    EXPECT_FALSE(StartUp(t.s, t.Program()));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_NE(t.s.MessageLine.Text.find((t.Program() / "2023KT.KTG").string()), std::string::npos);

    Started folderNamed;
    WriteBytes(folderNamed.Program() / "Kicktab.ini", "FILE=seasons\r\n");
    std::filesystem::create_directory(folderNamed.Program() / "seasons");
    EXPECT_FALSE(StartUp(folderNamed.s, folderNamed.Program()));
    ASSERT_EQ(folderNamed.messages.shown.size(), 1u);
    EXPECT_EQ(folderNamed.messages.shown[0].first, "INP-OPEN出来ません");
}

struct StartCase {
    const char* name;
    std::vector<std::string_view> settings;
    int view1;
    const char* title;  // grid <1>'s title after the start
};

class StartUpView : public testing::TestWithParam<StartCase> {};

TEST_P(StartUpView, ShowsTheSavedViewInOneGrid) {
    const StartCase& c = GetParam();
    Started t;
    std::string lines;
    for (std::string_view line : c.settings) lines += std::string(line) + "\r\n";
    WriteBytes(t.Program() / "Kicktab.ini", lines);
    WriteBytes(t.Program() / "2024KT.KTG", SmallSeasonText());

    EXPECT_TRUE(StartUp(t.s, t.Program()));
    EXPECT_TRUE(t.messages.shown.empty());
    EXPECT_EQ(t.s.Panes[0].View, ViewId{c.view1});
    EXPECT_EQ(t.s.Panes[1].View, ViewId{0});
    EXPECT_EQ(t.s.Panes[0].Title, c.title);
    // One grid whatever "CBOX=" said.
    EXPECT_EQ(t.s.LayoutIndex, 0);
    EXPECT_EQ(t.s.LayoutNo, 0);
    EXPECT_EQ(t.s.ActiveGrid, 1);
    EXPECT_EQ(t.s.SeasonLabel, "2024年");
    EXPECT_EQ(t.s.MatchdayBoxText, "2");
    EXPECT_EQ(t.s.DataFileName, "2024KT.KTG");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StartUpView,
    testing::Values(
        StartCase{"Standings", {"FILE=2024KT.KTG"}, 10, "最新順位"},
        StartCase{"Matchday", {"FILE=2024KT.KTG", "CBOX=2", "SW=30"}, 30, "対戦結果　第2節"},
        StartCase{"LowerCaseKeys", {"file=2024KT.KTG", "cbox=1", "sw=11"}, 11, "順位推移"},
        // Numbers that name no view: an empty grid <2>'s 0, a
        // number kept for a view never built.
        StartCase{"NoView", {"FILE=2024KT.KTG", "SW=0"}, 10, "最新順位"},
        StartCase{"ReservedView", {"FILE=2024KT.KTG", "SW=52"}, 10, "最新順位"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, StandingsOfTheStartViewAreFilled) {
    Started t;
    WriteSettingsLines(t.Program(), {"FILE=2024KT.KTG"});
    WriteBytes(t.Program() / "2024KT.KTG", SmallSeasonText());
    ASSERT_TRUE(StartUp(t.s, t.Program()));
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(0, 1), "01 アルファ");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(3, 1), "4");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(0, 4), "04 デルタ");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(3, 4), "1");
    // The file label names the result file read at start.
    EXPECT_EQ(t.s.FileLabel, "2024KT.KTG");
}

TEST(StartUp, DivisionWithoutGamesLeavesTheLabelsAlone) {
    Started t;
    WriteSettingsLines(t.Program(), {"FILE=2024KT.KTG", "Categ=1"});
    WriteBytes(t.Program() / "2024KT.KTG", SmallSeasonText());
    // The file was read, so the top bar is coloured all the same.
    EXPECT_TRUE(StartUp(t.s, t.Program()));
    EXPECT_EQ(t.messages.shown, (Shown{{"登録がゼロ件です。", "GameL->Count"}}));
    EXPECT_EQ(t.s.SeasonLabel, "");
    EXPECT_EQ(t.s.MatchdayBoxText, "");
    EXPECT_EQ(t.s.FileLabel, "2024KT.KTG");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(0, 1), "");
}

TEST(WriteSettingsAtClose, WritesEveryLineWithTheFontSteps) {
    Started t;
    t.s.DataFileName = "2024KT.KTG";
    t.s.WebAddress = "https://example.jp/results";
    t.s.LayoutIndex = 2;
    t.s.BaseTeam = "アルファ";
    t.s.GridFontSize = 9;
    t.s.FontAdjust = 2;
    t.s.DivisionIndex = 1;
    t.s.RunOnPastUnplayed = 1;
    t.s.StartView = ViewId{30};
    EXPECT_TRUE(WriteSettingsAtClose(t.s, t.Program()));
    EXPECT_EQ(ReadBytes(t.Program() / "Kicktab.ini"),
              "FILE=2024KT.KTG\r\nWeb=https://example.jp/results\r\nCBOX=2\r\nTeam=" +
                  Utf8ToCp932("アルファ") +
                  "\r\nFont=11\r\nCateg=1\r\nRuiDispSW=1\r\nSW=30\r\nRuns=100000\r\n"
                  "ZonesJ1=\r\nZonesJ2=\r\nZonesJ3=\r\nWebTemplate=\r\nFetchOnStart=0\r\n");
}

// The run count, the zones, the results page's template and the fetch at
// start are the user's until changed: a start and a close write them back
// as they were.
TEST(WriteSettingsAtClose, KeepsTheRunCountTheZonesAndTheWebKeys) {
    Started t;
    WriteSettingsLines(t.Program(),
                       {"Runs=2000000", "ZonesJ2=T1,T2,T6,B4", "ZonesJ3=t1, b2",
                        "webtemplate=http://127.0.0.1/{year}/{division}", "FetchOnStart=1"});
    StartUp(t.s, t.Program());
    EXPECT_EQ(t.s.SimulationRuns, 2000000);
    EXPECT_TRUE(WriteSettingsAtClose(t.s, t.Program()));
    EXPECT_EQ(ReadBytes(t.Program() / "Kicktab.ini"),
              "FILE=\r\nWeb=\r\nCBOX=0\r\nTeam=\r\nFont=9\r\nCateg=0\r\nRuiDispSW=0\r\nSW=10\r\n"
              "Runs=2000000\r\nZonesJ1=\r\nZonesJ2=T1,T2,T6,B4\r\nZonesJ3=T1,B2\r\n"
              "WebTemplate=http://127.0.0.1/{year}/{division}\r\nFetchOnStart=1\r\n");
}

TEST(WriteSettingsAtClose, AfterAStartWithoutFilesCreatesTheFile) {
    Started t;
    StartUp(t.s, t.Program());
    EXPECT_TRUE(WriteSettingsAtClose(t.s, t.Program()));
    EXPECT_EQ(ReadBytes(t.Program() / "Kicktab.ini"),
              "FILE=\r\nWeb=\r\nCBOX=0\r\nTeam=\r\nFont=9\r\nCateg=0\r\nRuiDispSW=0\r\nSW=10\r\n"
              "Runs=100000\r\nZonesJ1=\r\nZonesJ2=\r\nZonesJ3=\r\nWebTemplate=\r\n"
              "FetchOnStart=0\r\n");
}

// A paste: the text goes to the work file and into TextBuf, then the import.
void Paste(Started& t, const std::string& text) {
    ASSERT_TRUE(Report(&t.messages, WriteWorkFile(t.Program(), text)));
    SetResultText(t.s.Data, text);
}

TEST(ImportAndShow, PasteMovesTheWorkFileIntoTheSeasonFile) {
    Started t;
    const std::string text = SmallSeasonText();
    Paste(t, text);
    EXPECT_TRUE(ImportAndShow(t.s, t.Program(), TextSource::Paste));
    EXPECT_EQ(ReadBytes(t.Program() / "2024KT.KTG"), text);
    EXPECT_EQ(ReadBytes(t.Program() / "KicktabWORK.KTG"), "");
    EXPECT_EQ(t.s.DataFileName, "2024KT.KTG");
    EXPECT_EQ(t.s.FileLabel, "2024KT.KTG");
    EXPECT_EQ(t.s.SeasonLabel, "2024年");
    EXPECT_EQ(t.s.Panes[0].Grid.Cell(0, 1), "01 アルファ");
    EXPECT_TRUE(t.messages.shown.empty());
}

TEST(ImportAndShow, PasteWithoutGamesOfTheDivisionKeepsTheWorkFile) {
    Started t;
    t.s.DivisionIndex = 2;  // J3; the text holds J1 only
    const std::string text = SmallSeasonText();
    Paste(t, text);
    EXPECT_FALSE(ImportAndShow(t.s, t.Program(), TextSource::Paste));
    EXPECT_EQ(ReadBytes(t.Program() / "KicktabWORK.KTG"), text);
    EXPECT_FALSE(std::filesystem::exists(t.Program() / "2024KT.KTG"));
    EXPECT_EQ(t.s.DataFileName, "");
}

TEST(ImportAndShow, SeasonTextWithDotsWritesNothingOutsideTheProgramFolder) {
    Started t;
    const std::string text = SmallSeasonText("../../x");
    Paste(t, text);
    EXPECT_TRUE(ImportAndShow(t.s, t.Program(), TextSource::Paste));
    // ".." components and slashes become underscores, byte for byte.
    EXPECT_EQ(t.s.DataFileName, "______xKT.KTG");
    EXPECT_EQ(ReadBytes(t.Program() / "______xKT.KTG"), text);
    int outside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(t.folder.Outside()))
        if (entry.path().filename() != "program") ++outside;
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace kicktab
