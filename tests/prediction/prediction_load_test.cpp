/*
 * Tests for reading prediction text into the table. The YYYY= and L= header lines must match the
 * season unless both are absent. Each game line is parsed on its own and applied to the row with
 * the same matchday and game number, and bad lines are skipped without a message.
 */
#include "prediction/prediction_load.h"

#include <gtest/gtest.h>

#include "prediction/simu_table.h"
#include "tests/prediction/season_builder.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

const std::string kDraw = "引分け";

// Rows 1 Bravo-Charlie (2/1), 2 Delta-Alpha (2/2), 3 Alpha-Charlie (3/1), 4 Bravo-Delta (3/2).
struct Fixture {
    // Each case gets a fresh season and table, so no prediction carries over. An untouched row
    // reads "- ---" because each of its three cells holds "-".
    SeasonData data = test::FourClubSeason();
    SimuState s;
    Fixture() { ShowSimuTable(s, data, "Non", 8); }
    std::string Row(int r) const {
        return s.Grid.Cell(kSimuColWinner, r) + " " + s.Grid.Cell(kSimuColHomeGoals, r) + "-" +
               s.Grid.Cell(kSimuColAwayGoals, r);
    }
};

TEST(PredictionLoad, GameLinesAreCheckedOneByOne) {
    struct Case {
        std::string line;
        const char* row2;  // what row 2 (Delta-Alpha, 2/2) shows afterwards
    };
    // Repeated commas collapse into one separator, extra fields are ignored, numbers are read from
    // their leading digits and a trailing CR is dropped. Some lines leave row 2 empty: a winner
    // who plays neither side, fewer than five fields, a score out of range, a value that wraps to
    // 2 in 32 bits (4294967298 is 2^32 + 2), or an over-long line. Even then the load reports
    // Loaded with no message.
    const Case cases[] = {
        {"2,2,Alpha,0,2", "Alpha 0-2"},
        {"2,2," + kDraw + ",1,1", "引分け 1-1"},
        {",,2,,2,,Delta,,4,1,,", "Delta 4-1"},  // runs of commas are one separator
        {"2,2,Delta,4,1,extra,fields,more", "Delta 4-1"},
        {" 2, 2,Delta, 4x, 1", "Delta 4-1"},  // numbers read as atoi reads them
        {"2,2,Alpha,1,5\r", "Alpha 1-5"},
        {"2,2,Bravo,1,0", "- ---"},  // winner plays in neither side
        {"2,2,Alpha,0", "- ---"},    // four fields
        {"2,2", "- ---"},
        {"", "- ---"},
        {"garbage", "- ---"},
        {"2,2,Alpha,1000,0", "- ---"},  // score out of range
        {"2,2,Alpha,-1,0", "- ---"},
        {"2,2,Alpha,0,4294967298", "- ---"},  // would wrap to 2
        {"4294967298,2,Alpha,0,2", "- ---"},
        {"2,2,Alpha,0,2," + std::string(190, 'x'), "- ---"},  // longer than a line may be
    };
    for (const Case& c : cases) {
        Fixture f;
        const std::string text = "YYYY=2026\r\nL=J1\r\n" + c.line;
        test::RecordingMessages msgs;
        EXPECT_EQ(test::LoadTextShown(f.s.Grid, f.data, text, &msgs), test::PredictionLoad::Loaded)
            << c.line;
        EXPECT_TRUE(msgs.shown.empty()) << c.line;
        EXPECT_EQ(f.Row(2), c.row2) << "line [" << c.line << "]";
        for (int r : {1, 3, 4}) EXPECT_EQ(f.Row(r), "- ---") << "line [" << c.line << "] row " << r;
    }
}

TEST(PredictionLoad, HeaderLettersInEitherCaseAndLfLineEnds) {
    Fixture f;
    EXPECT_EQ(test::LoadTextShown(f.s.Grid, f.data, "yyyy=2026\nl=J1\n3,2,Delta,0,3", nullptr),
              test::PredictionLoad::Loaded);
    EXPECT_EQ(f.Row(4), "Delta 0-3");
}

TEST(PredictionLoad, FileOfAnotherSeasonIsRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A differing year or category, or a missing YYYY while L is present, is refused with one
    // message quoting the file's own values, and no game line is applied.
    const Case cases[] = {
        {"YYYY=2025\r\nL=J1\r\n2,2,Alpha,0,2\r\n", "年度（2025）またはカテゴリー（J1）が違います"},
        {"YYYY=2026\r\nL=J2\r\n2,2,Alpha,0,2\r\n", "年度（2026）またはカテゴリー（J2）が違います"},
        {"L=J1\r\n2,2,Alpha,0,2\r\n", "年度（）またはカテゴリー（J1）が違います"},
    };
    for (const Case& c : cases) {
        Fixture f;
        test::RecordingMessages msgs;
        EXPECT_EQ(test::LoadTextShown(f.s.Grid, f.data, c.text, &msgs),
                  test::PredictionLoad::Refused)
            << c.text;
        ASSERT_EQ(msgs.shown.size(), 1u) << c.text;
        EXPECT_EQ(msgs.shown[0].first, c.message);
        EXPECT_EQ(msgs.shown[0].second, "ファイルの誤り");
        EXPECT_EQ(f.Row(2), "- ---") << c.text;
    }
}

// With neither header line present, the season check is skipped and the line is applied.
TEST(PredictionLoad, FileWithoutHeaderIsReadUnchecked) {
    Fixture f;
    EXPECT_EQ(test::LoadTextShown(f.s.Grid, f.data, "3,1,Charlie,0,1\r\n", nullptr),
              test::PredictionLoad::Loaded);
    EXPECT_EQ(f.Row(3), "Charlie 0-1");
}

TEST(PredictionLoad, MissingFileIsReported) {
    Fixture f;
    const std::string path = std::string(KICKTAB_TEST_DATA_DIR) + "/no_such_prediction.jsm";
    test::RecordingMessages msgs;
    EXPECT_EQ(test::LoadFileShown(f.s.Grid, f.data, path, &msgs), test::PredictionLoad::OpenFailed);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].first, "DATA-FL  OPEN不可");
    EXPECT_EQ(msgs.shown[0].second, path);
}

// Row 3 already has a winner, so 3/1 is not applied and its goals stay "-". Game 1/1 was played
// and has no row. Both of these calls return false, while 3/2 fills row 4 and returns true.
TEST(ApplyPredictionLine, StopsAtALaterMatchdayAndSkipsPredictedRows) {
    Fixture f;
    f.s.Grid.SetCell(kSimuColWinner, 3, "Alpha");
    // 3/1 is already predicted: the line finds no other row.
    EXPECT_FALSE(ApplyPredictionLine(f.s.Grid, 3, 1, kDraw, 0, 0));
    EXPECT_EQ(f.Row(3), "Alpha ---");
    EXPECT_FALSE(ApplyPredictionLine(f.s.Grid, 1, 1, kDraw, 0, 0));
    EXPECT_TRUE(ApplyPredictionLine(f.s.Grid, 3, 2, "Bravo", 7, 0));
    EXPECT_EQ(f.Row(4), "Bravo 7-0");
}

}  // namespace
}  // namespace kicktab
