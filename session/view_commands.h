// The view commands of the main window: a grid shows a view (set up, then
// filled), both grids are shown again, the matchday box's keys. Grids are
// numbered 1 and 2 as the window shows them; a command on one grid leaves
// the active grid as it is. Everything a view does differently is in its
// row of the view table.
#pragma once

#include "session/main_state.h"

namespace kicktab {

// A menu command: the active grid shows the view (homeOnly also sets
// HomeOnly = 1).
void ChooseView(MainState& s, ViewId view, bool homeOnly = false);

// Grid `grid` shows the view: set up, then filled.
void ShowViewIn(MainState& s, int grid, ViewId view);

// Grid `grid` set up for the view: its pane as the view's definition says,
// and the window's part: the header colours, the message line (its colour,
// size and, for views that show it, the view number), the matchday box, the
// pop-up item and the base-team label.
void SetUpGrid(MainState& s, int grid, ViewId view);
// Grid `grid` filled for the view.
void FillGrid(MainState& s, int grid, ViewId view);
// What a fill of grid `grid` reads and writes.
ViewFill FillOf(MainState& s, int grid, ViewId view, ViewOptions& options);
// The window's settings as the views read them.
ViewOptions OptionsOf(const MainState& s);

// The header strip of the active grid takes the active colour, the other's
// the face colour; an active grid other than 1 or 2 changes nothing.
void MarkActiveGrid(MainState& s);
// Both grids (grid <2> only when two are shown) set up and filled again
// with their views; the active grid stays.
void Redisplay(MainState& s);

// The view of a pane whose matchday box acts on it, or nullptr: the box
// and its keys act only while a grid shows such a view.
const ViewDef* MatchdayBoxView(const MainState& s);

// Matchday box keys: F11 / F12 (StepMatchday) and Enter (ConfirmMatchdayBox).
enum class MatchdayKey { PreviousF11, NextF12 };
void StepMatchday(MainState& s, MatchdayKey key);
void ConfirmMatchdayBox(MainState& s, char key);

}  // namespace kicktab
