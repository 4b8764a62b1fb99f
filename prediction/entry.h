// Entering predicted scores in the prediction table: double clicks that add
// goals, the letters H / A / D, digits ended by Enter, and the command that
// makes the base team win its open games.
#pragma once

#include <string>

#include "data/status.h"
#include "prediction/simu_table.h"

namespace kicktab {

// The character code the window passes for the Enter key.
inline constexpr char32_t kSimuEnterKey = U'\r';

// Winner cell of row r from its scores (read as atoi reads): the home name
// when home scored more, the away name when away scored more, else kSimuDraw.
void SetWinner(GridModel& g, int row);

// A double click on the current score cell: "-" becomes 1, any other text
// its number + 1; the other score cell becomes 0 if it was "-"; the winner
// follows. Does nothing unless the current cell is a data row's score cell.
void SimuDblClick(SimuState& s);

enum class SimuKeyAction {
    Edit,      // the key belongs to the cell editor (digits, blank, signs, Backspace)
               // on a game row
    Handled,   // a letter or Enter was applied; the key goes into no cell
    Rejected,  // no digit: the cell keeps the text it had before the key, and the
               // user is told (StatusCode::PredictionNotANumber)
};

// One typed character in the table. H/A/D (either case) set 1-0, 0-1 or 0-0
// and move to the next row's home goals; Enter completes the other score
// with 0 if it is "-", sets the winner and moves on; any other character
// above '9' is Rejected. Before Enter the window must have put the editor's
// text into the cell.
SimuKeyAction SimuKeyPress(SimuState& s, char32_t key);

// H, A and D in either case: the keys that set a whole result at once.
bool IsResultLetter(char32_t key);

// "基準チームを勝にする": every unpredicted row where the base team plays
// becomes 1-0 at home or 0-1 away with it as winner; *filled (when given)
// counts the rows. Without a base team ("Non") it changes nothing and fails
// with PredictionNoBaseTeam, the settings' word for none as its name.
Status MakeBaseTeamWin(SimuState& s, const std::string& baseTeam, int* filled = nullptr);

}  // namespace kicktab
