// View 30 on the five-club season: two games a matchday, one club off.
#include <gtest/gtest.h>

#include <vector>

#include "session/view_commands.h"
#include "tests/views/season_fixture.h"

namespace kicktab {
namespace {

using test::RowText;

struct MatchdayCase {
    const char* typed;  // the matchday box before the fill
    int shown;          // the matchday used and written back
    std::vector<const char*> rows;
};

const MatchdayCase kCases[] = {
    // Matchday 1: no previous matchday, rows by the ranks after matchday 1.
    {"1",
     1,
     {"|前節|03/01\n19:00|03/01\n14:00|今節", "01 Alpha|0|H 〇2||01(3)",
      "02 Charlie|0| |H △1|02(1)", "03 Delta|0| |A △1|03(1)", "04 東京|0| ||04(0)",
      "05 Bravo|0|A ◆0||05(0)"}},
    // Matchday 3: rows by the ranks after matchday 2; 東京-Delta was called
    // off, so only the side letters stand, joined across Bravo's row.
    {"3",
     3,
     {"|前節|03/15\n19:00|03/15\n13:00|今節", "01 Alpha| 6 〇|H △1||01(7)",
      "02 Charlie| 1 |A △1||02(2)", "03 東京| 1 △||H|03(1)", "04 Bravo| 1 △|| |04(1)",
      "05 Delta| 1 ◆||A|05(1)"}},
    // Beyond the last matchday the box is brought back to it.
    {"9",
     4,
     {"|前節|03/22\n19:00|03/22\n14:00|今節", "01 Alpha| 7 △|||01(7)", "02 Charlie| 2 △|H||02(2)",
      "03 東京| 1 | |A|03(1)", "04 Bravo| 1 |A| |04(1)", "05 Delta| 1 ||H|05(1)"}},
};

TEST(MatchdayResults, CellsOfChosenMatchdays) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("box ") + c.typed);
        MainState s;
        test::BuildSmallSeason(s);
        s.MatchdayBoxText = c.typed;
        ChooseView(s, ViewId{30});
        const GridModel& g = s.Panes[0].Grid;
        ASSERT_EQ(g.RowCount(), 6);
        ASSERT_EQ(g.ColCount(), 5);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(RowText(g, static_cast<int>(r), 5), c.rows[r]) << "row " << r;
        EXPECT_EQ(s.Data.ShownMatchday, c.shown);
        EXPECT_EQ(s.MatchdayBoxText, std::to_string(c.shown));
        EXPECT_EQ(s.Panes[0].Title, "対戦結果　第" + std::to_string(c.shown) + "節");
        EXPECT_EQ(s.MessageLine.Text, " 30  指定節の対戦結果");
        EXPECT_EQ(g.ColWidth(4), 49);
        EXPECT_EQ(g.RowHeight(0), 27);
        EXPECT_EQ(g.FixedCols(), 2);
        EXPECT_TRUE(s.MatchdayBoxVisible);
    }
}

TEST(MatchdayResults, NumbersOutsideTheSeasonAreBroughtIntoRange) {
    const std::pair<const char*, int> cases[] = {{"0", 1},   {"-3", 1}, {"abc", 1},       {"", 1},
                                                 {" 2x", 2}, {"5", 4},  {"2147483647", 4}};
    for (auto [typed, shown] : cases) {
        SCOPED_TRACE(std::string("box '") + typed + "'");
        MainState s;
        test::BuildSmallSeason(s);
        s.MatchdayBoxText = typed;
        ChooseView(s, ViewId{30});
        EXPECT_EQ(s.Data.ShownMatchday, shown);
        EXPECT_EQ(s.MatchdayBoxText, std::to_string(shown));
        EXPECT_EQ(s.Panes[0].Title, "対戦結果　第" + std::to_string(shown) + "節");
    }
}

TEST(MatchdayResults, OldTextsInGameColumnsBeyondTheMatchdayColumnsAreEmptied) {
    // Ten clubs and one matchday: game 5's column (6) lies beyond
    // MaxMatchday + 4 (5), where an earlier view left texts.
    static const test::GameSpec kGames[] = {
        {1, "24/05/01", "19:00", "A1", "B1", 1, 0},   {1, "24/05/01", "19:00", "A2", "B2", 1, 0},
        {1, "24/05/01", "19:00", "A3", "B3", 1, 0},   {1, "24/05/01", "19:00", "A4", "B4", 1, 0},
        {1, "24/05/02", "13:00", "A5", "B5", -1, -1},
    };
    MainState s;
    test::BuildSeason(s, 1, kGames);
    for (int r = 0; r <= 10; ++r) s.Panes[0].Grid.SetCell(6, r, "old");
    ChooseView(s, ViewId{30});
    const GridModel& g = s.Panes[0].Grid;
    ASSERT_EQ(g.ColCount(), 8);
    ASSERT_EQ(g.RowCount(), 11);
    EXPECT_EQ(g.Cell(6, 0), "05/02\n13:00");
    // A5 and B5 (no result) rank 5 and 6 after matchday 1, between the
    // winners and the losers.
    for (int r = 1; r <= 10; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(g.Cell(6, r), r == 5 ? "H" : r == 6 ? "A" : "");
    }
    EXPECT_EQ(g.Cell(7, 0), "今節");
}

}  // namespace
}  // namespace kicktab
