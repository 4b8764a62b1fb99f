// The season before as the match model's prior in the program: which file
// of the program's folder gives it, for which division, and that the rank
// outlook's analysis and view 112 start from the same prior.
#include "session/previous_season.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "outlook/match_model.h"
#include "session/result_files.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"
#include "views/game_odds.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

const fs::path kSeasons = fs::path(KICKTAB_TEST_DATA_DIR) / "seasons";

struct Program {
    test::TempFolder folder;
    test::RecordingMessages messages;
    MainState s;
    // current: the season shown, as its season file.
    explicit Program(const char* current = "all-2025.KTG") {
        s.Messages = &messages;
        s.SimulationRuns = 100;
        fs::copy_file(kSeasons / current, folder.Program() / "2025KT.KTG");
    }
    void Add(const char* fixture, const std::string& name) {
        fs::copy_file(kSeasons / fixture, folder.Program() / name);
    }
    bool Open(int division) {
        s.DivisionIndex = division;
        return OpenResultFile(s, folder.Program(), "2025KT.KTG");
    }
};

bool Has(const std::vector<std::string>& clubs, const std::string& club) {
    return std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

TEST(PreviousSeasonInTheProgram, TheYearBeforeOfTheDivisionShownIsThePrior) {
    struct Case {
        const char* what;
        const char* fixture;  // copied into the program's folder, or none
        const char* name;
        int division;
        bool prior;
    };
    const Case cases[] = {
        {"its season file", "j1-2024.KTG", "2024KT.KTG", 0, true},
        {"its dated copy", "j1-2024.KTG", "2024KT_20241208.KTG", 0, true},
        {"no file of the year before", nullptr, "", 0, false},
        {"a file two years before", "j1-2024.KTG", "2023KT.KTG", 0, false},
        {"a file of another division", "j1-2024.KTG", "2024KT.KTG", 1, false},
        {"a file named for the year before holding another season", "j1_2025.KTG", "2024KT.KTG", 0,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program t;
        if (c.fixture) t.Add(c.fixture, c.name);
        ASSERT_TRUE(t.Open(c.division));
        EXPECT_EQ(t.s.Previous.has_value(), c.prior);
        ChooseView(t.s, ViewId::RankOutlook);
        const auto request = PendingAnalysis(t.s);
        ASSERT_TRUE(request.has_value());
        const SeasonPrior& prior = request->Prior;
        if (!c.prior) {
            EXPECT_TRUE(prior.Clubs.empty());
            continue;
        }
        // A club of both seasons starts from its own strengths, a promoted one not.
        ASSERT_EQ(prior.Clubs.size(), request->Games.Clubs.size());
        for (std::size_t i = 0; i < prior.Clubs.size(); ++i) {
            const bool before = Has(t.s.Previous->Division.Clubs, request->Games.Clubs[i]);
            EXPECT_EQ(prior.Clubs[i].Origin,
                      before ? PriorOrigin::SameDivision : PriorOrigin::Promoted);
        }
        EXPECT_TRUE(Has(t.s.Previous->Division.Clubs, "鹿島"));
        EXPECT_FALSE(Has(t.s.Previous->Division.Clubs, "清水"));
        EXPECT_TRUE(t.messages.shown.empty());
    }
}

// The analysis held is stale once the season before appears: it is asked
// again with the prior, and view 112 shows the odds of the same prior.
TEST(PreviousSeasonInTheProgram, ANewPriorAsksForTheAnalysisAgainAndView112UsesIt) {
    Program t("j1_2025_after_34.KTG");
    ASSERT_TRUE(t.Open(0));
    ChooseView(t.s, ViewId::RankOutlook);
    CompleteAnalysis(t.s);
    ASSERT_TRUE(t.s.Analysis.has_value());
    EXPECT_FALSE(PendingAnalysis(t.s).has_value());

    t.Add("j1-2024.KTG", "2024KT.KTG");
    ASSERT_TRUE(t.Open(0));
    const auto request = PendingAnalysis(t.s);
    ASSERT_TRUE(request.has_value());
    ASSERT_FALSE(request->Prior.Clubs.empty());
    EXPECT_EQ(t.s.Analysis->Request.Prior.Clubs.size(), 0u);

    ChooseView(t.s, ViewId::GameOdds);
    const GridModel& g = t.s.Panes[0].Grid;
    const FittedModel model = FitMatchModel(request->Games, request->Prior);
    ASSERT_GT(g.RowCount(), 1);
    int32_t home = -1, away = -1;
    for (std::size_t i = 0; i < request->Games.Clubs.size(); ++i) {
        if (request->Games.Clubs[i] == g.Cell(2, 1)) home = static_cast<int32_t>(i);
        if (request->Games.Clubs[i] == g.Cell(3, 1)) away = static_cast<int32_t>(i);
    }
    ASSERT_GE(home, 0);
    ASSERT_GE(away, 0);
    const MatchForecast f = ForecastGame(model, home, away);
    EXPECT_EQ(g.Cell(4, 1), TenthsText(OutcomeTenths(f)[0]));
    char goals[16];
    std::snprintf(goals, sizeof goals, "%.2f", f.HomeGoals);
    EXPECT_EQ(g.Cell(7, 1), goals);
}

// A file of every division tells a club that came down from a promoted one.
TEST(PreviousSeasonInTheProgram, AFileOfEveryDivisionNamesTheClubsOfTheDivisionAbove) {
    test::TempFolder folder;
    auto line = [](const char* division, const char* home, const char* away) {
        std::string l = test::GameLine("2024", 1, "24/03/01(金)", home, "1-0", away);
        const std::string j1 = "\tJ1\t";
        l.replace(l.find(j1), j1.size(), std::string("\t") + division + "\t");
        return l;
    };
    const fs::path file = folder.path() / "2024KT.KTG";
    test::WriteBytes(file, line("J1", "アルファ", "ベータ") + line("J2", "ガンマ", "デルタ") +
                               line("J3", "イプシロン", "ゼータ"));
    PreviousSeason j2;
    ASSERT_TRUE(ReadPreviousSeason(file, "J2", j2).Ok());
    EXPECT_EQ(j2.Division.Clubs, (std::vector<std::string>{"ガンマ", "デルタ"}));
    EXPECT_TRUE(Has(j2.DivisionAbove, "アルファ"));
    PreviousSeason j1;
    ASSERT_TRUE(ReadPreviousSeason(file, "J1", j1).Ok());
    EXPECT_TRUE(j1.DivisionAbove.empty());
    PreviousSeason none;
    EXPECT_FALSE(ReadPreviousSeason(folder.path() / "missing.KTG", "J1", none).Ok());
}

}  // namespace
}  // namespace kicktab
