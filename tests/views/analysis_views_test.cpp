// Views 110 and 111 filled from the season analysis: the official order,
// the status words and their colours, and what the outlook may and may not
// claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/cp932.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "tests/support/real_season.h"
#include "tests/views/fill_season.h"
#include "texts/language.h"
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

// The row of the club named `name` (UTF-8) in column 0 ("01 name"), or 0.
int RowOf(const GridModel& g, const std::string& name) {
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& cell = g.Cell(0, r);
        if (cell.size() > name.size() && cell.substr(cell.size() - name.size()) == name &&
            cell[cell.size() - name.size() - 1] == ' ')
            return r;
    }
    return 0;
}

// The column whose row-0 title is `title`, or -1.
int ColumnTitled(const GridModel& g, const std::string& title) {
    for (int c = 0; c < g.ColCount(); ++c)
        if (g.Cell(c, 0) == title) return c;
    return -1;
}

// Final tables in which two clubs ended level on points at a zone's edge:
// nothing is left to play, goals have decided, so the clinch table and the
// outlook say what the official order says.
TEST(ClinchTableView, AFinishedTieIsTheOfficialOrder) {
    struct Case {
        const char* file;
        const char* division;
        int32_t divisionIndex;
        const char* ahead;  // UTF-8
        const char* behind;
        int32_t aheadRank;
        Zone zone;  // whose edge runs between them
    };
    const Case cases[] = {
        {"all-2025.KTG", "J2", 1, "水戸", "長崎", 1, Zone{ZoneKind::Top, 1}},
        {"j1_2025.KTG", "J1", 0, "京都", "広島", 3, Zone{ZoneKind::Top, 3}},
    };
    const std::filesystem::path seasons = std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        MainState s;
        ASSERT_TRUE(test::ImportSeasonFile(s.Data, seasons / c.file, c.division));
        s.DivisionIndex = c.divisionIndex;
        s.DivisionZones[c.divisionIndex] = {c.zone};
        s.SimulationRuns = 200;
        ChooseView(s, ViewId::ClinchTable);
        CompleteAnalysis(s);
        const GridModel& g = s.Panes[0].Grid;
        const int ahead = RowOf(g, c.ahead), behind = RowOf(g, c.behind);
        ASSERT_GT(ahead, 0);
        ASSERT_EQ(behind, ahead + 1);
        ASSERT_EQ(g.Cell(3, ahead), g.Cell(3, behind)) << "level on points";
        const std::string rank = std::to_string(c.aheadRank),
                          next = std::to_string(c.aheadRank + 1);
        EXPECT_EQ(g.Cell(6, ahead), rank + "-" + rank);
        EXPECT_EQ(g.Cell(6, behind), next + "-" + next);
        EXPECT_EQ(g.Cell(7, ahead), Word(ClinchStatus::Guaranteed, false));
        EXPECT_EQ(g.Cell(7, behind), Word(ClinchStatus::Eliminated, false));
        EXPECT_EQ(g.Cell(8, ahead), "");

        ChooseView(s, ViewId::RankOutlook);
        CompleteAnalysis(s);
        const GridModel& o = s.Panes[0].Grid;
        const int rankCol = ColumnTitled(o, std::to_string(c.aheadRank) + "位");
        ASSERT_GT(rankCol, 0);
        EXPECT_EQ(o.Cell(5, ahead), "確定");
        EXPECT_EQ(o.Cell(5, behind), "—");
        EXPECT_EQ(o.Cell(rankCol, ahead), "確定");
        EXPECT_EQ(o.Cell(rankCol, behind), "—");
        EXPECT_EQ(o.Cell(rankCol + 1, behind), "確定");
    }
}

// Level clubs whose order goals can still change keep their open answers:
// D has finished on 5, C can still draw level with it; once C beats B they
// are both finished and level on 7, their order the league's.
TEST(ClinchTableView, ATieStaysOpenWhileALevelClubStillPlays) {
    Season season(6, {"A", "B", "C", "D"}, Games());
    season.Write({6, "25/04/05", "D", "A", 1, 0, 0, 1});
    season.Compute();
    MainState& s = season.s;
    UseZones(s);
    ChooseView(s, ViewId::ClinchTable);
    CompleteAnalysis(s);
    const GridModel& g = s.Panes[0].Grid;
    // A 15, B 7, D 5, C 4 with C-B to play.
    ASSERT_EQ(g.Cell(0, 3), "03 D");
    EXPECT_EQ(g.Cell(6, 3), "3-4");
    EXPECT_EQ(g.Cell(9, 3), Word(ClinchStatus::NeedsHelp, true));

    // C wins 1-0 and draws level with B on 7; B's goal difference -1 beats C's -3.
    season.Write({6, "25/04/05", "C", "B", 1, 0, 0, 1});
    season.Compute();
    Redisplay(s);
    CompleteAnalysis(s);
    ASSERT_EQ(g.Cell(0, 2), "02 B");
    ASSERT_EQ(g.Cell(0, 3), "03 C");
    EXPECT_EQ(g.Cell(6, 2), "2-2");
    EXPECT_EQ(g.Cell(6, 3), "3-3");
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
    EXPECT_EQ(s.Panes[0].Title.substr(0, s.Panes[0].Title.find("　")),
              "順位予測（4,000回のシミュレーション）");
    EXPECT_EQ(s.Panes[0].Title.find("予想"), std::string::npos);
    // Probabilities in between carry one decimal and a heat shade.
    const std::string third = g.Cell(firstRank + 2, 3);
    ASSERT_EQ(third.find('.'), third.size() - 2) << third;
    EXPECT_TRUE(s.Panes[0].ShadeAt(firstRank + 2, 3).has_value());
}

// Every probability cell of a real season, read back by its row's club and
// its column's rank or zone: the number printed is that club's probability
// of it, and the heat shade painted under it is the shade of that very
// probability, not of a neighbour's; a proven 確定 has view 111's colour.
TEST(RankOutlookView, EveryCellShowsAndIsShadedByItsOwnProbability) {
    MainState s;
    ASSERT_TRUE(test::ImportSeasonFile(
        s.Data, std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons/j1_2025_after_34.KTG"));
    s.SimulationRuns = 3000;
    s.SimulationSeed = 5;
    ChooseView(s, ViewId::RankOutlook);
    CompleteAnalysis(s);
    const SeasonAnalysis* a = CurrentAnalysis(s, AnalysisNeed::ClinchAndOutlook);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->Outlook.has_value());
    const RankOutlook& o = *a->Outlook;
    const std::vector<std::string>& clubs = a->Request.Games.Clubs;
    const std::size_t zones = a->Request.Zones.size();
    const GridModel& g = s.Panes[0].Grid;
    const int firstRank = 5 + static_cast<int>(zones);
    ASSERT_EQ(g.ColCount(), firstRank + static_cast<int>(clubs.size()));
    int between = 0;  // cells with a number strictly between 0.1 and 99.9
    int certain = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string name = g.Cell(0, r).substr(g.Cell(0, r).find(' ') + 1);
        const auto it = std::find(clubs.begin(), clubs.end(), name);
        ASSERT_NE(it, clubs.end()) << name;
        const int32_t club = static_cast<int32_t>(it - clubs.begin());
        for (int c = 5; c < g.ColCount(); ++c) {
            SCOPED_TRACE(name + " " + g.Cell(c, 0));
            double p = 0;
            if (c < firstRank) {
                p = o.ZoneProbability(club, static_cast<std::size_t>(c - 5));
            } else {
                const int32_t rank = std::stoi(g.Cell(c, 0));
                ASSERT_EQ(g.Cell(c, 0), std::to_string(rank) + "位");
                p = o.RankProbability(club, rank);
            }
            const std::string& text = g.Cell(c, r);
            EXPECT_EQ(s.Panes[0].ShadeAt(c, r), text == "確定" ? ClinchedColour : HeatShade(p));
            if (text == "確定") {
                EXPECT_EQ(p, 1.0);
                ++certain;
            } else if (text == "—") {
                EXPECT_EQ(p, 0.0);
            } else if (text == "<0.1") {
                EXPECT_LT(p, 0.0005);
            } else if (text == ">99.9") {
                EXPECT_GE(p, 0.9995);
            } else {
                EXPECT_NEAR(std::stod(text), p * 100, 0.05 + 1e-9) << text;
                ++between;
            }
        }
    }
    EXPECT_GT(between, 40) << "the cut must leave many ranks open";
    EXPECT_GT(certain, 0) << "and settle some zones";
}

TEST(RankOutlookView, RunsReadAsAFanCountsThem) {
    const std::pair<int64_t, const char*> cases[] = {
        {1, "1"},
        {999, "999"},
        {4000, "4,000"},
        {12345, "12,345"},
        {10000, "1万"},
        {150000, "15万"},
        {100000, "10万"},
        {1000000, "100万"},
        {10000000, "1,000万"},
        {100000000, "1億"},
        {200000000, "2億"},
        {123456789, "123,456,789"},
        {1234567, "1,234,567"},
        {100010000, "10,001万"},
    };
    for (const auto& [runs, text] : cases) EXPECT_EQ(RunsText(runs), text) << runs;
}

TEST(RankOutlookView, EnglishWritesTheRunsWholeWithCommas) {
    SetLanguage(Language::English);
    const std::pair<int64_t, const char*> cases[] = {
        {999, "999"}, {100000, "100,000"}, {10000000, "10,000,000"}, {200000000, "200,000,000"}};
    for (const auto& [runs, text] : cases) EXPECT_EQ(RunsText(runs), text) << runs;
    SetLanguage(Language::Japanese);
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
