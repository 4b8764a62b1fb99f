// kicktab-table --predictions on tests/fixtures/views/small_season.txt (J1
// 2024, five clubs; matchday 4 open: Charlie - Bravo, Delta - 東京).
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

const std::string kFixture = std::string(KICKTAB_TEST_DATA_DIR) + "/views/small_season.txt";

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ToolRun RunWithPredictions(const std::string& predictionText) {
    // A fresh folder of its own: tests run side by side, and other programs
    // use the temporary folder too.
    const test::TempFolder folder;
    const fs::path jsm = folder.path() / "J1_2024_0401A5.jsm";
    std::ofstream(jsm, std::ios::binary) << predictionText;
    const fs::path out = folder.path() / "out.txt";
    const fs::path err = folder.path() / "err.txt";
    const std::string command = std::string("\"") + KICKTAB_TABLE_EXE + "\" --predictions \"" +
                                jsm.string() + "\" \"" + kFixture + "\" >\"" + out.string() +
                                "\" 2>\"" + err.string() + "\"";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
}

// View 10 rows: rank and name, colour, games, points, goals for, against,
// difference, wins, draws, losses; a TAB after every cell, CR LF per row.
std::string Rows(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        std::string line = row;
        for (char& ch : line)
            if (ch == '|') ch = '\t';
        text += line + "\t\r\n";
    }
    return text;
}

TEST(KicktabTablePredictions, PredictedAwayWinCountsInTheStandings) {
    // Bravo wins 2-0 at Charlie on matchday 4: Bravo 1 + 3 points from three
    // games (1-1, 0-2, 2-0), Charlie 2 points with goals 2 for, 4 against.
    const ToolRun run = RunWithPredictions("YYYY=2024\r\nL=J1\r\n4,1,Bravo,0,2\r\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              Rows({"順.Team|色|Gm数|勝点|得点|失点|差|勝|分|敗", "01 Alpha||3|7|5|1|4|2|1|0",
                    "02 Bravo||3|4|3|3|0|1|1|1", "03 Charlie||3|2|2|4|-2|0|2|1",
                    "04 東京||1|1|1|1|0|0|1|0", "05 Delta||2|1|1|3|-2|0|1|1"}));
}

TEST(KicktabTablePredictions, AnotherSeasonIsRefused) {
    const ToolRun run = RunWithPredictions("YYYY=2025\r\nL=J1\r\n4,1,Bravo,0,2\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("年度（2025）またはカテゴリー（J1）が違います"), std::string::npos)
        << run.err;
}

}  // namespace
}  // namespace kicktab
