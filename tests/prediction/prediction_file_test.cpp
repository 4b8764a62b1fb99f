/*
 * Tests for saving the table's predictions to a file and loading them back. Each test builds the
 * four-club season, shows its open games with ShowSimuTable and predicts rows through their goal
 * cells. PredictionFileText turns the predicted rows into text, SaveShown writes that text into a
 * folder under a name built from the category, the season and a four-number tuple, and
 * LoadFileShown reads a file back into a grid. Messages go to a RecordingMessages so each test can
 * count and read them.
 */
#include "prediction/prediction_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/cp932.h"
#include "prediction/entry.h"
#include "prediction/prediction_load.h"
#include "tests/prediction/season_builder.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"
#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

// Writes both goal cells and lets SetWinner fill the winner cell from them, so the row counts as
// predicted just as after editing: 1-0 on Bravo-Charlie gives Bravo, and 0-0 gives the draw word.
void Predict(SimuState& s, int row, const char* home, const char* away) {
    s.Grid.SetCell(kSimuColHomeGoals, row, home);
    s.Grid.SetCell(kSimuColAwayGoals, row, away);
    SetWinner(s.Grid, row);
}

// The three cells of one prediction, compared together so that a failing check shows the whole
// row.
struct RowText {
    std::string winner, home, away;
    bool operator==(const RowText&) const = default;
};

RowText RowOf(const SimuState& s, int r) {
    return {s.Grid.Cell(kSimuColWinner, r), s.Grid.Cell(kSimuColHomeGoals, r),
            s.Grid.Cell(kSimuColAwayGoals, r)};
}

std::ostream& operator<<(std::ostream& os, const RowText& t) {
    return os << t.winner << " " << t.home << "-" << t.away;
}

// The expected file text holds the draw word in code page 932, while the grid cells compared
// through RowText hold it as UTF-8.
const std::string kDrawCp932 = Utf8ToCp932("引分け");

// Rows 1 Bravo-Charlie (2/1), 2 Delta-Alpha (2/2), 3 Alpha-Charlie (3/1),
// 4 Bravo-Delta (3/2), predicted H, D, 3-1, D.
SimuState PredictedFourClubTable(const SeasonData& data) {
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    Predict(s, 1, "1", "0");
    Predict(s, 2, "0", "0");
    Predict(s, 3, "3", "1");
    Predict(s, 4, "0", "0");
    return s;
}

// An unpredicted table still yields both header lines. Each predicted row then adds matchday, game
// number, winner, home goals and away goals in row order, so row 2 (Delta-Alpha, 2/2) at 0-0
// becomes 2,2,draw,0,0.
TEST(PredictionFile, TextHasHeaderAndOneLinePerPredictedRow) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    EXPECT_EQ(PredictionFileText(s.Grid, "2026", "J1"), "YYYY=2026\r\nL=J1\r\n");
    Predict(s, 2, "0", "0");
    Predict(s, 3, "3", "1");
    EXPECT_EQ(PredictionFileText(s.Grid, "2026", "J1"),
              "YYYY=2026\r\nL=J1\r\n2,2," + kDrawCp932 + ",0,0\r\n3,1,Alpha,3,1\r\n");
}

// A good save returns 0 and shows no message. The tuple {3, 15, 14, 35} gives J1_2026_0315P35.jsm.
// While the name panel is up, push stays disabled; ConfirmSavedName hides the panel and enables
// push again.
TEST(PredictionFile, SaveWritesTheFileAndShowsItsName) {
    const test::TempFolder temp;  // a fresh folder of this test's own
    const fs::path folder = temp.path();
    SeasonData data = test::FourClubSeason();
    SimuState s = PredictedFourClubTable(data);
    test::RecordingMessages msgs;
    ASSERT_EQ(test::SaveShown(s, data, folder, {3, 15, 14, 35}, &msgs), 0);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(s.SaveNameLabel, "J1_2026_0315P35.jsm");
    // The folder label ends in a path separator, as (folder / "") yields.
    EXPECT_EQ(s.SaveFolderLabel, (folder / "").string());
    EXPECT_TRUE(s.SaveNamePanelVisible);
    EXPECT_FALSE(s.PushEnabled);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(folder / "J1_2026_0315P35.jsm", bytes, 1u << 30).Ok());
    EXPECT_EQ(bytes, PredictionFileText(s.Grid, "2026", "J1"));
    ConfirmSavedName(s);
    EXPECT_FALSE(s.SaveNamePanelVisible);
    EXPECT_TRUE(s.PushEnabled);
}

// Rows scored -3, 2147483647 and 1000 are left out of the file while the 0-0 row is still written,
// and the three bad rows raise only one message.
TEST(PredictionFile, SaveLeavesOutScoresThePushRefusesAndSaysSoOnce) {
    const test::TempFolder temp;  // a fresh folder of this test's own
    const fs::path folder = temp.path();
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    Predict(s, 1, "-3", "0");
    Predict(s, 2, "0", "0");
    Predict(s, 3, "2147483647", "1");
    Predict(s, 4, "1000", "2");
    test::RecordingMessages msgs;
    ASSERT_EQ(test::SaveShown(s, data, folder, {3, 15, 14, 35}, &msgs), 0);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].first, "予想得点が範囲外です");
    EXPECT_EQ(msgs.shown[0].second, "入力エラー");
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(folder / "J1_2026_0315P35.jsm", bytes, 1u << 30).Ok());
    EXPECT_EQ(bytes, "YYYY=2026\r\nL=J1\r\n2,2," + kDrawCp932 + ",0,0\r\n");
}

TEST(PredictionFile, FailedSaveIsReportedAndKeepsTheOldFile) {
    const test::TempFolder temp;  // a fresh folder of this test's own
    const fs::path folder = temp.path();
    SeasonData data = test::FourClubSeason();
    SimuState s = PredictedFourClubTable(data);
    const fs::path target = folder / "J1_2026_0315P35.jsm";
    ASSERT_TRUE(WriteWholeFile(target, "old").Ok());
    // One fault fails after 3 bytes, the other after size_t(-1) bytes with its second field set.
    // In both cases SaveShown returns -1 and shows one message naming the target path, and the
    // file must still read "old": a failed save must not leave a partial file in its place.
    const WriteFault faults[] = {{3, false}, {std::size_t(-1), true}};
    for (const WriteFault& fault : faults) {
        test::RecordingMessages msgs;
        EXPECT_EQ(test::SaveShown(s, data, folder, {3, 15, 14, 35}, &msgs, &fault), -1);
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].first, "予想ファイル　OPEN不可");
        EXPECT_EQ(msgs.shown[0].second, target.string());
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(target, bytes, 1u << 30).Ok());
        EXPECT_EQ(bytes, "old") << "fault after " << fault.failAfterBytes;
    }
}

// The tuple {4, 1, 20, 0} gives J1_2026_0401V0.jsm. That file is then loaded into a season where
// Bravo-Charlie has a result and matchday 3's game numbers are swapped.
TEST(PredictionFile, SavedFileReturnsIntoANewerStateOfTheSeason) {
    const test::TempFolder temp;  // a fresh folder of this test's own
    const fs::path folder = temp.path();
    SeasonData before = test::FourClubSeason();
    SimuState saved = PredictedFourClubTable(before);
    ASSERT_EQ(test::SaveShown(saved, before, folder, {4, 1, 20, 0}, nullptr), 0);

    // Since then Bravo-Charlie was played and matchday 3's games swapped numbers.
    std::vector<test::GameSpec> games = test::FourClubGames();
    // games[2] is Bravo-Charlie (2/1), now 2-2, so its row leaves the table. games[4] and games[5]
    // swap game numbers, so 3/1 becomes Bravo-Delta and 3/2 Alpha-Charlie.
    games[2].HomeGoals = games[2].AwayGoals = 2;
    games[4].GameNo = 2;
    games[5].GameNo = 1;
    SeasonData after = test::MakeSeason(3, {"Alpha", "Bravo", "Charlie", "Delta"}, games);
    SimuState s;
    ShowSimuTable(s, after, "Non", 8);
    // The header row plus three open games.
    ASSERT_EQ(s.Grid.RowCount(), 4);
    ASSERT_EQ(s.Grid.Cell(kSimuColHome, 2), "Bravo");  // 3/1 now
    Predict(s, 1, "2", "0");                           // by hand, before loading

    test::RecordingMessages msgs;
    // File lines are matched by matchday and game number. The file's 2,1 line finds no row now
    // that the game has been played, so it is skipped without a message.
    EXPECT_EQ(test::LoadFileShown(s.Grid, after, folder / "J1_2026_0401V0.jsm", &msgs),
              test::PredictionLoad::Loaded);
    EXPECT_TRUE(msgs.shown.empty());
    const RowText expected[] = {
        {"Delta", "2", "0"},   // hand-made prediction kept over the file's draw
        {"-", "-", "-"},       // 3/1 is Bravo-Delta now: Alpha's win does not fit
        {"引分け", "0", "0"},  // a draw goes to whatever game is 3/2 now
    };
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(RowOf(s, r), expected[r - 1]) << "row " << r;
}

TEST(PredictionFile, RoundTripIntoTheSameStateRestoresEveryRow) {
    const test::TempFolder temp;  // a fresh folder of this test's own
    const fs::path folder = temp.path();
    SeasonData data = test::FourClubSeason();
    SimuState saved = PredictedFourClubTable(data);
    ASSERT_EQ(test::SaveShown(saved, data, folder, {4, 1, 20, 0}, nullptr), 0);
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    EXPECT_EQ(test::LoadFileShown(s.Grid, data, folder / "J1_2026_0401V0.jsm", nullptr),
              test::PredictionLoad::Loaded);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(RowOf(s, r), RowOf(saved, r)) << "row " << r;
}

}  // namespace
}  // namespace kicktab
