// Every fill of views 40 to 101 on states the data never should reach but a
// hand-edited file or a half-built season can: no crash, no read outside an
// array, and no club added to TeamL.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

struct FillCase {
    int view;
    FillFn fill;
};

const std::vector<FillCase>& Fills() {
    static const std::vector<FillCase> fills = {
        {40, FillBaseTeamResults}, {41, FillHeadToHead},      {50, FillHomeAwayMarks},
        {51, FillHomeAwayGoals},   {60, FillPlayOrderPoints}, {61, FillStreakCounts},
        {70, FillGoalCounts},      {90, FillMonthlyRecord},   {100, FillAttendance},
        {101, FillAttendance},
    };
    return fills;
}

TEST(FillGuards, NoClubsAndNoMatchdays) {
    for (const FillCase& f : Fills()) {
        SCOPED_TRACE(f.view);
        Season season(0, {}, {});
        season.s.BaseTeam = "Alpha";
        GridModel& g = season.Show(f.view, f.fill);
        EXPECT_EQ(g.RowCount(), 1);
        EXPECT_TRUE(season.s.Data.TeamL.empty());
    }
}

// Records made before MaxMatchday grew: their arrays end before MaxMatchday.
TEST(FillGuards, RecordsShorterThanTheSeason) {
    for (const FillCase& f : Fills()) {
        SCOPED_TRACE(f.view);
        Season season(1, {"X", "Y", "Z"}, {{1, "24/03/01", "X", "Y", 2, 1, 5000}});
        season.s.Data.MaxMatchday = 6;
        season.s.BaseTeam = std::string("X");
        GridModel& g = season.Show(f.view, f.fill);
        EXPECT_EQ(g.RowCount(), 4);
        EXPECT_EQ(season.s.Data.TeamL.size(), 3u);
    }
}

// Opponents that are not clubs of this division: games are written for the
// clubs that are, as an import of a mixed table would leave them.
TEST(FillGuards, OpponentsMissingFromTheList) {
    for (const FillCase& f : Fills()) {
        SCOPED_TRACE(f.view);
        Season season(3, {"X", "Y", "Z"},
                      {
                          {1, "24/03/01", "X", "Ghost", 2, 1, 5000},
                          {2, "24/03/08", "Phantom", "X", 0, 0, 7000},
                          {3, "24/03/15", "X", "Y"},
                      });
        season.s.BaseTeam = std::string("X");
        GridModel& g = season.Show(f.view, f.fill);
        EXPECT_EQ(g.RowCount(), 4);
        EXPECT_EQ(season.s.Data.TeamL.size(), 3u);
    }
}

TEST(FillGuards, BaseTeamAgainstMissingOpponents) {
    Season season(3, {"X", "Y", "Z"},
                  {
                      {1, "24/03/01", "X", "Ghost", 2, 1},
                      {2, "24/03/08", "Phantom", "X", 0, 0},
                      {3, "24/03/15", "X", "Y"},
                  });
    season.s.BaseTeam = std::string("X");
    GridModel& g = season.Show(40, FillBaseTeamResults);
    const int x = season.Row("X");
    const int y = season.Row("Y");
    ASSERT_EQ(x, 1);
    EXPECT_EQ(g.ColCount(), 7);
    EXPECT_EQ(g.Cell(4, x), "〇 3");
    EXPECT_EQ(g.Cell(5, x), "\n△ 4");
    EXPECT_EQ(g.Cell(6, x), "-- 4");
    EXPECT_EQ(g.Cell(6, y), "未試合");
    EXPECT_EQ(g.Cell(3, y), "--");
    EXPECT_EQ(g.Cell(3, 0), "通季") << "no mark of a missing opponent lands in the header";
}

}  // namespace
}  // namespace kicktab::filltest
