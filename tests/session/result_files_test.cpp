// The paste, opening a result file, a change of division, the dated copy,
// and the copy and capture names, as plain routines over MainState.
#include "session/result_files.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "session/copy_capture.h"
#include "session/startup.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using Shown = std::vector<std::pair<std::string, std::string>>;

// Each test gets its own temporary folder and passes Path() to the routines under test, while
// every message box they raise is recorded in messages so a test can check both what was shown and
// what stayed quiet.
struct Program {
    test::TempFolder folder;
    test::RecordingMessages messages;
    MainState s;
    Program() { s.Messages = &messages; }
    std::filesystem::path Path() const { return folder.Program(); }
    // Counts the entries beside the program folder, skipping the "program" folder itself; zero
    // means no file was written outside it.
    int EntriesOutside() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Outside()))
            if (entry.path().filename() != "program") ++n;
        return n;
    }
};

// Two games as the clipboard brings them: full-width digits and dash in the
// score column, an emoji code page 932 cannot hold in the stadium column,
// and no line end after the last line.
const std::u16string kPasted =
    u"2024\tJ1\t第1節第1日\t24/03/"
    u"01(金)\t19:00\tアルファ\t２－１\tベータ\t競技場😀\t10,000\t配信\r\n"
    u"2024\tJ1\t第2節第1日\t24/03/08(金)\t19:00\tベータ\t3-0\tアルファ\t競技場\t9,000\t配信";

// The stored text shows the conversions: ２－１ becomes 2-1, the club names are stored as half-width
// katakana, the emoji that code page 932 cannot hold becomes "?", and no line end is added after
// the last line.
TEST(PasteResultText, FullWidthScoresBecomeNumbersAndTheSeasonFileTakesTheText) {
    Program t;
    EXPECT_EQ(PasteResultText(t.s, t.Path(), kPasted), PasteOutcome::Imported);
    EXPECT_TRUE(t.messages.shown.empty());

    const std::string expected = Utf8ToCp932(
        "2024\tJ1\t第1節第1日\t24/03/01(金)\t19:00\tｱﾙﾌｧ\t2-1\tﾍﾞｰﾀ\t競技場?\t10,000\t配信\r\n"
        "2024\tJ1\t第2節第1日\t24/03/08(金)\t19:00\tﾍﾞｰﾀ\t3-0\tｱﾙﾌｧ\t競技場\t9,000\t配信");
    EXPECT_EQ(ReadBytes(t.Path() / "2024KT.KTG"), expected);
    // A successful import leaves the work file empty and names the season file from the season
    // column plus "KT.KTG".
    EXPECT_EQ(ReadBytes(t.Path() / "KicktabWORK.KTG"), "");
    EXPECT_EQ(t.s.DataFileName, "2024KT.KTG");
    EXPECT_EQ(t.s.BaseTeam, "Non");

    // FindTeam takes the stored half-width name. Index 1 is matchday 1: Alpha won 2-1 at home, so
    // it has 2 for, 1 against and 3 points.
    const int32_t alpha = FindTeam(t.s.Data, "ｱﾙﾌｧ");
    ASSERT_GE(alpha, 0);
    const TeamRec& a = *t.s.Data.TeamL[alpha];
    EXPECT_EQ(a.GoalsFor[1], 2);
    EXPECT_EQ(a.GoalsAgainst[1], 1);
    EXPECT_EQ(a.Points[1], 3);
    // The last line, without line end, is a game too.
    EXPECT_EQ(a.Points[2], 0);
    EXPECT_EQ(a.GoalsAgainst[2], 3);
}

// A season is loaded first so that there is a state (4 teams, base team, file name) to compare
// after the failed paste.
TEST(PasteResultText, AFailedWorkFileWriteChangesNothingElse) {
    Program t;
    WriteBytes(t.Path() / "2024KT.KTG", test::SmallSeasonText());
    t.s.DataFileName = "2024KT.KTG";
    ASSERT_TRUE(ChangeDivision(t.s, t.Path(), 0));
    t.s.BaseTeam = std::string("ベータ");
    WriteBytes(t.Path() / "KicktabWORK.KTG", "old");

    // The write stops after 10 bytes, well before the paste ends. The partial write must not
    // replace "old", and exactly one message names the work file.
    const WriteFault fault{.failAfterBytes = 10};
    EXPECT_EQ(PasteResultText(t.s, t.Path(), kPasted, &fault), PasteOutcome::WorkFileFailed);
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].second, (t.Path() / "KicktabWORK.KTG").string());
    EXPECT_EQ(ReadBytes(t.Path() / "KicktabWORK.KTG"), "old");
    EXPECT_EQ(t.s.Data.TeamL.size(), 4u);
    EXPECT_EQ(t.s.BaseTeam, std::string("ベータ"));
    EXPECT_EQ(t.s.DataFileName, "2024KT.KTG");
}

// The season column of a pasted line becomes part of a file name.
TEST(PasteResultText, AHostileSeasonTextNamesAFileInTheProgramFolder) {
    Program t;
    const std::u16string text =
        u"../../x\tJ1\t第1節第1日\t24/03/01(金)\t19:00\tA\t1-0\tB\t競技場\t1\t配信\r\n";
    EXPECT_EQ(PasteResultText(t.s, t.Path(), text), PasteOutcome::Imported);
    // "..", "/", "..", "/" each become underscores.
    EXPECT_EQ(t.s.DataFileName, "______xKT.KTG");
    EXPECT_TRUE(std::filesystem::is_regular_file(t.Path() / "______xKT.KTG"));
    // Zero entries outside shows the ".." parts did not lead out of the program folder.
    EXPECT_EQ(t.EntriesOutside(), 0);
}

// Any file name of the program folder can be opened, not only a .KTG one. The message line and the
// file label both carry the name.
TEST(OpenResultFile, ImportsAFileOfTheProgramFolderOrReportsItMissing) {
    Program t;
    WriteBytes(t.Path() / "old.txt", test::SmallSeasonText("2023"));
    EXPECT_TRUE(OpenResultFile(t.s, t.Path(), "old.txt"));
    EXPECT_EQ(t.s.Data.Season, "2023");
    EXPECT_EQ(t.s.Data.TeamL.size(), 4u);
    EXPECT_EQ(t.s.MessageLine.Text, "  読込ファイルold.txt");
    EXPECT_EQ(t.s.FileLabel, "old.txt");
    EXPECT_TRUE(t.messages.shown.empty());

    // A failed open reports the name, empties the team list and still keeps the missing name as
    // DataFileName.
    EXPECT_FALSE(OpenResultFile(t.s, t.Path(), "gone.KTG"));
    EXPECT_EQ(t.messages.shown, (Shown{{"INP-OPEN出来ません", "gone.KTG"}}));
    EXPECT_TRUE(t.s.Data.TeamL.empty());
    EXPECT_EQ(t.s.DataFileName, "gone.KTG");
}

// The small season holds only J1 games, so division 1 finds none. It raises the zero-count
// message, empties the teams and resets the base team and its label to "Non". Division 0 reads the
// same file again and gets 4 teams.
TEST(ChangeDivision, ReReadsTheSameFileForTheNewDivision) {
    Program t;
    WriteBytes(t.Path() / "2024KT.KTG", test::SmallSeasonText());
    t.s.DataFileName = "2024KT.KTG";
    t.s.BaseTeam = std::string("ベータ");
    EXPECT_FALSE(ChangeDivision(t.s, t.Path(), 1));
    EXPECT_EQ(t.messages.shown, (Shown{{"登録がゼロ件です。", "GameL->Count"}}));
    EXPECT_TRUE(t.s.Data.TeamL.empty());
    EXPECT_EQ(t.s.BaseTeam, "Non");
    EXPECT_EQ(t.s.BaseTeamLabel, "基準チーム： Non");
    EXPECT_TRUE(ChangeDivision(t.s, t.Path(), 0));
    EXPECT_EQ(t.s.Data.TeamL.size(), 4u);
}

// The dated name is the season, "KT_", the date and ".KTG". The copy is byte for byte and
// overwrites an earlier copy of the same day. The message line gives the full output path.
TEST(SaveDatedCopy, CopiesTheResultFileWholeAndReplacesASameDayCopy) {
    Program t;
    const std::string text = test::SmallSeasonText();
    WriteBytes(t.Path() / "2024KT.KTG", text);
    t.s.DataFileName = "2024KT.KTG";
    t.s.Data.Season = "2024";
    WriteBytes(t.Path() / "2024KT_20260315.KTG", "an older copy of the same day");

    EXPECT_EQ(DatedCopyName("2024", "20260315"), "2024KT_20260315.KTG");
    EXPECT_TRUE(SaveDatedCopy(t.s, t.Path(), "20260315"));
    EXPECT_EQ(ReadBytes(t.Path() / "2024KT_20260315.KTG"), text);
    EXPECT_EQ(t.s.MessageLine.Text,
              "  出力ファイル名： " + (t.Path() / "2024KT_20260315.KTG").string());
    EXPECT_TRUE(t.messages.shown.empty());
}

// First failure: the source file is missing, so the open message carries its full path and no copy
// appears. Second failure: the write stops after 5 bytes, one more message is added (two in all),
// and the earlier "kept" copy is untouched.
TEST(SaveDatedCopy, FailuresAreShownAndLeaveNoPartialFile) {
    Program t;
    t.s.Data.Season = "2024";
    t.s.DataFileName = "missing.KTG";
    EXPECT_FALSE(SaveDatedCopy(t.s, t.Path(), "20260315"));
    EXPECT_EQ(t.messages.shown,
              (Shown{{"INP-OPEN出来ません", (t.Path() / "missing.KTG").string()}}));
    EXPECT_FALSE(std::filesystem::exists(t.Path() / "2024KT_20260315.KTG"));

    WriteBytes(t.Path() / "2024KT.KTG", test::SmallSeasonText());
    WriteBytes(t.Path() / "2024KT_20260315.KTG", "kept");
    t.s.DataFileName = "2024KT.KTG";
    const WriteFault fault{.failAfterBytes = 5};
    EXPECT_FALSE(SaveDatedCopy(t.s, t.Path(), "20260315", &fault));
    EXPECT_EQ(t.messages.shown.size(), 2u);
    EXPECT_EQ(ReadBytes(t.Path() / "2024KT_20260315.KTG"), "kept");
}

// "../y" gives "___y": the "..", "/" each become an underscore, three in all, so the copy stays in
// the program folder.
TEST(SaveDatedCopy, AHostileSeasonStaysInTheProgramFolder) {
    Program t;
    WriteBytes(t.Path() / "2024KT.KTG", "x");
    t.s.DataFileName = "2024KT.KTG";
    t.s.Data.Season = "../y";
    EXPECT_TRUE(SaveDatedCopy(t.s, t.Path(), "20260101"));
    EXPECT_EQ(ReadBytes(t.Path() / "___yKT_20260101.KTG"), "x");
    EXPECT_EQ(t.EntriesOutside(), 0);
}

struct StampCase {
    int year, month, day, hour, minute, second;
    const char* stamp;
    const char* message;
};

class CaptureNames : public testing::TestWithParam<StampCase> {};

// std::tm counts years from 1900 and months from 0, so 2026-03 is stored as 126 and 2. The stamp
// is YYYYMMDD, an underscore and unpadded seconds since midnight (0:00:05 gives _5). The message
// keeps the literal FormYYYYMMDD and ends with the seconds.
TEST_P(CaptureNames, DateAndSecondsSinceMidnight) {
    const StampCase& c = GetParam();
    std::tm when{};
    when.tm_year = c.year - 1900;
    when.tm_mon = c.month - 1;
    when.tm_mday = c.day;
    when.tm_hour = c.hour;
    when.tm_min = c.minute;
    when.tm_sec = c.second;
    EXPECT_EQ(CaptureStamp(when), c.stamp);
    EXPECT_EQ(CaptureMessage(when), c.message);
}

// 14:35:09 is 14*3600 + 35*60 + 9 = 52509; 23:59:59 is 82800 + 3540 + 59 = 86399.
INSTANTIATE_TEST_SUITE_P(Times, CaptureNames,
                         testing::Values(StampCase{2026, 3, 15, 14, 35, 9, "20260315_52509",
                                                   "出力File名   FormYYYYMMDD_52509.JPG"},
                                         StampCase{2026, 1, 2, 0, 0, 5, "20260102_5",
                                                   "出力File名   FormYYYYMMDD_5.JPG"},
                                         StampCase{2025, 12, 31, 23, 59, 59, "20251231_86399",
                                                   "出力File名   FormYYYYMMDD_86399.JPG"}));

// The capture path adds "Form" and a lowercase ".jpg". A failed rename on the second save leaves
// the first file whole and raises one message naming the path.
TEST(SaveCapture, WritesWholeOrKeepsTheEarlierFile) {
    Program t;
    const std::filesystem::path path = CapturePath(t.Path(), "20260315_52509");
    EXPECT_EQ(path, t.Path() / "Form20260315_52509.jpg");
    EXPECT_TRUE(SaveCapture(t.s, path, "first"));
    const WriteFault fault{.failRename = true};
    EXPECT_FALSE(SaveCapture(t.s, path, "second", &fault));
    EXPECT_EQ(ReadBytes(path), "first");
    ASSERT_EQ(t.messages.shown.size(), 1u);
    EXPECT_EQ(t.messages.shown[0].second, path.string());
}

// ActiveGrid counts from 1, so 2 picks Panes[1]. Every cell is followed by a tab and every row
// ends in CR LF. A cell holding a line end is quoted, and an empty cell gives an empty field; the
// result is CP932.
TEST(CopyAllCells, CopiesTheActiveGrid) {
    MainState s;
    s.Panes[1].Grid.SetColCount(2);
    s.Panes[1].Grid.SetRowCount(2);
    s.Panes[1].Grid.SetCell(0, 0, "順.Team");
    s.Panes[1].Grid.SetCell(1, 0, "Gm\n数");
    s.Panes[1].Grid.SetCell(0, 1, "01 A");
    s.ActiveGrid = 2;
    EXPECT_EQ(CopyAllCells(s), Utf8ToCp932("順.Team\t\"Gm\n数\"\t\r\n01 A\t\t\r\n"));
    s.Panes[0].Grid.SetColCount(1);
    s.Panes[0].Grid.SetRowCount(1);
    s.Panes[0].Grid.SetCell(0, 0, "A");
    s.ActiveGrid = 1;
    EXPECT_EQ(CopyAllCells(s), "A\t\r\n");
}

}  // namespace
}  // namespace kicktab
