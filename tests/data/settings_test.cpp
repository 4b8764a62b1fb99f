// The settings file.
#include "data/settings.h"

#include <gtest/gtest.h>

#include "tests/support/recording.h"
#include "tests/support/temp_folder.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

Settings ReadText(const std::string& text) {
    test::TempFolder dir;
    const auto file = dir.path() / kSettingsFileName;
    EXPECT_TRUE(WriteWholeFile(file, text).Ok());
    Settings s;
    EXPECT_TRUE(ReadSettings(file, s).Ok());
    return s;
}

TEST(ReadSettings, EveryKeyIgnoringLetterCase) {
    const Settings s = ReadText(
        "file=2026KT.KTG\r\nWEB=https://example.com/r\r\nCbox=2\r\nTeam=\x96\x6B\x95\x6C\r\n"
        "Font=11\r\nCATEG=1\r\nRuiDispSW=1\nsw=20\r\n");
    EXPECT_EQ(s.DataFileName, "2026KT.KTG");
    EXPECT_EQ(s.WebAddress, "https://example.com/r");
    EXPECT_EQ(s.LayoutIndex, 2);
    EXPECT_EQ(s.BaseTeam, "北浜");
    EXPECT_EQ(s.FontSize, 11);
    EXPECT_EQ(s.DivisionIndex, 1);
    EXPECT_EQ(s.RunOnPastUnplayed, 1);
    EXPECT_EQ(s.StartView, 20);
}

// A file saved by hand in UTF-8, with or without the byte order mark, reads
// as the code page 932 file the program writes.
TEST(ReadSettings, Utf8FileReadsLikeCodePage932) {
    const std::string lines = "FILE=J1第34節.KTG\r\nTeam=ソレイユ表町\r\n";
    const Settings cp932 = ReadText(
        "FILE=J1\x91\xE6\x33\x34\x90\xDF.KTG\r\n"
        "Team=\x83\x5C\x83\x8C\x83\x43\x83\x86\x95\x5C\x92\xAC\r\n");
    EXPECT_EQ(cp932.DataFileName, "J1第34節.KTG");
    EXPECT_EQ(cp932.BaseTeam, "ソレイユ表町");
    EXPECT_EQ(ReadText(lines), cp932);
    EXPECT_EQ(ReadText("\xEF\xBB\xBF" + lines), cp932);
}

TEST(ReadSettings, OnlySwLeavesEverythingElseAtStartValues) {
    const Settings s = ReadText("SW=20\r\n");
    const Settings start;
    EXPECT_EQ(s.StartView, 20);
    EXPECT_EQ(s.DataFileName, start.DataFileName);
    EXPECT_EQ(s.WebAddress, "");
    EXPECT_EQ(s.BaseTeam, "");
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_EQ(s.LayoutIndex, 0);
    EXPECT_EQ(s.DivisionIndex, 0);
    EXPECT_EQ(s.RunOnPastUnplayed, 0);
}

TEST(ReadSettings, ValuesAreReadSanely) {
    const struct {
        const char* text;
        int32_t Settings::*field;
        int32_t expected;
    } cases[] = {
        {"RuiDispSW=abc", &Settings::RunOnPastUnplayed, 0},  // no number gives 0
        {"SW= 30x", &Settings::StartView, 30},
        {"SW=10\r\nSW=41", &Settings::StartView, 41},  // the last line wins
        {"Font=5", &Settings::FontSize, 6},            // one step below 6 points stays at 6
        {"Font=73", &Settings::FontSize, 72},
        {"Font=72", &Settings::FontSize, 72},
        {"Font=6", &Settings::FontSize, 6},
        {"Categ=3", &Settings::DivisionIndex, 0},  // no fourth division
        {"CBOX=-1", &Settings::LayoutIndex, 0},
        {" SW=20", &Settings::StartView, 10},  // a line must start with its key
        // Runs: out of range is a slip, not the nearest end: the usual count.
        {"Runs=250000", &Settings::SimulationRuns, 250000},
        {"Runs=1", &Settings::SimulationRuns, 1},
        {"Runs=100000000", &Settings::SimulationRuns, 100000000},
        {"Runs=100000001", &Settings::SimulationRuns, 100000},
        {"Runs=99999999999", &Settings::SimulationRuns, 100000},  // saturated, still too many
        {"Runs=0", &Settings::SimulationRuns, 100000},
        {"Runs=-5", &Settings::SimulationRuns, 100000},
        {"Runs=many", &Settings::SimulationRuns, 100000},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadText(c.text).*c.field, c.expected) << c.text;
}

// Each division's key sets its own list; text the zone reader refuses, like
// an empty value, gives the league's defaults whatever was there before.
TEST(ReadSettings, ZonesPerDivision) {
    const Settings s = ReadText("zonesj2= t2 , b4\r\nZonesJ3=T1,T2,B2\r\n");
    EXPECT_TRUE(s.DivisionZones[0].empty());
    EXPECT_EQ(s.DivisionZones[1], (std::vector<Zone>{{ZoneKind::Top, 2}, {ZoneKind::Bottom, 4}}));
    EXPECT_EQ(FormatZones(s.DivisionZones[2]), "T1,T2,B2");
    for (const char* value : {"T1,X3", "T0", "", "T1,T2,T3,T4,T5,T6,T7,T8,T9"}) {
        const Settings bad = ReadText("ZonesJ1=T1\r\nZonesJ1=" + std::string(value) + "\r\n");
        EXPECT_TRUE(bad.DivisionZones[0].empty()) << value;
    }
}

// A file written before the run count and the zones were settings: its
// eight keys read as ever, the new ones keep their defaults.
TEST(ReadSettings, EightKeyFileOfAnOlderVersion) {
    const Settings s = ReadText(
        "FILE=2025KT.KTG\r\nWeb=https://example.com/r\r\nCBOX=1\r\nTeam=Non\r\nFont=10\r\n"
        "Categ=2\r\nRuiDispSW=1\r\nSW=30\r\n");
    Settings expected;
    expected.DataFileName = "2025KT.KTG";
    expected.WebAddress = "https://example.com/r";
    expected.LayoutIndex = 1;
    expected.BaseTeam = "Non";
    expected.FontSize = 10;
    expected.DivisionIndex = 2;
    expected.RunOnPastUnplayed = 1;
    expected.StartView = 30;
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.SimulationRuns, 100000);
    for (const std::vector<Zone>& zones : s.DivisionZones) EXPECT_TRUE(zones.empty());
}

TEST(ReadSettings, TextsAreCutToTheirFields) {
    std::string text = "FILE=";
    text.append(300, 'f').append("\r\nWeb=").append(250, 'w').append("\r\nTeam=A");
    text.append(16, '\x83').append("\r\n");
    const Settings s = ReadText(text);
    EXPECT_EQ(s.DataFileName, std::string(255, 'f'));  // a long line is read whole
    EXPECT_EQ(s.WebAddress, std::string(199, 'w'));
    // Sixteen bytes 0x83 are eight ャ: seven fit beside the A, never half one.
    EXPECT_EQ(s.BaseTeam, "Aャャャャャャャ");
}

TEST(ReadSettings, MissingFileKeepsValuesAndTellsThePath) {
    test::TempFolder dir;
    const auto file = dir.path() / kSettingsFileName;
    test::RecordingMessages messages;
    Settings s;
    s.StartView = 51;
    EXPECT_FALSE(Report(&messages, ReadSettings(file, s)));
    EXPECT_EQ(s.StartView, 51);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "OPEN不可");
    EXPECT_EQ(messages.shown[0].second, file.string());
}

// The eight keys of every version first, then the run count, the zones and
// the results page's template and fetch at start; a first start writes
// empty zone lists (the league's defaults) and an empty template (the
// program's own).
TEST(WriteSettings, LinesInTheirOrderWithCrLfThatReadBack) {
    test::TempFolder dir;
    const auto file = dir.path() / kSettingsFileName;
    Settings s;
    s.DataFileName = std::string(255, 'n');
    s.WebAddress = "https://example.com/";
    s.BaseTeam = "Non";
    s.FontSize = 9 + 2;  // the drawing font plus two steps
    s.StartView = 40;
    ASSERT_TRUE(WriteSettings(file, s).Ok());
    std::string text;
    ASSERT_TRUE(ReadWholeFile(file, text, 1u << 30).Ok());
    EXPECT_EQ(text, "FILE=" + std::string(255, 'n') +
                        "\r\nWeb=https://example.com/\r\nCBOX=0\r\nTeam=Non\r\nFont=11\r\n"
                        "Categ=0\r\nRuiDispSW=0\r\nSW=40\r\nRuns=100000\r\nZonesJ1=\r\n"
                        "ZonesJ2=\r\nZonesJ3=\r\nWebTemplate=\r\nFetchOnStart=0\r\n");
    Settings back;
    ASSERT_TRUE(ReadSettings(file, back).Ok());
    EXPECT_EQ(back, s);
}

// Every key away from its start value comes back as it was written, over
// settings that start elsewhere again.
TEST(WriteSettings, EveryKeyReadsBack) {
    test::TempFolder dir;
    const auto file = dir.path() / kSettingsFileName;
    Settings s;
    s.DataFileName = "2026KT.KTG";
    s.WebAddress = "https://example.com/results";
    s.LayoutIndex = 2;
    s.BaseTeam = "北浜";
    s.FontSize = 14;
    s.DivisionIndex = 1;
    s.RunOnPastUnplayed = 1;
    s.StartView = 61;
    s.SimulationRuns = 2'500'000;
    s.DivisionZones[0] = {{ZoneKind::Top, 1}, {ZoneKind::Top, 4}, {ZoneKind::Bottom, 3}};
    s.DivisionZones[2] = {{ZoneKind::Bottom, 1}};
    // Longer than "Web=" may be: a template is not cut to the address field.
    s.WebTemplate = "http://127.0.0.1:8080/r?y={year}&d={division}&" + std::string(250, 'q');
    s.FetchOnStart = true;
    s.Language = "en";
    ASSERT_TRUE(WriteSettings(file, s).Ok());
    std::string text;
    ASSERT_TRUE(ReadWholeFile(file, text, 1u << 30).Ok());
    EXPECT_TRUE(text.ends_with("FetchOnStart=1\r\nLanguage=en\r\n")) << text;
    Settings back;
    back.SimulationRuns = 7;
    back.DivisionZones[1] = {{ZoneKind::Top, 9}};  // an empty list is written and read too
    ASSERT_TRUE(ReadSettings(file, back).Ok());
    EXPECT_EQ(back, s);
}

TEST(WriteSettings, FailedWriteKeepsTheOldFileAndTellsThePath) {
    test::TempFolder dir;
    const auto file = dir.path() / kSettingsFileName;
    ASSERT_TRUE(WriteWholeFile(file, "SW=20\r\n").Ok());
    test::RecordingMessages messages;
    const WriteFault fault{10, false};
    EXPECT_FALSE(Report(&messages, WriteSettings(file, Settings{}, &fault)));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, "OPEN不可");
    EXPECT_EQ(messages.shown[0].second, file.string());
    std::string text;
    ReadWholeFile(file, text, 1u << 30);
    EXPECT_EQ(text, "SW=20\r\n");
}

TEST(MeasureGridFont, RowHeightIsCellUnitTimesTwoPointTwoCut) {
    test::FixedWidthMeasure measure;
    const struct {
        int unit;
        int32_t rowHeight;
    } cases[] = {{7, 15}, {8, 17}, {10, 22}, {15, 33}, {0, 0}};
    for (const auto& c : cases) {
        measure.unit = c.unit;
        const GridMeasure g = MeasureGridFont(measure, 9);
        EXPECT_EQ(g.CellUnit, c.unit) << c.unit;
        EXPECT_EQ(g.RowHeight, c.rowHeight) << c.unit;
    }
}

}  // namespace
}  // namespace kicktab
