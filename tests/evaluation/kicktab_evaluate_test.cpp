// kicktab-evaluate on two small seasons cut from real ones: J3 2021 whole
// and the first ten matchdays of J3 2022, which has 2021 as its prior. The
// tool must print what the evaluation computes, and refuse bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "tools/dated_seasons.h"
#include "tools/model_evaluation.h"

namespace kicktab {
namespace {

const std::string kFixtures = std::string(KICKTAB_TEST_DATA_DIR) + "/evaluation/";
const std::string kSeasons =
    "\"" + kFixtures + "j3-2021.KTG\" \"" + kFixtures + "j3-2022-to-10.KTG\"";

struct ToolRun {
    int Status;
    std::string Out;
    std::string Err;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ToolRun RunTool(const std::string& args, const test::TempFolder& folder) {
    const std::string out = (folder.path() / "out.txt").string();
    const std::string err = (folder.path() / "err.txt").string();
    const std::string command = std::string("\"") + KICKTAB_EVALUATE_EXE + "\" " + args + " >\"" +
                                out + "\" 2>\"" + err + "\"";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
}

// The line of the table that starts with name.
std::string Row(const std::string& out, const std::string& name) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name, 0) == 0) return line;
    return {};
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

TEST(KicktabEvaluate, PrintsTheScoresOfTwoSmallSeasons) {
    const test::TempFolder folder;
    const std::string png = (folder.path() / "reliability.png").string();
#ifdef KICKTAB_EVALUATE_DRAWS
    const ToolRun run = RunTool(kSeasons + " --png \"" + png + "\"", folder);
#else
    const ToolRun run = RunTool(kSeasons, folder);  // a build without Qt draws nothing
#endif
    ASSERT_EQ(run.Status, 0) << run.Err;

    // What the evaluation gives for 2022 with 2021 before it.
    std::vector<DatedSeason> seasons;
    ASSERT_TRUE(ReadDatedSeasons(kFixtures + "j3-2021.KTG", seasons).Ok());
    ASSERT_TRUE(ReadDatedSeasons(kFixtures + "j3-2022-to-10.KTG", seasons).Ok());
    SeasonScores expected;
    for (const GameRecord& g : EvaluateSeason({&seasons[1], {{&seasons[0], {}}}}, {}, true))
        expected.Add(g);
    const auto& model = expected.Sums[kModel];
    ASSERT_EQ(model[0].Games + model[1].Games, 90);

    const std::string row = Row(run.Out, "2022 J3 ");
    ASSERT_FALSE(row.empty()) << run.Out;
    for (int32_t part = 0; part < 2; ++part)
        for (int32_t f = 0; f < kForecasters; ++f) {
            const ScoreSum& s = expected.Sums[f][part];
            EXPECT_NE(row.find(Fixed(s.MeanRps())), std::string::npos) << f << " " << row;
            EXPECT_NE(row.find(Fixed(s.MeanLogLoss())), std::string::npos) << f << " " << row;
        }
    // The season without one before it is shown apart from the totals with a prior.
    EXPECT_FALSE(Row(run.Out, "2021 J3 (no prior)").empty());
    EXPECT_EQ(Row(run.Out, "with prior").substr(18), row.substr(18));
    EXPECT_FALSE(Row(run.Out, "0.3-0.4").empty());  // a reliability bin
#ifdef KICKTAB_EVALUATE_DRAWS
    EXPECT_EQ(ReadAll(png).substr(0, 8), "\x89PNG\r\n\x1a\n");
#endif
}

TEST(KicktabEvaluate, RefusesBadInput) {
    const test::TempFolder folder;
    EXPECT_EQ(RunTool(kSeasons + " --set Nonsense=1", folder).Status, 2);
    EXPECT_EQ(RunTool(kSeasons + " --set LeagueGames=x", folder).Status, 2);
    EXPECT_EQ(RunTool("", folder).Status, 2);
    const ToolRun missing = RunTool("\"" + kFixtures + "none.KTG\"", folder);
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find("none.KTG"), std::string::npos) << missing.Err;
}

}  // namespace
}  // namespace kicktab
