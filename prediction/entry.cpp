/*
 * Handles keyboard and mouse entry in the prediction grid. A double-click adds a goal, and a
 * result letter fills a 1-0, 0-1 or 0-0 score and moves on. Enter completes a half-entered score,
 * and MakeBaseTeamWin gives one club a win in every unpredicted row. Each path that changes a
 * score also sets the winner column, through SetScores or SetWinner, so that it matches the goals.
 * These entry paths leave row 0, the header, untouched.
 */
#include "prediction/entry.h"

#include <cstdint>

#include "data/numbers.h"
#include "data/settings.h"

namespace kicktab {

namespace {

bool IsDataRow(const GridModel& g, int row) { return row >= 1 && row < g.RowCount(); }

bool IsScoreCol(int col) { return col == kSimuColHomeGoals || col == kSimuColAwayGoals; }

int OtherScoreCol(int col) {
    return col == kSimuColHomeGoals ? kSimuColAwayGoals : kSimuColHomeGoals;
}

// A negative winnerCol means a draw; otherwise the winner cell copies the club name in that column
// of the same row.
void SetScores(GridModel& g, int row, const char* home, const char* away, int winnerCol) {
    g.SetCell(kSimuColHomeGoals, row, home);
    g.SetCell(kSimuColAwayGoals, row, away);
    if (winnerCol < 0)
        g.SetCell(kSimuColWinner, row, kSimuDraw);
    else
        g.SetCell(kSimuColWinner, row, g.Cell(winnerCol, row));
}

// After a letter, and after Enter in the away column: home goals of the next
// row, staying on the last row.
void MoveToNextRow(SimuState& s) {
    s.Col = kSimuColHomeGoals;
    if (s.Row < s.Grid.RowCount() - 1) ++s.Row;
}

}  // namespace

void SetWinner(GridModel& g, int row) {
    const int32_t h = ReadNumber(g.Cell(kSimuColHomeGoals, row));
    const int32_t a = ReadNumber(g.Cell(kSimuColAwayGoals, row));
    // A score of 2-1 puts the home club's name in the winner column, and 1-1 puts kSimuDraw there.
    if (a < h)
        g.SetCell(kSimuColWinner, row, g.Cell(kSimuColHome, row));
    else if (h < a)
        g.SetCell(kSimuColWinner, row, g.Cell(kSimuColAway, row));
    else
        g.SetCell(kSimuColWinner, row, kSimuDraw);
}

void SimuDblClick(SimuState& s) {
    GridModel& g = s.Grid;
    if (!IsDataRow(g, s.Row) || !IsScoreCol(s.Col)) return;
    const std::string& text = g.Cell(s.Col, s.Row);
    // Counted in 64 bits: a typed huge number must not wrap when a goal is added.
    const int64_t goals = text == kSimuUnpredicted ? 1 : int64_t{ReadNumber(text)} + 1;
    g.SetCell(s.Col, s.Row, std::to_string(goals));
    const int other = OtherScoreCol(s.Col);
    // The other side, if still unpredicted, becomes 0, so that the row has a full score before
    // SetWinner compares the goals.
    if (g.Cell(other, s.Row) == kSimuUnpredicted) g.SetCell(other, s.Row, "0");
    SetWinner(g, s.Row);
}

bool IsResultLetter(char32_t key) {
    switch (key) {
        case U'H':
        case U'h':
        case U'A':
        case U'a':
        case U'D':
        case U'd':
            return true;
        default:
            return false;
    }
}

SimuKeyAction SimuKeyPress(SimuState& s, char32_t key) {
    GridModel& g = s.Grid;
    const bool rowOk = IsDataRow(g, s.Row) && IsScoreCol(s.Col);
    if (IsResultLetter(key)) {
        // A letter outside a data row's score cell is still Handled, so it is swallowed rather
        // than typed.
        if (!rowOk) return SimuKeyAction::Handled;
        if (key == U'H' || key == U'h')
            SetScores(g, s.Row, "1", "0", kSimuColHome);
        else if (key == U'A' || key == U'a')
            SetScores(g, s.Row, "0", "1", kSimuColAway);
        else
            SetScores(g, s.Row, "0", "0", -1);
        MoveToNextRow(s);
        return SimuKeyAction::Handled;
    }
    if (key == kSimuEnterKey) {
        if (!rowOk) return SimuKeyAction::Handled;
        const int other = OtherScoreCol(s.Col);
        if (g.Cell(other, s.Row) == kSimuUnpredicted) g.SetCell(other, s.Row, "0");
        SetWinner(g, s.Row);
        // Enter goes from home goals to away goals in the same row, and from away goals to the
        // next row's home goals.
        if (s.Col == kSimuColHomeGoals)
            s.Col = kSimuColAwayGoals;
        else
            MoveToNextRow(s);
        return SimuKeyAction::Handled;
    }
    // Any other key above '9' is rejected, while digits and lower codes fall through to editing.
    if (key > U'9') return SimuKeyAction::Rejected;
    // The header row is never edited, even when the grid has lowered its
    // fixed rows because the table holds no game.
    return IsDataRow(g, s.Row) ? SimuKeyAction::Edit : SimuKeyAction::Handled;
}

Status MakeBaseTeamWin(SimuState& s, const std::string& baseTeam, int* filledRows) {
    // The count is zeroed first, so a failing call also reports 0.
    if (filledRows) *filledRows = 0;
    if (IsNoBaseTeam(baseTeam))
        return Status::Failure(StatusCode::PredictionNoBaseTeam).WithName(std::string(kNoBaseTeam));
    s.BaseTeam = baseTeam;
    GridModel& g = s.Grid;
    int filled = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        // Rows already predicted keep their scores; only rows where the base team plays get 1-0 or
        // 0-1 in its favour.
        if (IsPredictedRow(g, r)) continue;
        if (g.Cell(kSimuColHome, r) == baseTeam) {
            SetScores(g, r, "1", "0", kSimuColHome);
            ++filled;
        } else if (g.Cell(kSimuColAway, r) == baseTeam) {
            SetScores(g, r, "0", "1", kSimuColAway);
            ++filled;
        }
    }
    if (filledRows) *filledRows = filled;
    return Status();
}

}  // namespace kicktab
