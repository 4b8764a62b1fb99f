/*
 * Decides how each cell of the prediction grid is drawn. The header row gets the header
 * background. Data rows get a bottom line where the matchday changes and a highlight on the
 * better-ranked club. Score cells are centred, with the filled background on filled rows, and odds
 * cells are centred too. The away and winner columns get a right line. In every row the winner
 * column is left-aligned by 2 and drawn bold in the winner colour, overriding the earlier
 * placement.
 */
#include "prediction/simu_paint.h"

#include "data/numbers.h"
#include "prediction/simu_odds.h"
#include "prediction/simu_table.h"

namespace kicktab {

SimuCellPaint DecideSimuCellPaint(const GridModel& g, int col, int row) {
    SimuCellPaint p;
    if (row == 0) {
        p.Background = kSimuHeaderBackground;
        p.Place = SimuTextPlace::Left4;
    } else {
        // The last row always closes its matchday: the grid keeps texts of
        // an earlier, longer table beyond RowCount, which must not count.
        const bool lastRow = row + 1 >= g.RowCount();
        // For example, when row 4 shows a different matchday from row 5, row 4 gets the bottom
        // line.
        p.BottomLine =
            lastRow || g.Cell(kSimuColMatchday, row) != g.Cell(kSimuColMatchday, row + 1);
        const int32_t homeRank = ReadNumber(g.Cell(kSimuColHomeRank, row));
        const int32_t awayRank = ReadNumber(g.Cell(kSimuColAwayRank, row));
        // A lower rank number is the higher rank; equal ranks highlight neither club.
        if ((col == kSimuColHome && homeRank < awayRank) ||
            (col == kSimuColAway && homeRank > awayRank)) {
            p.Background = kSimuHigherRankBackground;
            p.Place = SimuTextPlace::Left4;
        }
        if (col == kSimuColHomeGoals || col == kSimuColAwayGoals) {
            p.Place = SimuTextPlace::Centred;
            if (IsFilledRow(g, row)) p.Background = kSimuFilledBackground;
        }
        if (col >= kSimuColHomeWinOdds) p.Place = SimuTextPlace::Centred;
    }
    if (col == kSimuColAway || col == kSimuColWinner) p.RightLine = true;
    // This runs for the header row too, so the header's winner cell is also bold and coloured.
    if (col == kSimuColWinner) {
        p.Place = SimuTextPlace::Left2;
        p.TextColour = kSimuWinnerText;
        p.Bold = true;
    }
    return p;
}

// Integer division: width 50 and text 31 give 9; text wider than the column gives a negative
// offset.
int CentredTextOffset(int colWidth, int textWidth) { return (colWidth - textWidth) / 2; }

}  // namespace kicktab
