// The odds beside the prediction table and "予想スコアで埋める".
#include "prediction/simu_odds.h"

#include <gtest/gtest.h>

#include "prediction/entry.h"
#include "prediction/simu_paint.h"
#include "session/simu_words.h"
#include "tests/prediction/season_builder.h"

namespace kicktab {
namespace {

// Rows after showing: 1 Bravo-Charlie and 2 Delta-Alpha on matchday 2,
// 3 Alpha-Charlie and 4 Bravo-Delta on matchday 3.
SimuState ShownTable() {
    SimuState s;
    s.Words = SimuTableWords();
    ShowSimuTable(s, test::FourClubSeason(), "Non", 8);
    // Out of order; one with home and away the wrong way round and one of
    // another matchday match no row; Bravo-Delta has none.
    const SimuGameOdds odds[] = {
        {3, "Alpha", "Charlie", "50.0", "30.0", "20.0", 1, 0},
        {2, "Charlie", "Bravo", "10.0", "10.0", "80.0", 0, 3},
        {2, "Bravo", "Charlie", "40.1", "29.9", "30.0", 1, 1},
        {3, "Delta", "Alpha", "33.4", "33.3", "33.3", 2, 2},
        {2, "Delta", "Alpha", "20.0", "25.0", "55.0", 0, 2},
    };
    ShowSimuOdds(s, odds, 8);
    return s;
}

std::string Cells(const GridModel& g, int row, int from, int to) {
    std::string text;
    for (int c = from; c <= to; ++c) text += (c > from ? "|" : "") + g.Cell(c, row);
    return text;
}

TEST(SimuOdds, EachGameShowsItsOwnOddsAfterTheClassicColumns) {
    SimuState classic;
    classic.Words = SimuTableWords();
    ShowSimuTable(classic, test::FourClubSeason(), "Non", 8);
    const SimuState s = ShownTable();
    const GridModel& g = s.Grid;
    EXPECT_EQ(g.ColCount(), 14);
    for (int c = 7; c <= 10; ++c) EXPECT_EQ(g.ColWidth(c), 0) << c;
    for (int c = 11; c <= 13; ++c) EXPECT_EQ(g.ColWidth(c), 40) << c;
    EXPECT_EQ(s.SimuWidth, classic.SimuWidth + 3 * 41);
    EXPECT_EQ(Cells(g, 0, 11, 13), "勝%|分%|負%");
    EXPECT_EQ(Cells(g, 1, 11, 14), "40.1|29.9|30.0|1-1");
    EXPECT_EQ(Cells(g, 2, 11, 14), "20.0|25.0|55.0|0-2");
    EXPECT_EQ(Cells(g, 3, 11, 14), "50.0|30.0|20.0|1-0");
    EXPECT_EQ(Cells(g, 4, 11, 15), "||||");
    // The classic columns and their carriers are as they were.
    for (int r = 0; r < g.RowCount(); ++r)
        EXPECT_EQ(Cells(g, r, 0, 10), Cells(classic.Grid, r, 0, 10)) << r;
    EXPECT_EQ(DecideSimuCellPaint(g, 12, 1).Place, SimuTextPlace::Centred);
}

TEST(SimuOdds, FillingGivesOpenRowsTheirLikelyScoreMarkedUntilEdited) {
    SimuState s = ShownTable();
    GridModel& g = s.Grid;
    // Row 2 was predicted by hand before the fill.
    g.SetCell(kSimuColHomeGoals, 2, "3");
    g.SetCell(kSimuColAwayGoals, 2, "0");
    SetWinner(g, 2);

    EXPECT_EQ(FillLikelyScores(s), 2);
    EXPECT_EQ(Cells(g, 1, 4, 6), "引分け|1|1");
    EXPECT_EQ(Cells(g, 2, 4, 6), "Delta|3|0");
    EXPECT_EQ(Cells(g, 3, 4, 6), "Alpha|1|0");
    EXPECT_EQ(Cells(g, 4, 4, 6), "-|-|-");  // no odds, nothing to fill with
    const bool filled[] = {false, true, false, true, false};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(IsFilledRow(g, r), filled[r]) << r;
        for (int c : {kSimuColHomeGoals, kSimuColAwayGoals})
            EXPECT_EQ(DecideSimuCellPaint(g, c, r).Background,
                      filled[r] ? std::optional(kSimuFilledBackground) : std::optional<Colour>())
                << c << "," << r;
    }

    // A double click on row 1's home goals edits it: the mark goes for good,
    // even when the score comes back to the filled one.
    s.Row = 1;
    s.Col = kSimuColHomeGoals;
    SimuDblClick(s);
    ForgetEditedFills(s);
    EXPECT_EQ(Cells(g, 1, 4, 6), "Bravo|2|1");
    EXPECT_FALSE(IsFilledRow(g, 1));
    g.SetCell(kSimuColHomeGoals, 1, "1");
    g.SetCell(kSimuColAwayGoals, 1, "1");
    ForgetEditedFills(s);
    EXPECT_FALSE(IsFilledRow(g, 1));
    EXPECT_TRUE(IsFilledRow(g, 3));
    // A second fill leaves every row that holds a score alone.
    EXPECT_EQ(FillLikelyScores(s), 0);
    EXPECT_FALSE(IsFilledRow(g, 1));
}

}  // namespace
}  // namespace kicktab
