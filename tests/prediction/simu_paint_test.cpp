/*
 * Tests for DecideSimuCellPaint and CentredTextOffset. DecideSimuCellPaint picks a cell's
 * background, text placement, bold blue text and side and bottom lines from the grid contents
 * alone.
 */
#include "prediction/simu_paint.h"

#include <gtest/gtest.h>

#include "prediction/simu_table.h"
#include "tests/prediction/season_builder.h"

namespace kicktab {
namespace {

// Rows (ranks home/away): 1 Bravo 4 - Charlie 2, 2 Delta 3 - Alpha 1 (both
// matchday 2), 3 Alpha 1 - Charlie 2, 4 Bravo 4 - Delta 3 (matchday 3).
SimuState FourClubTable() {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    return s;
}

TEST(SimuPaint, HigherPlacedClubIsColoured) {
    SimuState s = FourClubTable();
    // Row 4's home rank is set to 3 to match Delta's, so the equal-rank case can be checked.
    s.Grid.SetCell(kSimuColHomeRank, 4, "3");  // row 4: equal ranks 3 and 3
    struct Case {
        int col, row;
        bool coloured;
    };
    // Only the name of the better placed side, the one with the lower rank number, gets the light
    // background with Left4 text. Equal ranks colour neither side, and the date column is not
    // coloured.
    const Case cases[] = {
        {kSimuColHome, 1, false}, {kSimuColAway, 1, true},   // 4 vs 2
        {kSimuColHome, 3, true},  {kSimuColAway, 3, false},  // 1 vs 2
        {kSimuColHome, 4, false}, {kSimuColAway, 4, false},  // equal
        {kSimuColDate, 3, false},
    };
    for (const Case& c : cases) {
        const SimuCellPaint p = DecideSimuCellPaint(s.Grid, c.col, c.row);
        EXPECT_EQ(p.Background.has_value(), c.coloured) << "cell " << c.col << "," << c.row;
        if (c.coloured) {
            EXPECT_EQ(*p.Background, RgbColour(255, 230, 210)) << "cell " << c.col << "," << c.row;
            EXPECT_EQ(p.Place, SimuTextPlace::Left4) << "cell " << c.col << "," << c.row;
        }
    }
}

TEST(SimuPaint, NavyLineClosesEachMatchday) {
    SimuState s = FourClubTable();
    // The grid still holds a row 5 from a longer earlier table with "03節".
    s.Grid.SetCell(kSimuColMatchday, 5, "03節");
    // Rows 2 and 4 close matchdays 2 and 3. Row 4 must keep its line even though a stale row 5
    // beyond the table carries the same matchday text. The header row has no bottom line.
    const bool expected[] = {false, true, false, true};  // rows 1..4
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(DecideSimuCellPaint(s.Grid, c, r).BottomLine, expected[r - 1])
                << "cell " << c << "," << r;
    EXPECT_FALSE(DecideSimuCellPaint(s.Grid, 0, 0).BottomLine);
}

TEST(SimuPaint, HeaderWinnerAndScoreCells) {
    SimuState s = FourClubTable();
    struct Case {
        int col, row;
        std::optional<Colour> background;
        SimuTextPlace place;
        bool blueBold, rightLine;
    };
    // The header row is shaded throughout. The winner column is bold blue with Left2 text and a
    // right line, column 3 also has a right line, and in body rows the two goal columns are
    // centred.
    const Case cases[] = {
        {0, 0, RgbColour(200, 200, 230), SimuTextPlace::Left4, false, false},
        {3, 0, RgbColour(200, 200, 230), SimuTextPlace::Left4, false, true},
        {4, 0, RgbColour(200, 200, 230), SimuTextPlace::Left2, true, true},
        {5, 0, RgbColour(200, 200, 230), SimuTextPlace::Left4, false, false},
        {4, 2, std::nullopt, SimuTextPlace::Left2, true, true},
        {5, 2, std::nullopt, SimuTextPlace::Centred, false, false},
        {6, 2, std::nullopt, SimuTextPlace::Centred, false, false},
        {1, 2, std::nullopt, SimuTextPlace::Default, false, false},
    };
    for (const Case& c : cases) {
        const SimuCellPaint p = DecideSimuCellPaint(s.Grid, c.col, c.row);
        const std::string where = "cell " + std::to_string(c.col) + "," + std::to_string(c.row);
        EXPECT_EQ(p.Background, c.background) << where;
        EXPECT_EQ(p.Place, c.place) << where;
        EXPECT_EQ(p.Bold, c.blueBold) << where;
        EXPECT_EQ(p.TextColour == std::optional<Colour>(RgbColour(0, 0, 255)), c.blueBold) << where;
        EXPECT_EQ(p.RightLine, c.rightLine) << where;
    }
    // The offset is half the free width, rounded down: (56 - 7) / 2 = 24 and (56 - 14) / 2 = 21.
    EXPECT_EQ(CentredTextOffset(56, 7), 24);
    EXPECT_EQ(CentredTextOffset(56, 14), 21);
}

}  // namespace
}  // namespace kicktab
