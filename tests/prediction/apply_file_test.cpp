/*
 * Loading a prediction file into a season is tested here. A matching file's lines become predicted
 * results and the points, totals and ranks are worked out again. A file for another season and a
 * file that can't be opened each show one message, return a non-zero code and leave the data as it
 * was. Both tests write their files into one shared temporary folder.
 */
#include "prediction/apply_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/file_io.h"
#include "tests/prediction/season_builder.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"
#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

// The test's own folder, fresh for every run of the test binary.
const test::TempFolder& Folder() {
    // A function-local static, so the folder is made once and shared by every test in the binary.
    static const test::TempFolder folder;
    return folder;
}

fs::path WriteFile(const std::string& name, const std::string& text) {
    const fs::path path = Folder().path() / name;
    EXPECT_TRUE(WriteWholeFile(path, text).Ok());
    return path;
}

TEST(ApplyPredictionFile, LoadsAndPushesWithRecomputation) {
    SeasonData data = test::FourClubSeason();
    // Bravo-Delta 2-2 on matchday 3, and a line for a game played already.
    const fs::path path =
        WriteFile("ok.jsm", "YYYY=2026\r\nL=J1\r\n1,1,Bravo,0,3\r\n3,2,Delta,0,1\r\n");
    test::RecordingMessages msgs;
    // A return code of 0 with no message shown means the file was applied.
    EXPECT_EQ(test::ApplyShown(data, path.string(), &msgs), 0);
    EXPECT_TRUE(msgs.shown.empty());
    const TeamRec& delta = test::Club(data, "Delta");
    EXPECT_EQ(delta.Points[3], 3);
    // ResultSource marks where a matchday's result came from: 1 here for the applied line, 0 for
    // Bravo's result from the data.
    EXPECT_EQ(delta.ResultSource[3], 1);
    EXPECT_EQ(delta.CumPoints[3], 4);
    EXPECT_EQ(delta.Rank[0], 1);                        // 4 points against Alpha's 3
    EXPECT_EQ(test::Club(data, "Bravo").Points[1], 0);  // from the data, untouched
    EXPECT_EQ(test::Club(data, "Bravo").ResultSource[1], 0);
}

TEST(ApplyPredictionFile, OtherSeasonAndMissingFileChangeNothing) {
    struct Case {
        std::string path;
        int result;
        const char* message;
    };
    // Each case pairs a path with its return code and the one message it shows: 2 for another
    // season or category, 1 for a file that can't be opened.
    const Case cases[] = {
        {WriteFile("old.jsm", "YYYY=2025\r\nL=J1\r\n3,2,Delta,0,1\r\n").string(), 2,
         "年度（2025）またはカテゴリー（J1）が違います"},
        {(Folder().path() / "no_such.jsm").string(), 1, "DATA-FL  OPEN不可"},
    };
    for (const Case& c : cases) {
        SeasonData data = test::FourClubSeason();
        test::RecordingMessages msgs;
        EXPECT_EQ(test::ApplyShown(data, c.path, &msgs), c.result) << c.path;
        ASSERT_EQ(msgs.shown.size(), 1u) << c.path;
        EXPECT_EQ(msgs.shown[0].first, c.message);
        // Delta's matchday-3 points staying at −1 shows that nothing was applied.
        EXPECT_EQ(test::Club(data, "Delta").Points[3], -1) << c.path;
    }
}

}  // namespace
}  // namespace kicktab
