// Prediction files with lines no save produced: each bad line is passed
// over on its own, the good lines around it still apply, and what reaches
// the season data stays within the numbers the standings can add up.
#include <gtest/gtest.h>

#include <string>

#include "data/numbers.h"
#include "data/text_file.h"
#include "prediction/prediction_load.h"
#include "prediction/push.h"
#include "prediction/simu_table.h"
#include "tests/data/season_text.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

using test::Club;
using test::Cp;
using test::Game;

const std::string kDate = "26/03/01(土)";

// Matchday 1 played; matchday 2: A-C (game 1), B-D (game 2); matchday 3:
// D-A (game 1), B-C (game 2).
void ImportSeason(SeasonData& d) {
    const std::string text = Game("2026", "J1", 1, kDate, "A", "1-0", "B") +
                             Game("2026", "J1", 1, kDate, "C", "0-0", "D") +
                             Game("2026", "J1", 2, kDate, "A", "VS", "C") +
                             Game("2026", "J1", 2, kDate, "B", "VS", "D") +
                             Game("2026", "J1", 3, kDate, "D", "VS", "A") +
                             Game("2026", "J1", 3, kDate, "B", "VS", "C");
    ASSERT_TRUE(test::ImportUtf8(d, text));
}

// The row of game n of matchday m.
int RowOf(const GridModel& g, int m, int n) {
    for (int r = 1; r < g.RowCount(); ++r)
        if (ReadNumber(g.Cell(kSimuColMatchdayNo, r)) == m &&
            ReadNumber(g.Cell(kSimuColSeq, r)) == n)
            return r;
    return -1;
}

std::string Prediction(const GridModel& g, int m, int n) {
    const int r = RowOf(g, m, n);
    if (r < 0) return "<no row>";
    return g.Cell(kSimuColWinner, r) + " " + g.Cell(kSimuColHomeGoals, r) + "-" +
           g.Cell(kSimuColAwayGoals, r);
}

TEST(BadPredictions, BadLinesAreSkippedOneByOne) {
    SeasonData d;
    ImportSeason(d);
    SimuState simu;
    ShowSimuTable(simu, d, "Non", 7);
    ASSERT_EQ(simu.Grid.RowCount(), 5);

    const std::string text =
        "YYYY=2026\r\nL=J1\r\n"
        "2,2\r\n"                  // missing fields
        ",,,,,,,,\r\n"             // nothing but separators
        "2,2,B,99999999999,0\r\n"  // eleven digits
        "2,2,B,1000,0\r\n"         // no score has that many goals
        "2,2,B,-1,0\r\n"           // negative goals
        "2,2,B,1,4294967297\r\n"   // beyond 32 bits
        "99999999999,2,B,1,0\r\n"  // a matchday of eleven digits
        "-2147483648,1,A,1,0\r\n"  // the smallest number
        "3,1,\x83,1,0\r\n"         // half a character as the winner
        "3,1,E,1,0\r\n"            // a club that does not play it
        "\xFF\xFE\x01\x83\r\n"     // bytes no code page holds
        + std::string(100000, ',') + "\r\n" + std::string(5000, '7') + "\r\n" +
        "2,1,A,2,0\n"  // good, LF alone
        "3,2," +
        Cp("引分け") + ",1,1";  // good, last line without an end
    test::RecordingMessages m;
    // The file's bytes as the program reads them (TextFileToUtf8).
    EXPECT_EQ(test::LoadTextShown(simu.Grid, d, TextFileToUtf8(text), &m),
              test::PredictionLoad::Loaded);
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(Prediction(simu.Grid, 2, 1), "A 2-0");
    EXPECT_EQ(Prediction(simu.Grid, 2, 2), "- ---");
    EXPECT_EQ(Prediction(simu.Grid, 3, 1), "- ---");
    EXPECT_EQ(Prediction(simu.Grid, 3, 2), "引分け 1-1");

    EXPECT_EQ(test::PushShown(simu.Grid, d, &m), 4);
    EXPECT_TRUE(m.shown.empty());
    EXPECT_EQ(Club(d, "A")->CumPoints[2], 6);
    EXPECT_EQ(Club(d, "A")->CumGoalsFor[2], 3);
    EXPECT_EQ(Club(d, "C")->CumPoints[3], 2);
    EXPECT_EQ(Club(d, "D")->Points[2], -1);
    EXPECT_EQ(CancelPredictions(d), 4);
    EXPECT_EQ(Club(d, "A")->Points[2], -1);
}

TEST(BadPredictions, FileOfAnotherSeasonChangesNothing) {
    SeasonData d;
    ImportSeason(d);
    static const char kZero[] = "YYYY=2026\0x\r\nL=J1\r\n2,1,A,2,0\r\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"other season", "YYYY=2025\r\nL=J1\r\n2,1,A,2,0\r\n"},
        {"other division", "YYYY=2026\r\nL=J2\r\n2,1,A,2,0\r\n"},
        {"season with a zero byte", std::string(kZero, sizeof kZero - 1)},
        {"division longer than a line",
         "YYYY=2026\r\nL=J1" + std::string(300, ' ') + "\r\nL=J2\r\n2,1,A,2,0\r\n"},
    };
    for (const auto& c : cases) {
        SimuState simu;
        ShowSimuTable(simu, d, "Non", 7);
        test::RecordingMessages m;
        EXPECT_EQ(test::LoadTextShown(simu.Grid, d, c.text, &m), test::PredictionLoad::Refused)
            << c.what;
        ASSERT_EQ(m.shown.size(), 1u) << c.what;
        EXPECT_EQ(m.shown[0].second, "ファイルの誤り") << c.what;
        EXPECT_EQ(Prediction(simu.Grid, 2, 1), "- ---") << c.what;
    }
}

TEST(BadPredictions, ScoresTypedOutOfRangeAreNotPushed) {
    SeasonData d;
    ImportSeason(d);
    SimuState simu;
    ShowSimuTable(simu, d, "Non", 7);
    const int r = RowOf(simu.Grid, 2, 1);
    ASSERT_GT(r, 0);
    simu.Grid.SetCell(kSimuColWinner, r, "A");
    simu.Grid.SetCell(kSimuColHomeGoals, r, "2147483647");
    simu.Grid.SetCell(kSimuColAwayGoals, r, "0");
    test::RecordingMessages m;
    EXPECT_EQ(test::PushShown(simu.Grid, d, &m), 0);
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].second, "入力エラー");
    EXPECT_EQ(Club(d, "A")->Points[2], -1);
    EXPECT_EQ(Club(d, "A")->CumGoalsFor[3], 1);
}

}  // namespace
}  // namespace kicktab
