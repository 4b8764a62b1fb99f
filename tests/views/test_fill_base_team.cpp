// View 40: the base team's games in play order, set against its opponents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

// Three clubs, one game a matchday, so one club is off each matchday.
// Matchday 3 was postponed to April (played after matchday 5); matchday 4
// was called off. Standings: Alpha 6, Bravo 4, Charlie 1.
std::vector<GameSpec> Games() {
    // Game 4 carries no goals, so it is the one without a result; by date, matchday 3 comes after
    // matchday 5 in play order.
    return {
        {1, "24/03/01", "Alpha", "Bravo", 2, 0},   {2, "24/03/08", "Bravo", "Charlie", 1, 1},
        {3, "24/04/10", "Charlie", "Alpha", 0, 3}, {4, "24/03/22", "Alpha", "Bravo"},
        {5, "24/03/29", "Bravo", "Alpha", 2, 1},
    };
}

// One expected cell: its column, its row and its text.
struct CellCase {
    int col;
    int row;
    const char* text;
};

// Checks each expected cell and names its column and row on failure, so every mismatch is
// reported, not only the first.
void ExpectCells(const GridModel& g, const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases)
        EXPECT_EQ(g.Cell(c.col, c.row), c.text) << "cell " << c.col << "," << c.row;
}

// Alpha is off on matchday 2, so four game columns follow the four fixed ones. Games with a result
// take their place by date, and the game without a result comes last.
TEST(FillBaseTeamResults, BaseTeamAtRankOneInPlayOrder) {
    Season season(5, {"Alpha", "Bravo", "Charlie"}, Games());
    season.s.BaseTeam = "Alpha";
    GridModel& g = season.Show(40, FillBaseTeamResults);

    ASSERT_EQ(season.Row("Alpha"), 1);
    ASSERT_EQ(season.Row("Bravo"), 2);
    ASSERT_EQ(season.Row("Charlie"), 3);
    EXPECT_EQ(g.ColCount(), 8);  // four games, the called-off one included
    // The base team's row is recorded in the pane of the grid that was filled, here grid 1.
    EXPECT_EQ(season.s.Panes[0].BaseRow, 1);
    EXPECT_EQ(g.RowHeight(1), 27);  // 7 x 3.9
    EXPECT_EQ(g.RowHeight(0), 27);
    // The legend ends with the number of the grid that was filled.
    EXPECT_EQ(season.s.MessageLine.Text, " 40  基準チームの結果 1");
    // The base row puts the running points on the upper line for a home game and on the lower line
    // for an away game: 3 after the home win, still 3 after the away loss, 6 after the away win,
    // and 6 beside '--'. Opponent cells show the score from the base team's side, so Bravo's 2-1
    // home win reads ◆ 1-2.
    ExpectCells(g, {
                       // Headers: the postponed matchday 3 after matchday 5, the
                       // called-off matchday 4 last.
                       {4, 0, "01節H\n03/01"},
                       {5, 0, "05節A\n03/29"},
                       {6, 0, "03節A\n04/10"},
                       {7, 0, "04節H\n03/22"},
                       // Base row: points, legend, running totals by side.
                       {2, 1, "6"},
                       {3, 1, "Home\nAway"},
                       {4, 1, "〇 3"},
                       {5, 1, "\n◆ 3"},
                       {6, 1, "\n〇 6"},
                       {7, 1, "-- 6"},
                       // Bravo: three meetings, one without result.
                       {2, 2, "4"},
                       {3, 2, "〇◆--"},
                       {4, 2, "〇 2-0"},
                       {5, 2, "◆ 1-2"},
                       {6, 2, ""},
                       {7, 2, "未試合"},
                       // Charlie: one meeting.
                       {2, 3, "1"},
                       {3, 3, "〇"},
                       {4, 3, ""},
                       {5, 3, ""},
                       {6, 3, "〇 3-0"},
                       {7, 3, ""},
                   });
}

// ActiveGrid 2 sends the fill to the second pane's grid; Charlie, last with 1 point, becomes that
// pane's base row 3.
TEST(FillBaseTeamResults, BaseTeamInSecondGridAtTheFoot) {
    Season season(5, {"Alpha", "Bravo", "Charlie"}, Games());
    season.s.BaseTeam = "Charlie";
    season.s.ActiveGrid = 2;
    season.s.Panes[0].BaseRow = 9;
    GridModel& g = season.Show(40, FillBaseTeamResults);

    EXPECT_EQ(&g, &season.s.Panes[1].Grid);
    EXPECT_EQ(season.s.Panes[1].BaseRow, 3);
    EXPECT_EQ(season.s.Panes[0].BaseRow, 9) << "the other grid's row is left alone";
    EXPECT_EQ(season.s.MessageLine.Text, " 40  基準チームの結果 2");
    // Charlie played only matchdays 2 and 3, so two game columns follow the four fixed ones. Its
    // away draw puts 1 on the lower line, and the home loss leaves 1 on the upper line.
    EXPECT_EQ(g.ColCount(), 6);
    ExpectCells(g, {
                       {4, 0, "02節A\n03/08"},
                       {5, 0, "03節H\n04/10"},
                       {3, 3, "Home\nAway"},
                       {4, 3, "\n△ 1"},
                       {5, 3, "◆ 1"},
                       {3, 1, "◆"},
                       {5, 1, "◆ 0-3"},
                       {3, 2, "△"},
                       {4, 2, "△ 1-1"},
                   });
}

// Every meeting with the same opponent lands in that opponent's row in play order: the marks
// column reads 〇〇◆ and the base totals run 3, 6, 6.
TEST(FillBaseTeamResults, ThreeMeetingsGatherInPlayOrder) {
    Season season(3, {"Alpha", "Bravo", "Charlie"},
                  {
                      {1, "24/03/01", "Alpha", "Bravo", 1, 0},
                      {2, "24/03/08", "Bravo", "Alpha", 0, 2},
                      {3, "24/03/15", "Alpha", "Bravo", 0, 1},
                  });
    season.s.BaseTeam = "Alpha";
    GridModel& g = season.Show(40, FillBaseTeamResults);
    const int bravo = season.Row("Bravo");
    ASSERT_GT(bravo, 0);
    ExpectCells(g, {
                       {3, bravo, "〇〇◆"},
                       {4, bravo, "〇 1-0"},
                       {5, bravo, "〇 2-0"},
                       {6, bravo, "◆ 0-1"},
                       {4, 1, "〇 3"},
                       {5, 1, "\n〇 6"},
                       {6, 1, "◆ 6"},
                   });
}

// No base team, or one that names no club of this season: the error text in
// red at 18 points, the row header with points, and nothing else.
TEST(FillBaseTeamResults, NoUsableBaseTeam) {
    // None of these names is a club of the season.
    const char* names[] = {"Non", "", "Zulu"};
    for (const char* name : names) {
        SCOPED_TRACE(std::string("BaseTeam \"") + name + "\"");
        Season season(5, {"Alpha", "Bravo", "Charlie"}, Games());
        season.s.BaseTeam = "Alpha";
        // A first fill with a valid base team leaves headers and cells behind, so the test can see
        // what the failed fill clears and what it keeps.
        season.Show(40, FillBaseTeamResults);  // leaves game columns and headers
        season.s.Panes[0].BaseRow = 4;
        season.s.BaseTeam = name;
        GridModel& g = season.Show(40, FillBaseTeamResults);

        EXPECT_EQ(
            season.s.MessageLine.Text,
            " エラー！　＜基準チーム：選択なし＞チームの行をダブルクリックし、再度メニューで指定");
        EXPECT_EQ(season.s.MessageLine.FontColour, clRed);
        EXPECT_EQ(season.s.MessageLine.FontSize, 18);
        // The failed fill does not move the base row that was set before it.
        EXPECT_EQ(season.s.Panes[0].BaseRow, 4);
        EXPECT_EQ(season.s.Data.TeamL.size(), 3u) << "no club may be added";
        EXPECT_EQ(g.ColCount(), 8) << "the column count of the earlier fill stays";
        EXPECT_EQ(g.Cell(4, 0), "01節H\n03/01");
        // Points in column 2 are still written and the marks in column 3 are cleared; the game
        // cells of every club row are emptied.
        ExpectCells(g, {{2, 1, "6"}, {2, 2, "4"}, {2, 3, "1"}, {3, 1, ""}, {3, 2, ""}});
        for (int r = 1; r <= 3; ++r)
            for (int c = 4; c <= 8; ++c) EXPECT_EQ(g.Cell(c, r), "") << "cell " << c << "," << r;
    }
}

// With no matchdays the grid holds only the four fixed columns, a header and one club row, and the
// Home/Away legend is still written.
TEST(FillBaseTeamResults, BaseTeamWithoutGames) {
    Season season(0, {"Alpha"}, {});
    season.s.BaseTeam = "Alpha";
    GridModel& g = season.Show(40, FillBaseTeamResults);
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cell(3, 1), "Home\nAway");
    EXPECT_EQ(season.s.Panes[0].BaseRow, 1);
}

}  // namespace
}  // namespace kicktab::filltest
