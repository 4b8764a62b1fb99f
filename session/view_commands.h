// The view chain: a grid gets a view, is set up for it and filled; the
// common row header; the redisplay of both grids; the matchday keys.
// Everything a view does differently is in its row of the view table.
#pragma once

#include "session/main_state.h"

namespace kicktab {

// A menu command: the active grid shows the view (homeOnly also sets
// HomeOnly = 1), set up and filled.
void ChooseView(MainState& s, ViewId view, bool homeOnly = false);

// The active grid becomes the target; it is set up for the view: title,
// widths, headers, the message line, the matchday box and the pop-up item.
void SetUpGrid(MainState& s, ViewId view);
// The target grid is filled for the view.
void FillGrid(MainState& s, ViewId view);
// What a fill of the target grid reads and writes.
ViewFill FillOf(MainState& s, ViewId view, ViewOptions& options);
// The window's settings as the views read them.
ViewOptions OptionsOf(const MainState& s);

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
