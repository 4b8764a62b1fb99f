// Every view of two seasons as kicktab-table prints it, byte for byte
// against the recorded outputs in tests/fixtures/goldens: a change of the
// views' structure must not change a single cell. The seasons are the real
// J1 2025 cut after matchday 34 and a generated two-stage season.
//
// When a view is meant to change, run the test binary with
// KICKTAB_UPDATE_GOLDENS=1 to write the new outputs, and read their diff.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"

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
    const char* args;
};

const Variant kVariants[] = {
    {"view10", "--view 10"},   {"view11", "--view 11"},
    {"view12", "--view 12"},   {"view12-rui", "--view 12 --rui-disp 1"},
    {"view13", "--view 13"},   {"view14", "--view 14"},
    {"view15", "--view 15"},   {"view16", "--view 16"},
    {"view20", "--view 20"},   {"view20-home", "--view 20 --home-only"},
    {"view30", "--view 30"},   {"view30-md3", "--view 30 --matchday 3"},
    {"view40", "--view 40"},   {"view41", "--view 41"},
    {"view50", "--view 50"},   {"view51", "--view 51"},
    {"view60", "--view 60"},   {"view61", "--view 61"},
    {"view70", "--view 70"},   {"view90", "--view 90"},
    {"view100", "--view 100"}, {"view101", "--view 101"},
    {"view111", "--view 111"}, {"view120", "--view 120"},
    {"view121", "--view 121"},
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

TEST(ViewGoldens, EveryViewOfTwoSeasonsPrintsAsRecorded) {
    const bool update = std::getenv("KICKTAB_UPDATE_GOLDENS") != nullptr;
    for (const Season& season : kSeasons) {
        const fs::path folder = kFixtures / "goldens" / season.golden;
        if (update) fs::create_directories(folder);
        for (const Variant& v : kVariants) {
            SCOPED_TRACE(std::string(season.golden) + " " + v.name);
            int status = 0;
            const std::string printed =
                RunTool(std::string(v.args) + " --base " + season.base + " \"" +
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

}  // namespace
}  // namespace kicktab
