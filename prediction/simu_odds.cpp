/*
 * Places the odds in the prediction grid and uses them. ShowSimuOdds widens the grid, hides the
 * carrier columns, and copies each game's odds into the row with the same matchday and clubs.
 * FillLikelyScores copies the most likely score into open rows and records it in
 * kSimuColFilledScore. IsFilledRow compares that record with the current score, and
 * ForgetEditedFills clears records that no longer match.
 */
#include "prediction/simu_odds.h"

#include "data/numbers.h"
#include "prediction/entry.h"

namespace kicktab {

namespace {

std::string ScoreText(const GridModel& g, int row) {
    return g.Cell(kSimuColHomeGoals, row) + "-" + g.Cell(kSimuColAwayGoals, row);
}

}  // namespace

void ShowSimuOdds(SimuState& s, std::span<const SimuGameOdds> odds, int unit) {
    GridModel& g = s.Grid;
    g.SetColCount(kSimuTableCols);
    // Columns from kSimuShownCols up to kSimuDataCols are kept in the grid but get width 0.
    for (int c = kSimuShownCols; c < kSimuDataCols; ++c) g.SetColWidth(c, 0);
    for (int c = kSimuColHomeWinOdds; c < kSimuOddsCols; ++c) {
        g.SetCell(c, 0, s.Words.OddsHeaders[c - kSimuColHomeWinOdds]);
        // Columns at or beyond kSimuTableCols get a header text but no width and no share of
        // SimuWidth.
        if (c < kSimuTableCols) {
            g.SetColWidth(c, 5 * unit);
            // Each shown odds column adds its width plus one to SimuWidth; the loop does not reset
            // it.
            s.SimuWidth += g.ColWidth(c) + 1;
        }
    }
    for (int r = 1; r < g.RowCount(); ++r) {
        // Every odds cell, the fill mark included, is blanked first, so rows without odds keep no
        // earlier values and no row stays marked.
        for (int c = kSimuColHomeWinOdds; c < kSimuOddsCols; ++c) g.SetCell(c, r, "");
        const int32_t matchday = ReadNumber(g.Cell(kSimuColMatchdayNo, r));
        // The first odds entry that matches fills the row; any later match is ignored.
        for (const SimuGameOdds& o : odds) {
            if (o.Matchday != matchday || o.Home != g.Cell(kSimuColHome, r) ||
                o.Away != g.Cell(kSimuColAway, r))
                continue;
            g.SetCell(kSimuColHomeWinOdds, r, o.HomeWin);
            g.SetCell(kSimuColDrawOdds, r, o.Draw);
            g.SetCell(kSimuColAwayWinOdds, r, o.AwayWin);
            // For example, LikelyHomeGoals 2 and LikelyAwayGoals 1 give "2-1".
            g.SetCell(kSimuColLikelyScore, r,
                      std::to_string(o.LikelyHomeGoals) + "-" + std::to_string(o.LikelyAwayGoals));
            break;
        }
    }
}

int FillLikelyScores(SimuState& s) {
    GridModel& g = s.Grid;
    int filled = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& likely = g.Cell(kSimuColLikelyScore, r);
        const auto dash = likely.find('-');
        // Rows without a dash, such as an empty likely-score cell, are skipped, as are rows
        // already predicted.
        if (IsPredictedRow(g, r) || dash == std::string::npos) continue;
        // The split is at the first dash, so "2-1" becomes "2" and "1".
        g.SetCell(kSimuColHomeGoals, r, likely.substr(0, dash));
        g.SetCell(kSimuColAwayGoals, r, likely.substr(dash + 1));
        SetWinner(g, r);
        // The stored text equals ScoreText as written, which keeps the row counted as filled until
        // a score cell changes.
        g.SetCell(kSimuColFilledScore, r, likely);
        ++filled;
    }
    return filled;
}

void ForgetEditedFills(SimuState& s) {
    GridModel& g = s.Grid;
    for (int r = 1; r < g.RowCount(); ++r)
        if (!g.Cell(kSimuColFilledScore, r).empty() && !IsFilledRow(g, r))
            g.SetCell(kSimuColFilledScore, r, "");
}

bool IsFilledRow(const GridModel& g, int row) {
    const std::string& filled = g.Cell(kSimuColFilledScore, row);
    // An empty mark never counts, even when the score cells are empty too.
    return !filled.empty() && filled == ScoreText(g, row);
}

}  // namespace kicktab
