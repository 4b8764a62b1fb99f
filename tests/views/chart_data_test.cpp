// The chart data against the views whose numbers it draws: ranks as view 11
// shows them, running totals as view 12 shows them (with the running-total
// setting off and on), on the five-club season and on the real J1 2025 cut
// after matchday 34, before and after pushed predictions.
#include "views/chart_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cp932.h"
#include "data/standings.h"
#include "data/zones.h"
#include "session/view_commands.h"
#include "tests/support/real_season.h"
#include "tests/views/season_fixture.h"
#include "texts/language.h"
#include "views/row_header.h"

namespace kicktab {
namespace {

using Series = std::vector<int32_t>;

struct ClubCase {
    const char* name;
    Series ranks;
    Series points;
};

struct SmallCase {
    int ruiDisp;
    int32_t mostGames;
    std::vector<ClubCase> clubs;  // in the latest standings
};

// Matchday 4 has no result, so the ranks stop after matchday 3. Alpha played
// matchday 2 after matchday 3; with the setting on every game counts, the
// total held where there is no result.
const SmallCase kSmall[] = {
    {0,
     3,
     {{"Alpha", {1, 1, 1}, {3, 4, 7}},
      {"Charlie", {2, 2, 2}, {1, 2}},
      {"東京", {4, 3, 3}, {1}},
      {"Bravo", {5, 4, 4}, {0, 1}},
      {"Delta", {3, 5, 5}, {1, 1}}}},
    {1,
     4,
     {{"Alpha", {1, 1, 1}, {3, 4, 7}},
      {"Charlie", {2, 2, 2}, {1, 2, 2}},
      {"東京", {4, 3, 3}, {1, 1, 1}},
      {"Bravo", {5, 4, 4}, {0, 1, 1}},
      {"Delta", {3, 5, 5}, {1, 1, 1, 1}}}},
};

TEST(ChartData, SmallSeasonRanksAndTotals) {
    for (const SmallCase& c : kSmall) {
        SCOPED_TRACE("RuiDispSW " + std::to_string(c.ruiDisp));
        MainState s;
        test::BuildSmallSeason(s);
        const ChartData chart = BuildChartData(s.Data, c.ruiDisp, "Non", {});
        EXPECT_EQ(chart.LastMatchday, 3);
        EXPECT_EQ(chart.MostGames, c.mostGames);
        EXPECT_EQ(chart.RanksPredictedFrom, 0);
        ASSERT_EQ(chart.Clubs.size(), c.clubs.size());
        for (std::size_t i = 0; i < c.clubs.size(); ++i) {
            SCOPED_TRACE(c.clubs[i].name);
            EXPECT_EQ(chart.Clubs[i].Name, c.clubs[i].name);
            EXPECT_EQ(chart.Clubs[i].LatestRank, static_cast<int32_t>(i) + 1);
            EXPECT_EQ(chart.Clubs[i].Ranks, c.clubs[i].ranks);
            EXPECT_EQ(chart.Clubs[i].Points, c.clubs[i].points);
            EXPECT_EQ(chart.Clubs[i].PointsPredictedFrom, 0);
        }
    }
}

// Row by row, the chart's numbers are the cells of views 11 and 12 (the
// rows found by name, as a view may list the clubs in any order).
void ExpectSameAsViews(MainState& s, int ruiDisp) {
    s.RunOnPastUnplayed = ruiDisp;
    const ChartData chart = BuildChartData(s.Data, ruiDisp, "Non", {});
    for (int view : {11, 12}) {
        ChooseView(s, ViewId{view});
        const GridModel& g = s.Panes[0].Grid;
        ASSERT_EQ(g.RowCount(), static_cast<int>(chart.Clubs.size()) + 1);
        for (int r = 1; r < g.RowCount(); ++r) {
            const std::string& name = s.Panes[0].ClubOfRow(r);
            SCOPED_TRACE("view " + std::to_string(view) + " " + name);
            const ChartClub* club = nullptr;
            for (const ChartClub& c : chart.Clubs)
                if (c.Name == name) club = &c;
            ASSERT_NE(club, nullptr);
            const Series& series = view == 11 ? club->Ranks : club->Points;
            const int first = 4;  // matchday 1 (view 11) and game 1 (view 12)
            for (std::size_t k = 0; k < series.size(); ++k)
                EXPECT_EQ(g.Cell(first + static_cast<int>(k), r), std::to_string(series[k]))
                    << "column " << first + static_cast<int>(k);
            // View 12 ends where the series ends; view 11 goes on to the
            // season's last matchday, which the chart does not draw.
            if (view == 12) {
                EXPECT_EQ(g.Cell(first + static_cast<int>(series.size()), r), "");
            }
        }
    }
    ChooseView(s, ViewId{10});
    for (std::size_t i = 0; i < chart.Clubs.size(); ++i)
        EXPECT_EQ(s.Panes[0].ClubOfRow(static_cast<int>(i) + 1), chart.Clubs[i].Name)
            << "place " << i + 1;
}

TEST(ChartData, RealSeasonDrawsTheNumbersOfViewsElevenAndTwelve) {
    MainState s;
    s.CellUnit = 7;
    ASSERT_TRUE(test::ImportSeasonFile(
        s.Data, std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons/j1_2025_after_34.KTG"));
    const ChartData before = BuildChartData(s.Data, 0, "Non", {});
    EXPECT_EQ(before.Clubs.size(), 20u);
    EXPECT_EQ(before.LastMatchday, 34);
    EXPECT_EQ(before.Caption, "2025 J1");
    for (int rui : {0, 1}) {
        SCOPED_TRACE("actual results, RuiDispSW " + std::to_string(rui));
        ExpectSameAsViews(s, rui);
    }
    ASSERT_EQ(test::PredictMatchday(s.Data, 35, 2, 1), 20);
    ASSERT_EQ(test::PredictMatchday(s.Data, 36, 0, 0), 20);
    const ChartData after = BuildChartData(s.Data, 0, "Non", {});
    EXPECT_EQ(after.LastMatchday, 36);
    EXPECT_EQ(after.RanksPredictedFrom, 35);
    for (const ChartClub& club : after.Clubs) {
        SCOPED_TRACE(club.Name);
        // Every club played its 34 games (no game is put back in this cut).
        EXPECT_EQ(club.PointsPredictedFrom, 35);
        EXPECT_EQ(club.Ranks.size(), 36u);
    }
    for (int rui : {0, 1}) {
        SCOPED_TRACE("with predictions, RuiDispSW " + std::to_string(rui));
        ExpectSameAsViews(s, rui);
    }
}

TEST(ChartData, PredictionsMarkWhereRanksAndEachClubsTotalTurnHypothetical) {
    MainState s;
    test::BuildSmallSeason(s);
    // The called-off 東京-Delta of matchday 3, predicted 2-0. Delta played
    // its put-back matchday 2 later, on 03/20: its total after that actual
    // game includes the prediction too.
    for (const char* name : {"東京", "Delta"}) {
        const int32_t index = FindTeam(s.Data, name);
        ASSERT_GE(index, 0);
        TeamRec& t = *s.Data.TeamL[index];
        const bool tokyo = std::string(name) == "東京";
        t.ResultSource[3] = 1;
        t.Points[3] = tokyo ? 3 : 0;
        t.GoalsFor[3] = tokyo ? 2 : 0;
        t.GoalsAgainst[3] = tokyo ? 0 : 2;
    }
    ComputeCumulative(s.Data);
    ComputeRanks(s.Data);
    const ChartData chart = BuildChartData(s.Data, 0, "Non", {});
    EXPECT_EQ(chart.RanksPredictedFrom, 3);
    struct Expected {
        const char* name;
        Series points;
        int32_t predictedFrom;
    };
    const Expected expected[] = {
        {"Alpha", {3, 4, 7}, 0}, {"東京", {1, 4}, 2},     {"Charlie", {1, 2}, 0},
        {"Bravo", {0, 1}, 0},    {"Delta", {1, 1, 1}, 2},
    };
    ASSERT_EQ(chart.Clubs.size(), std::size(expected));
    for (std::size_t i = 0; i < chart.Clubs.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(chart.Clubs[i].Name, expected[i].name);
        EXPECT_EQ(chart.Clubs[i].Points, expected[i].points);
        EXPECT_EQ(chart.Clubs[i].PointsPredictedFrom, expected[i].predictedFrom);
    }
}

TEST(ChartData, BaseClubAndZones) {
    struct Case {
        std::string base;
        int32_t index;
    };
    const Case cases[] = {{"Non", -1}, {"", -1}, {"東京", 2}, {"Nobody", -1}, {"Alpha", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        MainState s;
        test::BuildSmallSeason(s);
        const std::vector<Zone> zones = DefaultZones("J1", 5);
        const ChartData chart = BuildChartData(s.Data, 1, c.base, zones);
        EXPECT_EQ(chart.BaseClub, c.index);
        EXPECT_EQ(chart.Zones, zones);
    }
}

TEST(ChartData, SeasonsWithoutResultsOrClubs) {
    MainState s;
    static const test::GameSpec kUnplayed[] = {
        {1, "24/04/01", "19:00", "Xeno", "Yoke", -1, -1},
        {2, "24/04/08", "19:00", "Yoke", "Xeno", -1, -1},
    };
    test::BuildSeason(s, 2, kUnplayed);
    for (int rui : {0, 1}) {
        const ChartData chart = BuildChartData(s.Data, rui, "Non", {});
        EXPECT_EQ(chart.LastMatchday, 0);
        ASSERT_EQ(chart.Clubs.size(), 2u);
        EXPECT_TRUE(chart.Clubs[0].Ranks.empty());
        // With the setting on, view 12 shows the held total (0) for every game.
        EXPECT_EQ(chart.Clubs[0].Points, rui ? Series({0, 0}) : Series());
        EXPECT_EQ(chart.MostGames, rui ? 2 : 0);
    }
    MainState empty;
    const ChartData none = BuildChartData(empty.Data, 0, "Non", {});
    EXPECT_TRUE(none.Clubs.empty());
    EXPECT_EQ(none.LastMatchday, 0);
    EXPECT_EQ(none.MostGames, 0);
}

// A saved picture's title line joins the season and the pane's title in the
// language shown: an English picture carries no ideographic space.
TEST(ChartData, PictureTitleJoinsInTheLanguageShown) {
    MainState s;
    s.Data.Season = "2025";
    s.Data.Category = "J1";
    EXPECT_EQ(PictureTitle(s.Data, "最新順位"), "2025 J1\u3000最新順位");
    SetLanguage(Language::English);
    ASSERT_TRUE(LanguageTextsLoaded());
    EXPECT_EQ(PictureTitle(s.Data, "Latest standings"), "2025 J1, Latest standings");
    SetLanguage(Language::Japanese);
}

}  // namespace
}  // namespace kicktab
