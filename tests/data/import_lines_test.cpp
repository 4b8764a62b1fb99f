// The line and field passes: line ends, bounds, short and long lines.
#include <gtest/gtest.h>

#include "tests/data/season_text.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

using test::Club;
using test::Cp;
using test::Game;
using test::Line;

const std::string kDate = "26/02/14(土)";

// Each case puts different line ends around the same game line. A CR kept or a byte dropped at the
// end would change the attendance parsed for home club A at matchday 1. The "12,345" text gives
// 12345, so the comma is skipped.
TEST(ImportLines, LineEndsLoseNoByte) {
    // Attendance is the last field, so a lost byte would show in it.
    const std::string bare = "2026\tJ1\t第1節\t" + kDate + "\t19:00\tA\t2-1\tB\tx\t12,345";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"CR LF", bare + "\r\n"},
        {"LF alone", bare + "\n"},
        {"no line end", bare},
        {"LF first", "\n" + bare + "\r\n"},
        {"blank lines around", "\r\n\n" + bare + "\n\r\n"},
    };
    for (const auto& c : cases) {
        SeasonData data;
        ASSERT_TRUE(test::ImportUtf8(data, c.text)) << c.name;
        const TeamRec* a = Club(data, "A");
        ASSERT_NE(a, nullptr) << c.name;
        EXPECT_EQ(a->Attendance[1], 12345) << c.name;
        EXPECT_EQ(data.Season, "2026") << c.name;
    }
}

// Game ends each line with CR LF, so cutting two bytes leaves the second game without a line end.
// A's 1 point at matchday 2 comes from that 2-2 draw, which shows the last line was read whole.
TEST(ImportLines, LastLineWithoutLineEndIsImported) {
    SeasonData data;
    std::string text = Game("2026", "J1", 1, kDate, "A", "1-0", "B") +
                       Game("2026", "J1", 2, kDate, "B", "2-2", "A");
    text.resize(text.size() - 2);  // drop the last CR LF
    ASSERT_TRUE(test::ImportUtf8(data, text));
    EXPECT_EQ(data.GameL.size(), 2u);
    EXPECT_EQ(data.MaxMatchday, 2);
    EXPECT_EQ(Club(data, "A")->Points[2], 1);
}

// Matchdays 0 and 1000, an overflowing number, a negative one, a missing number and an empty field
// are all dropped. Only 3 and 999 are kept, in the order of the text. Points holds one entry per
// index up to MaxMatchday, so there are 1000. A plays only at matchday 3, so the 3 at index 999 is
// that win counted through to the last matchday.
TEST(ImportLines, MatchdayOutsideOneTo999IsNotKept) {
    SeasonData data;
    const std::string text =
        Line({"2026", "J1", "第0節", kDate, "19:00", "A", "1-0", "B"}) +
        Line({"2026", "J1", "第1000節", kDate, "19:00", "A", "1-0", "B"}) +
        Line({"2026", "J1", "第99999999999節", kDate, "19:00", "A", "1-0", "B"}) +
        Line({"2026", "J1", "第-2節", kDate, "19:00", "A", "1-0", "B"}) +
        Line({"2026", "J1", "節", kDate, "19:00", "A", "1-0", "B"}) +
        Line({"2026", "J1", "", kDate, "19:00", "A", "1-0", "B"}) +
        Line({"2026", "J1", "第999節", kDate, "19:00", "C", "0-0", "D"}) +
        Line({"2026", "J1", "第3節", kDate, "19:00", "A", "1-0", "B"});
    ASSERT_TRUE(test::ImportUtf8(data, text));
    ASSERT_EQ(data.GameL.size(), 2u);
    EXPECT_EQ(data.GameL[0].Matchday, 3);
    EXPECT_EQ(data.GameL[1].Matchday, 999);
    EXPECT_EQ(data.MaxMatchday, 999);
    EXPECT_EQ(Club(data, "A")->Points.size(), 1000u);
    EXPECT_EQ(Club(data, "A")->CumPoints[999], 3);
}

// When every line is dropped for its matchday, the import fails with the zero-entries message
// captioned "GameL->Count", and no club table is built.
TEST(ImportLines, OnlyOutOfRangeMatchdaysGiveTheZeroMessage) {
    SeasonData data;
    test::RecordingMessages messages;
    const std::string text = Line({"2026", "J1", "第0節", kDate, "19:00", "A", "1-0", "B"});
    EXPECT_FALSE(test::ImportUtf8(data, text, "J1", &messages));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "登録がゼロ件です。");
    EXPECT_EQ(messages.shown[0].second, "GameL->Count");
    EXPECT_EQ(data.MaxMatchday, 0);
    EXPECT_TRUE(data.TeamL.empty());
}

// LoadText puts the text in place, and ImportResultText is then called for J2, which no line has.
// The tables are emptied, but the played and shown matchdays keep the values set before, and the
// busy cursor, begun once, is ended again.
TEST(ImportLines, NoLineOfTheDivisionLeavesTablesEmpty) {
    SeasonData data;
    test::RecordingMessages messages;
    test::RecordingBusy busy;
    data.LastPlayedMatchday = 7;
    data.ShownMatchday = 7;
    test::LoadText(data, Cp(Game("2026", "J1", 1, kDate, "A", "1-0", "B")));
    EXPECT_FALSE(Report(&messages, ImportResultText(data, "J2", &busy)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "登録がゼロ件です。");
    EXPECT_TRUE(data.GameL.empty());
    EXPECT_TRUE(data.TeamL.empty());
    EXPECT_EQ(data.MaxMatchday, 0);
    EXPECT_EQ(data.LastPlayedMatchday, 7);
    EXPECT_EQ(data.ShownMatchday, 7);
    EXPECT_EQ(data.Season, "2026");  // what the line pass left
    EXPECT_EQ(busy.begun, 1);
    EXPECT_EQ(busy.depth, 0);  // the cursor comes back on this path too
}

// The division must match exactly, including case, so the "j1" and "J1x" lines are left out and
// only E and F become clubs.
TEST(ImportLines, DivisionIsMatchedExactly) {
    SeasonData data;
    const std::string text = Game("2026", "j1", 1, kDate, "A", "1-0", "B") +
                             Game("2026", "J1x", 1, kDate, "C", "1-0", "D") +
                             Game("2026", "J1", 1, kDate, "E", "1-0", "F");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    ASSERT_EQ(data.TeamL.size(), 2u);
    EXPECT_NE(Club(data, "E"), nullptr);
}

// Missing trailing fields are read as empty. The matchday 2 line names no clubs and adds none, and
// in the matchday 3 line A draws 1-1 at home against an empty away club.
TEST(ImportLines, ShortLinesReadMissingFieldsAsEmpty) {
    SeasonData data;
    const std::string text = Line({"2026", "J1", "第1節", kDate, "19:00", "A", "2-1", "B"}) +
                             Line({"2026", "J1", "第2節", "26/02/21"}) +         // no clubs
                             Line({"2026", "J1", "第3節", "", "", "A", "1-1"});  // no away club
    ASSERT_TRUE(test::ImportUtf8(data, text));
    EXPECT_EQ(data.MaxMatchday, 3);
    ASSERT_EQ(data.TeamL.size(), 2u);
    const TeamRec* a = Club(data, "A");
    EXPECT_EQ(a->Attendance[1], 0);  // no attendance field
    EXPECT_EQ(a->Points[1], 3);
    EXPECT_EQ(a->Opponent[3], "");
    EXPECT_EQ(a->HomeAway[3], 'H');
    EXPECT_EQ(a->Points[3], 1);
}

// Thirty extra fields follow the game. The score is still read and the last of the kMaxFields
// slots is filled, so the surplus neither shifts the kept fields nor runs past the slots.
TEST(ImportLines, FieldsBeyondTheTwentiethAreIgnored) {
    SeasonData data;
    std::string text = Game("2026", "J1", 1, kDate, "A", "3-0", "B");
    text.resize(text.size() - 2);
    for (int i = 0; i < 30; ++i) text += "\tmore";
    ASSERT_TRUE(test::ImportUtf8(data, text + "\r\n"));
    EXPECT_EQ(Club(data, "A")->Points[1], 3);
    EXPECT_EQ(data.GameL[0].Field[kMaxFields - 1] != nullptr, true);
}

TEST(ImportLines, LongTextsAreCutAtCharacterBoundaries) {
    SeasonData data;
    // 1 + 2 * 9 bytes: cut to 15 bytes is "Aロングネーム雲" (1 + 14).
    const std::string text = Line({"2026", "J1", "第1節", "26/02/14 long date text(土)",
                                   "19:00 kick-off time", "Aロングネーム雲海台", "1-0", "北浜"});
    ASSERT_TRUE(test::ImportUtf8(data, text));
    const TeamRec* longName = Club(data, "Aロングネーム雲");
    ASSERT_NE(longName, nullptr);
    // The date and kick-off texts keep their first 14 bytes here, all ASCII, so no character is
    // split.
    EXPECT_EQ(longName->GameDate[1], "26/02/14 long ");
    EXPECT_EQ(longName->KickOff[1], "19:00 kick-off");
    // The opponent's text is the club's name as kept, so lookups find it.
    EXPECT_EQ(Club(data, "北浜")->Opponent[1], longName->Name);
    // The rank lookup by the opponent text finds the cut-name club.
    EXPECT_EQ(FindTeamRank(data, Club(data, "北浜")->Opponent[1]), 1);
}

// The footer line after the games does not become the season; the game's season is stored with its
// slash replaced by a period.
TEST(ImportLines, SeasonIsTheGamesSeasonNotTheFooters) {
    SeasonData data;
    const std::string text =
        Game("2016/17", "J1", 1, kDate, "A", "1-0", "B") + "ページトップへ\r\n";
    ASSERT_TRUE(test::ImportUtf8(data, text));
    EXPECT_EQ(data.Season, "2016.17");
}

// The line with only season and division is not kept, and neither are the J2 games. The J1 game of
// the later season is kept, so Season follows the last kept J1 line, while C, E and F never enter
// the table.
TEST(ImportLines, SeasonAndDivisionAreReadAgainWhereTheyChange) {
    SeasonData data;
    const std::string text = Game("2025", "J1", 1, kDate, "A", "1-0", "B") +
                             Game("2025", "J1", 2, kDate, "B", "2-0", "A") +
                             Game("2025", "J2", 1, kDate, "C", "1-0", "D") + Line({"2025", "J1"}) +
                             Game("2026", "J1", 3, kDate, "A", "0-0", "B") +
                             Game("2027", "J2", 1, kDate, "E", "1-0", "F");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    EXPECT_EQ(data.GameL.size(), 3u);
    EXPECT_EQ(data.Season, "2026");  // the last kept line's, not the last line's
    EXPECT_EQ(data.Category, "J1");
    EXPECT_EQ(data.TeamL.size(), 2u);
    EXPECT_EQ(Club(data, "C"), nullptr);
    EXPECT_EQ(Club(data, "A")->Points[3], 1);
}

// Names of equal length that share their first and last eight bytes must stay separate clubs with
// separate results. '0' in HomeAway is what a club shows for a matchday it did not play, as in
// matchday 2 for the first club. The last two names cut to the same 15 bytes, so they make one
// club, with a loss at 3 and a draw at 4.
TEST(ImportLines, LongNamesAlikeAtBothEndsStayApart) {
    SeasonData data;
    // Same length, same first and last eight bytes; cut to 15 bytes they
    // still differ. The last two differ only beyond the cut: one club.
    const std::string text = Game("2026", "J1", 1, kDate, "ABCDEFGH1234WXYZwxyz", "1-0", "B") +
                             Game("2026", "J1", 2, kDate, "ABCDEFGH5678WXYZwxyz", "2-0", "B") +
                             Game("2026", "J1", 3, kDate, "ABCDEFGHIJKLMNOPQ1", "0-1", "B") +
                             Game("2026", "J1", 4, kDate, "ABCDEFGHIJKLMNOPQ2", "3-3", "B");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    ASSERT_EQ(data.TeamL.size(), 4u);
    const TeamRec* first = Club(data, "ABCDEFGH1234WXY");
    const TeamRec* second = Club(data, "ABCDEFGH5678WXY");
    const TeamRec* cut = Club(data, "ABCDEFGHIJKLMNO");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(first->HomeAway[1], 'H');
    EXPECT_EQ(first->HomeAway[2], '0');
    EXPECT_EQ(second->HomeAway[1], '0');
    EXPECT_EQ(second->GoalsFor[2], 2);
    EXPECT_EQ(cut->Points[3], 0);
    EXPECT_EQ(cut->Points[4], 1);
    EXPECT_EQ(Club(data, "B")->Opponent[2], second->Name);
}

// The older game stays in GameL and raises MaxMatchday to 7, which gives Points 8 entries, yet its
// clubs are never added to the table.
TEST(ImportLines, SeasonBelow2000StaysInGameLButWritesNothing) {
    SeasonData data;
    const std::string text = Game("1999", "J1", 7, kDate, "Old", "1-0", "Older") +
                             Game("2026", "J1", 1, kDate, "A", "1-0", "B");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    EXPECT_EQ(data.GameL.size(), 2u);
    EXPECT_EQ(data.MaxMatchday, 7);
    EXPECT_EQ(data.TeamL.size(), 2u);
    EXPECT_EQ(Club(data, "Old"), nullptr);
    EXPECT_EQ(Club(data, "A")->Points.size(), 8u);
}

TEST(ImportLines, DoubleByteSecondByteBackslashSurvives) {
    SeasonData data;
    // ソ and 表 end in 0x5C; the names must arrive whole.
    ASSERT_TRUE(test::ImportUtf8(data, Game("2026", "J1", 1, kDate, "ソレイユ表町", "0-1", "表")));
    EXPECT_NE(Club(data, "ソレイユ表町"), nullptr);
    EXPECT_EQ(Club(data, "表")->Opponent[1], "ソレイユ表町");
}

// Whether TextLen points at the buffer's end, far beyond it or below zero, after the import it
// equals the buffer's size, and the game is read even with no zero byte behind the text.
TEST(ImportLines, BufferWithoutItsZeroByteIsReadSafely) {
    const std::string text = Game("2026", "J1", 1, kDate, "A", "1-0", "B");
    const struct {
        const char* what;
        int32_t textLen;
    } cases[] = {{"TextLen at the end", static_cast<int32_t>(text.size())},
                 {"TextLen beyond the end", 1 << 20},
                 {"negative TextLen", -5}};
    for (const auto& c : cases) {
        SeasonData data;
        data.TextBuf.assign(text.begin(), text.end());  // no zero byte behind it
        data.TextLen = c.textLen;
        ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok()) << c.what;
        EXPECT_EQ(data.TextLen, static_cast<int32_t>(text.size())) << c.what;
        EXPECT_EQ(Club(data, "A")->Points[1], 3) << c.what;
    }
}

// After one import the text is left in its split form, so a second import of the same data finds
// no line, reports once and leaves the club table empty.
TEST(ImportLines, SecondImportOfTheSplitTextFindsNothingAndStaysSafe) {
    SeasonData data;
    test::RecordingMessages messages;
    ASSERT_TRUE(test::ImportUtf8(data, Game("2026", "J1", 1, kDate, "A", "1-0", "B")));
    EXPECT_FALSE(Report(&messages, ImportResultText(data, "J1", nullptr)));
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(data.TeamL.empty());
}

// A missing file is reported with the open message, with the file name as caption, and it clears
// the tables and TextLen left by the earlier import.
TEST(ReadResultFile, MissingFileIsReportedAndTablesStayEmpty) {
    SeasonData data;
    test::ImportUtf8(data, Game("2026", "J1", 1, kDate, "A", "1-0", "B"));
    test::RecordingMessages messages;
    EXPECT_FALSE(Report(&messages, ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "無い.KTG")));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "INP-OPEN出来ません");
    EXPECT_EQ(messages.shown[0].second, "無い.KTG");
    EXPECT_TRUE(data.TeamL.empty());
    EXPECT_TRUE(data.GameL.empty());
    EXPECT_EQ(data.TextLen, 0);
}

// The read fails with a single message instead of following the parent step out of the data
// folder.
TEST(ReadResultFile, NameReachesNoOtherFolder) {
    SeasonData data;
    test::RecordingMessages messages;
    // fixtures/../fixtures/odd_clubs_2026.txt would exist; the name is kept in the folder.
    EXPECT_FALSE(Report(
        &messages, ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "../fixtures/odd_clubs_2026.txt")));
    EXPECT_EQ(messages.shown.size(), 1u);
}

}  // namespace
}  // namespace kicktab
