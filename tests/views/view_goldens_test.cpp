// Every view of two seasons as kicktab-table prints it, byte for byte
// against the recorded outputs in tests/fixtures/goldens: a change of the
// views' structure must not change a single cell; and every view of the
// table has a golden. The seasons are the real J1 2025 cut after matchday
// 34 and a generated two-stage season; view 113 also before the last two
// matchdays of J1 2025.
//
// When a view is meant to change, run the test binary with
// KICKTAB_UPDATE_GOLDENS=1 to write the new outputs, and read their diff.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "views/view_def.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = KICKTAB_TEST_DATA_DIR;

struct Season {
    const char* golden;  // folder under goldens/
    const char* file;    // under seasons/
    const char* base;    // the base club of view 40
};

const Season kSeasons[] = {
    {"j1_2025_after_34", "j1_2025_after_34.KTG", "鹿島"},
    {"gen_two_stage_7clubs", "gen_two_stage_7clubs.txt", "南湊"},
};

struct Variant {
    const char* name;  // the golden file's name
    ViewId view;
    const char* args = "";  // besides --view; "@" stands for the seasons' folder
};

// Every view at least once. View 110 simulates few runs: its layout and
// numbers are pinned, the simulation itself is tested in tests/outlook.
const Variant kVariants[] = {
    {"view10", ViewId::LatestStandings},
    {"view11", ViewId::RankHistory},
    {"view12", ViewId::CumulativePoints},
    {"view12-rui", ViewId::CumulativePoints, "--rui-disp 1"},
    {"view13", ViewId::CumulativeGoalsFor},
    {"view14", ViewId::CumulativeGoalsAgainst},
    {"view15", ViewId::CumulativeGoalDifference},
    {"view16", ViewId::GoalMarks},
    {"view20", ViewId::WinLossList},
    {"view20-home", ViewId::WinLossList, "--home-only"},
    {"view30", ViewId::MatchdayResults},
    {"view30-md3", ViewId::MatchdayResults, "--matchday 3"},
    {"view40", ViewId::BaseTeamResults},
    {"view41", ViewId::HeadToHead},
    {"view50", ViewId::HomeAwayMarks},
    {"view51", ViewId::HomeAwayGoals},
    {"view60", ViewId::PlayOrderPoints},
    {"view61", ViewId::StreakCounts},
    {"view70", ViewId::GoalCounts},
    {"view90", ViewId::MonthlyRecord},
    {"view100", ViewId::Attendance},
    {"view101", ViewId::AttendanceByOpponent},
    {"view110", ViewId::RankOutlook, "--runs 2000"},
    {"view111", ViewId::ClinchTable},
    {"view112", ViewId::GameOdds},
    {"view112-previous", ViewId::GameOdds, "--previous @/j1-2024.KTG"},
    {"view113", ViewId::ComingConditions},
    {"view120", ViewId::RankChart},
    {"view121", ViewId::PointsChart},
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RunTool(const std::string& args, int* status) {
    const test::TempFolder folder;
    const fs::path out = folder.path() / "out.txt";
    const std::string command =
        std::string("\"") + KICKTAB_TABLE_EXE + "\" " + args + " >\"" + out.string() + "\"";
    const int raw = std::system(command.c_str());
    *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return ReadAll(out);
}

std::string WithSeasonsFolder(std::string args) {
    const std::string seasons = (kFixtures / "seasons").string();
    for (std::size_t at = args.find('@'); at != std::string::npos; at = args.find('@', at))
        args.replace(at, 1, seasons);
    return args;
}

TEST(ViewGoldens, EveryViewOfTwoSeasonsPrintsAsRecorded) {
    const bool update = std::getenv("KICKTAB_UPDATE_GOLDENS") != nullptr;
    for (const Season& season : kSeasons) {
        const fs::path folder = kFixtures / "goldens" / season.golden;
        if (update) fs::create_directories(folder);
        for (const Variant& v : kVariants) {
            SCOPED_TRACE(std::string(season.golden) + " " + v.name);
            int status = 0;
            const std::string printed =
                RunTool("--view " + std::to_string(ViewNumber(v.view)) + " " +
                            WithSeasonsFolder(v.args) + " --base " + season.base + " \"" +
                            (kFixtures / "seasons" / season.file).string() + "\"",
                        &status);
            EXPECT_EQ(status, 0);
            const fs::path golden = folder / (std::string(v.name) + ".txt");
            if (update) std::ofstream(golden, std::ios::binary) << printed;
            ASSERT_TRUE(fs::exists(golden));
            EXPECT_EQ(printed, ReadAll(golden));
        }
    }
}

// View 113 before the last two matchdays of J1 2025, as of matchdays 36
// and 37 of the whole season; the base team's block comes first.
TEST(ViewGoldens, ComingConditionsOfTheLastTwoMatchdaysOfJ1In2025) {
    const bool update = std::getenv("KICKTAB_UPDATE_GOLDENS") != nullptr;
    const fs::path folder = kFixtures / "goldens" / "j1_2025";
    if (update) fs::create_directories(folder);
    const struct {
        const char* name;
        const char* args;
    } runs[] = {
        {"view113-md36.txt", "--matchday 36 --base 広島"},
        {"view113-md37.txt", "--matchday 37 --base 鹿島"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        int status = 0;
        const std::string printed =
            RunTool(std::string("--view 113 ") + run.args + " \"" +
                        (kFixtures / "seasons" / "j1_2025.KTG").string() + "\"",
                    &status);
        EXPECT_EQ(status, 0);
        const fs::path golden = folder / run.name;
        if (update) std::ofstream(golden, std::ios::binary) << printed;
        ASSERT_TRUE(fs::exists(golden));
        EXPECT_EQ(printed, ReadAll(golden));
    }
}

// kicktab-table --lang en: the titles, headers and words of the cells in
// English, the clubs by their shipped English names, dates as the result
// file has them.
TEST(ViewGoldens, EnglishViewsOfJ1After34) {
    const bool update = std::getenv("KICKTAB_UPDATE_GOLDENS") != nullptr;
    const fs::path folder = kFixtures / "goldens" / "j1_2025_after_34_en";
    if (update) fs::create_directories(folder);
    for (const char* view : {"10", "111"}) {
        SCOPED_TRACE(view);
        int status = 0;
        const std::string printed =
            RunTool(std::string("--lang en --view ") + view + " \"" +
                        (kFixtures / "seasons" / "j1_2025_after_34.KTG").string() + "\"",
                    &status);
        EXPECT_EQ(status, 0);
        const fs::path golden = folder / ("view" + std::string(view) + ".txt");
        if (update) std::ofstream(golden, std::ios::binary) << printed;
        ASSERT_TRUE(fs::exists(golden));
        EXPECT_EQ(printed, ReadAll(golden));
    }
}

// A view added to the table without a golden here fails.
TEST(ViewGoldens, EveryViewOfTheTableHasOne) {
    std::set<ViewId> table, recorded;
    for (const ViewDef& v : AllViews()) table.insert(v.Id);
    for (const Variant& v : kVariants) recorded.insert(v.view);
    EXPECT_EQ(recorded, table);
}

}  // namespace
}  // namespace kicktab
