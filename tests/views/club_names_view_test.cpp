// The clubs' English names in the views: every view of a real season shows
// the English name wherever it shows a club, keeps the league's name of a
// club without one, and a picked row still names the league's club.
#include <gtest/gtest.h>

#include <string>

#include "session/grid_interaction.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "tests/support/real_season.h"
#include "texts/language.h"
#include "views/shown_names.h"

namespace kicktab {
namespace {

// English with Kashima and Urawa named; Kashiwa (柏) has no entry.
class EnglishNames : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallEnglishClubNames({{"鹿島", "Kashima"}, {"浦和", "Urawa"}, {"FC東京", "FC Tokyo"}});
        s.CellUnit = 7;
        s.BaseTeam = "Non";
        s.SimulationRuns = 2000;
        ASSERT_TRUE(test::ImportSeasonFile(
            s.Data, std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons/j1_2025_after_34.KTG"));
    }
    void TearDown() override {
        SetLanguage(Language::Japanese);
        InstallEnglishClubNames({});
    }
    // Every text the view shows: its cells, and a chart's club names.
    std::string ShownTexts(ViewId view) {
        ChooseView(s, view);
        CompleteAnalysis(s);
        const GridPane& pane = s.Panes[0];
        std::string texts;
        for (int r = 0; r < pane.Grid.RowCount(); ++r)
            for (int c = 0; c < pane.Grid.ColCount(); ++c) texts += pane.Grid.Cell(c, r) + "\t";
        if (pane.Chart)
            for (const ChartClub& club : pane.Chart->Clubs) texts += club.Name + "\t";
        return texts + pane.Title;
    }
    MainState s;
};

TEST_F(EnglishNames, EveryViewShowsTheEnglishNameWhereItShowsTheClub) {
    int viewsWithClubs = 0;
    for (const ViewDef& v : AllViews()) {
        SCOPED_TRACE("view " + std::to_string(ViewNumber(v.Id)));
        SetLanguage(Language::Japanese);
        const std::string japanese = ShownTexts(v.Id);
        SetLanguage(Language::English);
        const std::string english = ShownTexts(v.Id);
        const bool showsClubs = japanese.find("鹿島") != std::string::npos;
        viewsWithClubs += showsClubs;
        EXPECT_EQ(english.find("Kashima") != std::string::npos, showsClubs);
        EXPECT_EQ(english.find("鹿島"), std::string::npos);
        EXPECT_EQ(english.find("浦和"), std::string::npos);
        EXPECT_EQ(japanese.find("Kashima"), std::string::npos);
        // 柏 has no English name: where the club is shown, its own name is.
        EXPECT_EQ(english.find("柏") != std::string::npos,
                  japanese.find("柏") != std::string::npos);
    }
    EXPECT_GT(viewsWithClubs, 0);
}

TEST_F(EnglishNames, DoubleClickOnAnEnglishRowPicksTheLeaguesClub) {
    SetLanguage(Language::English);
    ChooseView(s, ViewId{10});
    const GridModel& g = s.Panes[0].Grid;
    for (const char* shown : {"Kashima", "FC Tokyo", "柏"}) {
        int row = 0;
        for (int r = 1; r < g.RowCount(); ++r)
            if (g.Cell(0, r).ends_with(std::string(" ") + shown)) row = r;
        ASSERT_GT(row, 0) << shown;
        ASSERT_TRUE(GridDblClick(s, 1, row)) << shown;
        const std::string league = shown == std::string("Kashima")    ? "鹿島"
                                   : shown == std::string("FC Tokyo") ? "FC東京"
                                                                      : "柏";
        EXPECT_EQ(s.BaseTeam, league);
        EXPECT_NE(s.BaseTeamLabel.find(shown), std::string::npos) << s.BaseTeamLabel;
    }
}

TEST_F(EnglishNames, JapaneseShowsTheLeaguesNamesWhateverIsInstalled) {
    for (const Language language : {Language::Japanese, Language::English}) {
        SetLanguage(language);
        const bool english = language == Language::English;
        EXPECT_EQ(ShownClubName("鹿島"), english ? "Kashima" : "鹿島");
        EXPECT_EQ(ShownClubName("柏"), "柏");
    }
}

}  // namespace
}  // namespace kicktab
