// A settings file edited by hand or damaged: absurd numbers give values the
// program can use, and a start with them shows nothing rather than failing.
#include <gtest/gtest.h>

#include <string>

#include "data/file_io.h"
#include "data/settings.h"
#include "session/startup.h"
#include "tests/data/season_text.h"
#include "tests/support/recording.h"
#include "tests/support/temp_folder.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

// Writes text as the settings file in a folder of its own, reads it into default Settings and
// requires the read to succeed with no message, so each case sees only its own text.
Settings ReadText(const std::string& text) {
    test::TempFolder dir;
    const auto path = dir.path() / kSettingsFileName;
    EXPECT_TRUE(WriteWholeFile(path, text).Ok());
    Settings s;
    test::RecordingMessages m;
    EXPECT_TRUE(Report(&m, ReadSettings(path, s)));
    EXPECT_TRUE(m.shown.empty());
    return s;
}

TEST(BadSettings, FontSizeOutsideSixToSeventyTwoIsHeldAtTheNearestSize) {
    const struct {
        const char* line;
        int32_t size;
    } cases[] = {
        {"Font=0", 6},   {"Font=10000", 72},      {"Font=-7", 6},     {"Font=5", 6},
        {"Font=73", 72}, {"Font=6", 6},           {"Font=72", 72},    {"Font=", 9},
        {"Font=abc", 9}, {"Font=4294967302", 72}, {"font= 12pt", 12}, {"Font=-", 9},
    };
    // A CRLF is appended so each line ends as a saved file's would.
    for (const auto& c : cases)
        EXPECT_EQ(ReadText(std::string(c.line) + "\r\n").FontSize, c.size) << c.line;
}

// Out-of-range indexes give 0, including 4294967298, which would be 2 if wrapped to 32 bits.
TEST(BadSettings, BoxIndexesOutsideTheBoxesGiveTheFirstEntry) {
    const struct {
        const char* text;
        int32_t layout;
        int32_t division;
    } cases[] = {
        {"CBOX=-7\r\nCateg=-7\r\n", 0, 0},
        {"CBOX=3\r\nCateg=12345\r\n", 0, 0},
        {"CBOX=99999999999\r\nCateg=4294967298\r\n", 0, 0},
        {"CBOX=2\r\nCateg=1\r\n", 2, 1},
    };
    for (const auto& c : cases) {
        const Settings s = ReadText(c.text);
        EXPECT_EQ(s.LayoutIndex, c.layout) << c.text;
        EXPECT_EQ(s.DivisionIndex, c.division) << c.text;
    }
}

TEST(BadSettings, LongAndBrokenTextsAreCutToTheirFields) {
    // 0x83 0x5C is ソ: its second byte is a backslash, never cut apart.
    std::string sonyo;
    for (int i = 0; i < 200; ++i) sonyo += "\x83\x5C";
    // Nine bytes: the zero byte sits between "SW=" and the number.
    const std::string zeroInNumber("SW=\0 20\r\n", 9);
    const Settings s =
        ReadText("FILE=" + sonyo + "\r\nWeb=" + std::string(100000, 'w') + "\nTeam=" + sonyo +
                 "\r\n" + zeroInNumber + std::string(512u << 10, '=') + "\r\n");
    std::string so127;
    for (int i = 0; i < 127; ++i) so127 += "ソ";
    EXPECT_EQ(s.DataFileName, so127);  // 254 of 255 bytes: never half a character
    // The ASCII address keeps 199 bytes.
    EXPECT_EQ(s.WebAddress, std::string(199, 'w'));
    // The base team keeps seven two-byte characters, 14 bytes.
    EXPECT_EQ(s.BaseTeam, "ソソソソソソソ");
    EXPECT_EQ(s.StartView, 0);  // the zero byte ends the line before the number
}

TEST(BadSettings, StartWithAbsurdSettingsShowsNothingAndGoesOn) {
    test::TempFolder dir;
    ASSERT_TRUE(
        WriteWholeFile(dir.path() / kSettingsFileName,
                       "FILE=2026KT.KTG\r\nFont=10000\r\nSW=12345\r\nCBOX=-7\r\nCateg=-7\r\n"
                       "Team=\x83\r\n")
            .Ok());
    ASSERT_TRUE(
        WriteWholeFile(dir.path() / "2026KT.KTG",
                       test::Cp(test::Game("2026", "J1", 1, "26/03/01(土)", "A", "2-1", "B")))
            .Ok());
    MainState s;
    test::RecordingMessages messages;
    test::FixedWidthMeasure measure;
    s.Messages = &messages;
    s.Measure = &measure;
    ASSERT_TRUE(StartUp(s, dir.path()));
    // Font=10000 is held at 72, and the cell unit still comes from the measure.
    EXPECT_EQ(s.GridFontSize, 72);
    EXPECT_EQ(s.CellUnit, measure.unit);
    EXPECT_EQ(s.DivisionIndex, 0);
    EXPECT_EQ(s.Panes[0].View, ViewId{10});  // no such view: the latest standings
    EXPECT_EQ(s.Data.TeamL.size(), 2u);
    EXPECT_TRUE(messages.shown.empty());
    // Row 1 of the standings begins with A in first place, after A's 2-1 win.
    EXPECT_EQ(s.Panes[0].Grid.Cell(0, 1), "01 A");

    // Close writes a file the next start reads back to the same values.
    ASSERT_TRUE(WriteSettingsAtClose(s, dir.path()));
    // The second start has no measure set, and the settings it reads back must give the same view
    // and font size.
    MainState next;
    next.Messages = &messages;
    ASSERT_TRUE(StartUp(next, dir.path()));
    EXPECT_EQ(next.Panes[0].View, ViewId{10});
    EXPECT_EQ(next.GridFontSize, 72);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(BadSettings, MissingFileKeepsTheStartValuesAfterAMessage) {
    test::TempFolder dir;
    Settings s;
    s.StartView = 20;
    test::RecordingMessages m;
    // A missing file is reported with a message, and the values set before the read stay as they
    // were.
    EXPECT_FALSE(Report(&m, ReadSettings(dir.path() / kSettingsFileName, s)));
    EXPECT_EQ(s.StartView, 20);
    EXPECT_EQ(s.FontSize, kDesignedFontSize);
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].first, "OPEN不可");
}

}  // namespace
}  // namespace kicktab
