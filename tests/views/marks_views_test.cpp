// Views 16 and 20.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cp932.h"
#include "data/standings.h"
#include "session/view_commands.h"
#include "tests/views/season_fixture.h"

namespace kicktab {
namespace {

using test::RowText;

// Each mark counts how far a figure lies above the base, which is the smallest figure shown. With
// goals from 1 to 5, Alpha's 5 for gives 5-1=4 'o' on the upper line and its 1 against gives no
// '*'. Bravo's 1/3 gives no 'o' and two '*'.
TEST(GoalMarks, SmallFiguresKeepTheSmallestAsBase) {
    MainState s;
    test::BuildSmallSeason(s);
    ChooseView(s, ViewId{16});
    const GridModel& g = s.Panes[0].Grid;
    // Goals for / against: Alpha 5/1, Charlie 2/2, 東京 1/1, Bravo 1/3, Delta 1/3.
    const char* rows[] = {
        "順.Team||Gm\n数|勝\n点|得\n失| 得失点 （1から5）　上段：得点　下段：失点|差",
        "01 Alpha||3|7|5\n1|oooo\n|4",
        "02 Charlie||2|2|2\n2|o\n*|0",
        "03 東京||1|1|1\n1|\n|0",
        "04 Bravo||2|1|1\n3|\n**|-2",
        "05 Delta||2|1|1\n3|\n**|-2",
    };
    ASSERT_EQ(g.RowCount(), 6);
    EXPECT_EQ(g.ColCount(), 7);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(RowText(g, r, 7), rows[r]) << "row " << r;
    // The marks column's width is a multiple of the cell unit 7 that BuildSeason sets.
    EXPECT_EQ(g.ColWidth(5), 47 * 7);
    EXPECT_EQ(g.DefaultRowHeight(), 27);
    EXPECT_EQ(s.MessageLine.Text, "　16 得失点マーク   得点：00000     失点：*****");
}

// The smallest figure is Low's 20 goals for, yet the header shows a base of 19, one below it, so
// every figure gets at least one mark. Low's 20 and 58 give 1 'o' and 39 '*'; High's 61 and 25
// give 42 'o' and 6 '*'.
TEST(GoalMarks, LargeFiguresStepTheBaseBelowTheSmallest) {
    // Only the totals matter here: three clubs over one matchday.
    MainState s;
    // No fixture runs here, so the cell unit and the last matchday are set by hand, and only index
    // 1 of the cumulative arrays is filled.
    s.CellUnit = 7;
    s.Data.MaxMatchday = 1;
    const struct {
        const char* name;
        int goalsFor, goalsAgainst, points;
    } clubs[] = {{"Low", 20, 58, 10}, {"High", 61, 25, 60}, {"Mid", 40, 40, 30}};
    for (const auto& c : clubs) {
        TeamRec& t = *FindOrAddTeam(s.Data, c.name);
        t.CumGoalsFor[1] = c.goalsFor;
        t.CumGoalsAgainst[1] = c.goalsAgainst;
        // ComputeCumulative is not run, so the goal difference is written here from the two goal
        // totals.
        t.CumGoalDiff[1] = c.goalsFor - c.goalsAgainst;
        t.CumPoints[1] = c.points;
    }
    ComputeRanks(s.Data);  // the rows' order comes from the ranks
    ChooseView(s, ViewId{16});
    const GridModel& g = s.Panes[0].Grid;
    EXPECT_EQ(g.Cell(5, 0), " 得失点 （19から61）　上段：得点　下段：失点");
    // Low has the fewest points, so it stands third and fills row 3.
    EXPECT_EQ(g.Cell(0, 3), "03 Low");
    EXPECT_EQ(g.Cell(5, 3), "o\n" + std::string(39, '*'));
    EXPECT_EQ(g.Cell(5, 1), std::string(42, 'o') + "\n" + std::string(6, '*'));
    EXPECT_EQ(g.ColWidth(5), 49 * 7);
}

// Columns in final standings order: Alpha, Charlie, 東京, Bravo, Delta.
const char* kAllGames[] = {
    "節|01 Alpha [7]|02 Charlie [2]|03 東京 [1]|04 Bravo [1]|05 Delta [1]",
    "01節|H 〇 2-0 Bravo|H △ 1-1 Delta||A ◆ 0-2 Alpha|A △ 1-1 Charlie",
    "02節|A 〇 2-0 Delta||A △ 1-1 Bravo|H △ 1-1 東京|H ◆ 0-2 Alpha",
    "03節|H △ 1-1 Charlie|A △ 1-1 Alpha|H   VS   Delta||A   VS   東京",
    "04節||H   VS   Bravo|A   VS   Delta|A   VS   Charlie|H   VS   東京",
};

// Home-only rows keep the header and the matchday labels but name only the opponents met at home,
// leaving away games blank.
const char* kHomeGames[] = {
    kAllGames[0],         "01節|Bravo|Delta|||", "02節||||東京|Alpha", "03節|Charlie||Delta||",
    "04節||Bravo|||東京",
};

TEST(WinLossList, AllGamesThenHomeOnlyForOneDisplay) {
    MainState s;
    test::BuildSmallSeason(s);
    struct Step {
        const char* name;
        bool homeOnly;
        const char* const* rows;
    };
    const Step steps[] = {
        {"all games", false, kAllGames},
        {"Homeのみ", true, kHomeGames},
        {"chosen again", false, kAllGames},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        ChooseView(s, ViewId{20}, step.homeOnly);
        const GridModel& g = s.Panes[0].Grid;
        ASSERT_EQ(g.RowCount(), 5);
        ASSERT_EQ(g.ColCount(), 6);
        for (int r = 0; r < 5; ++r) EXPECT_EQ(RowText(g, r, 6), step.rows[r]) << "row " << r;
        // The home-only choice lasts one display: after every fill the flag reads 0 again while
        // its menu item stays visible.
        EXPECT_EQ(s.HomeOnly, 0);
        EXPECT_TRUE(s.HomeOnlyItemVisible);
        EXPECT_EQ(s.MessageLine.Text, " 20  〇：勝　◆：負　△：引き分け");
    }
    // A redisplay after "Homeのみ" shows every game again.
    ChooseView(s, ViewId{20}, true);
    Redisplay(s);
    EXPECT_EQ(RowText(s.Panes[0].Grid, 1, 6), kAllGames[1]);
}

}  // namespace
}  // namespace kicktab
