/*
 * Tests the simulation list and table built from a season's unplayed games. BuildSimuList gathers
 * one record per side of each game that has no result, SortSimuList orders the records by matchday
 * and then game number through CompareSimuRec, and ShowSimuTable fills a grid with a header row
 * and one row per game. Ranks come from each club's slot 0, predictions start as "-", and
 * SetUpSimuGrid scales column widths and row height from the font size.
 */
#include "prediction/simu_table.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "session/simu_words.h"
#include "tests/prediction/season_builder.h"
#include "texts/texts.h"

namespace kicktab {
namespace {

using test::FourClubSeason;

TEST(SimuList, ListsOnlyScheduledGamesWithoutResultInGameOrder) {
    SeasonData data = FourClubSeason();
    SimuList list = BuildSimuList(data);
    // Four unplayed games, two sides each; matchday 1 is played.
    ASSERT_EQ(list.size(), 8u);
    // Only the sorted order is checked, and each game shows twice in a row because its home and
    // away sides are separate records.
    SortSimuList(list);
    const int expected[][2] = {{2, 1}, {2, 1}, {2, 2}, {2, 2}, {3, 1}, {3, 1}, {3, 2}, {3, 2}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].Matchday, expected[i][0]);
        EXPECT_EQ(list[i].GameNo, expected[i][1]);
    }
}

TEST(SimuList, PushedOrPlayedSlotsAreNotListed) {
    SeasonData data = FourClubSeason();
    for (const auto& t : data.TeamL) {
        // Marking slot 2 for every club takes matchday 2 out of the list, which leaves matchday
        // 3's two games with two sides each.
        t->Points[2] = 1;  // as if matchday 2 had been pushed
        t->ResultSource[2] = 1;
    }
    SimuList list = BuildSimuList(data);
    ASSERT_EQ(list.size(), 4u);
    for (const SimuRec& r : list) EXPECT_EQ(r.Matchday, 3) << r.Name;
}

TEST(SimuList, DateIsCutAfterEightBytes) {
    SeasonData data =
        test::MakeSeason(1, {"Alpha", "Bravo"}, {{1, 1, "Alpha", "Bravo", -1, -1, "26/03/01(土)"}});
    const SimuList list = BuildSimuList(data);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Date, "26/03/01");
}

TEST(SimuList, CompareSimuRecOrdersByMatchdayThenGameNo) {
    struct Case {
        int am, an, bm, bn, sign;
    };
    const Case cases[] = {
        {2, 5, 3, 1, -1}, {3, 1, 2, 5, 1}, {3, 1, 3, 2, -1}, {3, 2, 3, 1, 1}, {3, 2, 3, 2, 0}};
    for (const Case& c : cases) {
        SimuRec a, b;
        a.Matchday = c.am;
        a.GameNo = c.an;
        b.Matchday = c.bm;
        b.GameNo = c.bn;
        const int r = CompareSimuRec(a, b);
        // Only the sign of the result is checked, so any magnitude passes.
        EXPECT_EQ((r > 0) - (r < 0), c.sign)
            << c.am << "/" << c.an << " vs " << c.bm << "/" << c.bn;
    }
}

TEST(SimuTable, ShowWritesOneUnpredictedRowPerGame) {
    SeasonData data = FourClubSeason();
    SimuState s;
    s.Words = SimuTableWords();
    // The header plus one row per game (four) gives five rows; the last four of the eleven columns
    // are filled although only seven are counted.
    ShowSimuTable(s, data, "Alpha", 8);
    ASSERT_EQ(s.Grid.RowCount(), 5);
    EXPECT_EQ(s.Grid.ColCount(), 7);
    EXPECT_EQ(s.Grid.FixedCols(), 5);
    EXPECT_EQ(s.Grid.FixedRows(), 1);
    const char* rows[][11] = {
        {"節", "日付", "Home", "Away", "勝者", "H.得点", "A.得点", "Home順", "Away順", "節", "Seq"},
        {"02節", "26/03/08", "Bravo", "Charlie", "-", "-", "-", "4", "2", "2", "1"},
        {"02節", "26/03/09", "Delta", "Alpha", "-", "-", "-", "3", "1", "2", "2"},
        {"03節", "26/03/15", "Alpha", "Charlie", "-", "-", "-", "1", "2", "3", "1"},
        {"03節", "26/03/15", "Bravo", "Delta", "-", "-", "-", "4", "3", "3", "2"},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(s.Grid.Cell(c, r), rows[r][c]) << "cell " << c << "," << r;
    EXPECT_EQ(Format<TextId::SimuCaption>(s.Division, s.Season), "Simulation  <J1>  2026年");
    EXPECT_EQ(s.BaseTeam, "Alpha");
    EXPECT_EQ(s.Row, 1);
    EXPECT_EQ(s.Col, kSimuColHomeGoals);
}

TEST(SimuTable, RanksComeFromSlotZeroAsTheLastSortLeftIt) {
    SeasonData data = FourClubSeason();
    // A fill of the matchday view leaves the ranks of an earlier matchday in slot 0.
    const std::pair<const char*, int> slot0[] = {
        {"Alpha", 2}, {"Bravo", 1}, {"Charlie", 4}, {"Delta", 3}};
    // Rank[0] is written directly, so row 1's "1" and "4" are Bravo's and Charlie's slot-0 ranks,
    // not their standings.
    for (const auto& [club, rank] : slot0)
        const_cast<TeamRec&>(test::Club(data, club)).Rank[0] = rank;
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    const char* ranks[][2] = {{"1", "4"}, {"3", "2"}, {"2", "4"}, {"1", "3"}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(s.Grid.Cell(kSimuColHomeRank, r), ranks[r - 1][0]) << "row " << r;
        EXPECT_EQ(s.Grid.Cell(kSimuColAwayRank, r), ranks[r - 1][1]) << "row " << r;
    }
}

TEST(SimuTable, WidthsAreMultiplesOfTheFontUnit) {
    SimuState s;
    SetUpSimuGrid(s, 8);
    // At font 8, column 1 is 8.5 units (68) and the others are whole multiples; the row height is
    // 2.5 units (20).
    const int widths[] = {40, 68, 56, 56, 64, 56, 56, 40, 40, 40, 40};
    for (int c = 0; c < 11; ++c) EXPECT_EQ(s.Grid.ColWidth(c), widths[c]) << "col " << c;
    EXPECT_EQ(s.Grid.DefaultRowHeight(), 20);
    // (40+1)+(68+1)+(56+1)+(56+1)+(64+1)+(56+1)+(56+1) + 56
    EXPECT_EQ(s.SimuWidth, 459);
    // At font 7 each product is truncated: the row height of 17.5 becomes 17.
    SetUpSimuGrid(s, 7);
    EXPECT_EQ(s.Grid.ColWidth(1), 59);  // 8.5 x 7 = 59.5, cut
    EXPECT_EQ(s.Grid.DefaultRowHeight(), 17);
}

TEST(SimuTable, EverythingPlayedLeavesTheHeaderOnly) {
    // The only game already has a 1-0 score, so no record is listed.
    SeasonData data = test::MakeSeason(1, {"Alpha", "Bravo"}, {{1, 1, "Alpha", "Bravo", 1, 0}});
    SimuState s;
    s.Words = SimuTableWords();
    ShowSimuTable(s, data, "Non", 8);
    EXPECT_EQ(s.Grid.RowCount(), 1);
    EXPECT_EQ(s.Grid.Cell(0, 0), "節");
    CloseSimuWindow(s);
    EXPECT_TRUE(s.SimuL.empty());
}

TEST(SimuTable, ShorterSecondTableDoesNotInheritNames) {
    SeasonData data = FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    // A second showing where row 1's game has only its home side listed.
    TeamRec& charlie = const_cast<TeamRec&>(test::Club(data, "Charlie"));
    // Charlie's slot is cleared, so its side is no longer listed, and the second fill must blank
    // the away cells that the first fill set.
    charlie.Points[2] = 0;
    ShowSimuTable(s, data, "Non", 8);
    EXPECT_EQ(s.Grid.Cell(kSimuColHome, 1), "Bravo");
    EXPECT_EQ(s.Grid.Cell(kSimuColAway, 1), "");
    EXPECT_EQ(s.Grid.Cell(kSimuColAwayRank, 1), "");
}

TEST(SimuTable, ShowingAgainResetsPredictionsAndPanel) {
    SeasonData data = FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    // A typed prediction; showing the table again resets it to "-", hides the panel and enables
    // Push.
    s.Grid.SetCell(kSimuColWinner, 2, "Alpha");
    s.SaveNamePanelVisible = true;
    s.PushEnabled = false;
    ShowSimuTable(s, data, "Non", 8);
    EXPECT_EQ(s.Grid.Cell(kSimuColWinner, 2), "-");
    EXPECT_FALSE(s.SaveNamePanelVisible);
    EXPECT_TRUE(s.PushEnabled);
}

}  // namespace
}  // namespace kicktab
