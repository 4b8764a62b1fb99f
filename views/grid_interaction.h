// Mouse interaction with the two result grids as plain routines over
// MainState: activating a grid, the pop-up item that marks a line, choosing
// the base team by a double click, clearing the marks. The Qt
// window passes the grid (1 or 2) and the row.
#pragma once

#include <string>

#include "views/main_state.h"

namespace kicktab {

// Caption of the pop-up item in the views that offer no marking (20, 30, 40).
inline constexpr const char* kNoLineMarkCaption = "***";
// Caption before the first click on a grid.
inline constexpr const char* kLineColorStartCaption = "この行に色を付ける";

// The view shown in grid n (sw1 or sw2).
int ViewOfGrid(const MainState& s, int n);

// "%d行に色を付ける" with row, or "***" in views 20, 30 and 40.
std::string LineColorCaption(int view, int row);

// A click on a data cell of grid n whose current row is row: grid n becomes
// the target and the active grid, CurrentView its view (as the repaint
// leaves it), and the matchday box is shown only when that grid shows view
// 30. Returns the pop-up item's new caption.
std::string GridClick(MainState& s, int n, int row);

// A click on a fixed-column cell of grid n: as GridClick for the clicked row,
// but the matchday box is left as it is. The caller makes row current.
std::string GridFixedCellClick(MainState& s, int n, int row);

// A double click on row `row` of grid n: the club named in column 0 becomes
// the base team; view 40 is rebuilt at once for it. Nothing happens in views
// 20 and 30, and on a row whose column 0 holds no "rank name" text (the
// header row, an empty row). Returns true when the base team was set.
bool GridDblClick(MainState& s, int n, int row);

// The pop-up item "この行に色を付ける" with its current caption: marks row
// `row` of the target grid (column 1 := "1"), unless the caption is "***" or
// the row is not a data row. Returns true when a row was marked.
bool LineColorClick(MainState& s, const std::string& caption, int row);

// "選択行解除": empties column 1 of every data row of the active grid, which
// also becomes the target; nothing in view 30, whose column 1 holds data.
void ClearLineMarks(MainState& s);

}  // namespace kicktab
