// Views 110 and 111 filled from the season analysis: the official order,
// the status words and their colours, and what the outlook may and may not
// claim.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "tests/views/fill_season.h"
#include "views/analysis_rows.h"
#include "views/fills.h"
#include "views/view_paint.h"
#include "views/zone_words.h"

namespace kicktab::filltest {
namespace {

// Four clubs, home and away; the last matchday (D-A, C-B) is still to come.
// Standings: A 15, B 7, C 4, D 2.
std::vector<GameSpec> Games() {
    return {
        {1, "25/03/01", "A", "B", 2, 0}, {1, "25/03/01", "C", "D", 1, 0},
        {2, "25/03/08", "A", "C", 1, 0}, {2, "25/03/08", "B", "D", 1, 1},
        {3, "25/03/15", "A", "D", 3, 1}, {3, "25/03/15", "B", "C", 2, 0},
        {4, "25/03/22", "B", "A", 0, 1}, {4, "25/03/22", "D", "C", 0, 0},
        {5, "25/03/29", "C", "A", 0, 2}, {5, "25/03/29", "D", "B", 0, 1},
        {6, "25/04/05", "D", "A"},       {6, "25/04/05", "C", "B"},
    };
}

// The title and staying out of the last place.
void UseZones(MainState& s) {
    s.DivisionZones[0] = {Zone{ZoneKind::Top, 1}, Zone{ZoneKind::Bottom, 1}};
}

std::string Word(ClinchStatus status, bool bottom) {
    return std::string(ZoneStatusWord(status, bottom));
}

TEST(ClinchTableView, WaitsForTheAnalysisThenShowsStatusesInOfficialOrder) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    s.BaseTeam = "C";
    ChooseView(s, ViewId::ClinchTable);
    const GridModel& g = s.Panes[0].Grid;
    EXPECT_EQ(s.MessageLine.Text, Text(TextId::AnalysisWait));
    EXPECT_EQ(g.Cell(7, 1), "");

    CompleteAnalysis(s);
    ASSERT_EQ(g.RowCount(), 5);
    const char* order[] = {"01 A", "02 B", "03 C", "04 D"};
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.Cell(0, r), order[r - 1]);
    EXPECT_EQ(g.Cell(7, 0), "優勝");
    EXPECT_EQ(g.Cell(9, 0), "残留");
    struct Row {
        const char* played;
        const char* points;
        const char* left;
        const char* maxPoints;
        const char* ranks;
        ClinchStatus title;
        ClinchStatus stay;
    };
    using C = ClinchStatus;
    const Row rows[] = {
        {"5", "15", "1", "18", "1-1", C::Guaranteed, C::Guaranteed},
        // B and C meet last: a win for C leaves them level on 7.
        {"5", "7", "1", "10", "2-3", C::Eliminated, C::Guaranteed},
        // C stays up by winning; a draw leaves it level with D, counted against it.
        {"5", "4", "1", "7", "2-4", C::Eliminated, C::SelfReliant},
        {"5", "2", "1", "5", "3-4", C::Eliminated, C::NeedsHelp},
    };
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(order[r - 1]);
        const Row& want = rows[r - 1];
        EXPECT_EQ(g.Cell(2, r), want.played);
        EXPECT_EQ(g.Cell(3, r), want.points);
        EXPECT_EQ(g.Cell(4, r), want.left);
        EXPECT_EQ(g.Cell(5, r), want.maxPoints);
        EXPECT_EQ(g.Cell(6, r), want.ranks);
        EXPECT_EQ(g.Cell(7, r), Word(want.title, false));
        EXPECT_EQ(g.Cell(9, r), Word(want.stay, true));
    }
    // Only the self-reliant one has a magic number.
    EXPECT_EQ(g.Cell(8, 1), "");
    EXPECT_FALSE(g.Cell(10, 3).empty());
    EXPECT_EQ(g.Cell(10, 4), "");
    EXPECT_EQ(s.Panes[0].ShadeAt(7, 1), ClinchedColour);
    EXPECT_EQ(s.Panes[0].ShadeAt(9, 3), SelfReliantColour);
    EXPECT_EQ(s.Panes[0].ShadeAt(9, 4), NeedsHelpColour);
    EXPECT_EQ(s.Panes[0].ShadeAt(7, 2), EliminatedColour);
    EXPECT_EQ(s.Panes[0].BaseRow, 3);
    EXPECT_EQ(s.MessageLine.Text, Text(TextId::LegendClinchTable));
}

TEST(ClinchTableView, APushChangesTheAnswerAndTheOldOneShowsAsOutdated) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    ChooseView(s, ViewId::ClinchTable);
    CompleteAnalysis(s);
    ASSERT_EQ(s.Panes[0].Grid.Cell(9, 3), Word(ClinchStatus::SelfReliant, true));
    // C wins its last game, pushed as a prediction: it is safe.
    season.Write({6, "25/04/05", "C", "B", 1, 0, 0, 1});
    season.Compute();
    EXPECT_TRUE(PendingAnalysis(s).has_value());
    Redisplay(s);
    // Until the new answer comes the old one stays, marked outdated (drawn grey).
    EXPECT_EQ(s.Panes[0].Grid.Cell(9, 3), Word(ClinchStatus::SelfReliant, true));
    EXPECT_TRUE(s.Panes[0].AnalysisOutdated);
    EXPECT_EQ(s.MessageLine.Text, Text(TextId::AnalysisWait));
    CompleteAnalysis(s);
    EXPECT_EQ(s.Panes[0].Grid.Cell(9, 3), Word(ClinchStatus::Guaranteed, true));
    EXPECT_FALSE(s.Panes[0].AnalysisOutdated);
    EXPECT_FALSE(PendingAnalysis(s).has_value());
}

TEST(RankOutlookView, ProvenCellsSayCertainOrImpossibleAndASimulatedZeroDoesNot) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    s.SimulationRuns = 4000;
    s.SimulationSeed = 7;
    ChooseView(s, ViewId::RankOutlook);
    const std::optional<AnalysisRequest> request = PendingAnalysis(s);
    ASSERT_TRUE(request.has_value());
    SeasonAnalysis analysis = RunAnalysis(*request);
    ASSERT_TRUE(analysis.Outlook.has_value());
    // Pretend no run put C last, although it can still end there.
    RankOutlook& o = *analysis.Outlook;
    const int32_t c = 2;  // clubs are sorted by name: A, B, C, D
    o.RankCounts[c * 4 + 2] += o.RankCounts[c * 4 + 3];
    o.RankCounts[c * 4 + 3] = 0;
    ASSERT_TRUE(TakeAnalysis(s, std::move(analysis)));

    const GridModel& g = s.Panes[0].Grid;
    const int firstRank = 5 + 2;  // after points, games, expected points and two zones
    EXPECT_EQ(g.Cell(firstRank, 0), "1位");
    EXPECT_EQ(g.Cell(firstRank, 1), "確定");      // A is champion whatever happens
    EXPECT_EQ(g.Cell(firstRank + 1, 1), "—");     // and can be nothing else
    EXPECT_EQ(g.Cell(firstRank + 3, 3), "<0.1");  // C last: possible, never simulated
    EXPECT_EQ(g.Cell(firstRank, 3), "—");         // C first: impossible
    EXPECT_EQ(g.Cell(5, 1), "確定");              // A's title
    EXPECT_EQ(g.Cell(5, 2), "—");                 // B's title
    EXPECT_NE(s.Panes[0].Title.find("4000回"), std::string::npos);
    EXPECT_NE(s.Panes[0].Title.find("seed 7"), std::string::npos);
    EXPECT_EQ(s.Panes[0].Title.find("予想"), std::string::npos);
    // Probabilities in between carry one decimal and a heat shade.
    const std::string third = g.Cell(firstRank + 2, 3);
    ASSERT_EQ(third.find('.'), third.size() - 2) << third;
    EXPECT_TRUE(s.Panes[0].ShadeAt(firstRank + 2, 3).has_value());
}

TEST(RankOutlookView, TheTitleSaysWhenPredictionsArePushed) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Write({6, "25/04/05", "D", "A", 0, 0, 0, 1});
    season.Compute();
    MainState& s = season.s;
    s.SimulationRuns = 100;
    ChooseView(s, ViewId::RankOutlook);
    CompleteAnalysis(s);
    EXPECT_NE(s.Panes[0].Title.find("予想を反映"), std::string::npos);
    EXPECT_FALSE(s.Panes[0].Grid.Cell(4, 1).empty());
}

}  // namespace
}  // namespace kicktab::filltest
