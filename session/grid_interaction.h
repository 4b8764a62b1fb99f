// Mouse interaction with the two result grids as plain routines over
// MainState: activating a grid, the pop-up item that marks a line, choosing
// the base team by a double click, clearing the marks. The Qt window passes
// the grid (1 or 2) and the row; what a view allows is in its definition.
#pragma once

#include <string>

#include "session/main_state.h"
#include "texts/texts.h"

namespace kicktab {

// Caption of the pop-up item in the views that offer no marking.
inline std::string NoLineMarkCaption() { return std::string(Text(TextId::NoLineMark)); }
// Caption before the first click on a grid.
inline std::string LineColorStartCaption() { return std::string(Text(TextId::MarkRowStart)); }

// TextId::MarkRow with row, or NoLineMarkCaption where the view offers no marking.
std::string LineColorCaption(ViewId view, int row);

// A click on a data cell of grid n whose current row is row: grid n becomes
// the active grid, and the matchday box is shown only when that grid's view
// follows the box. Returns the pop-up item's new caption.
std::string GridClick(MainState& s, int n, int row);

// A click on a fixed-column cell of grid n: as GridClick for the clicked row,
// but the matchday box is left as it is. The caller makes row current.
std::string GridFixedCellClick(MainState& s, int n, int row);

// A double click on row `row` of grid n: the club the row shows (the pane's
// RowClubs, as the row header wrote it) becomes the base team, in the views
// that pick one; a view that follows the base team is rebuilt at once.
// Nothing happens on a row that shows no club (the header row, an empty
// row). Returns true when the base team was set.
bool GridDblClick(MainState& s, int n, int row);

// A click on grid n's chart that hit club `club` (an index into the pane's
// chart data; -1: no club): the club is highlighted, or, when it already
// was, or on empty space, the highlight is cleared. The pane keeps the
// club's name, so that the chart built again highlights it too. Returns
// true when the highlight changed.
bool ClickChartClub(MainState& s, int n, int32_t club);

// The pop-up item "この行に色を付ける" with its current caption: marks row
// `row` of grid n, unless the caption is NoLineMarkCaption or the row is not a data row.
// Returns true when a row was marked. The window passes the active grid, the
// one whose click made the caption.
bool MarkLine(MainState& s, int n, const std::string& caption, int row);

// "選択行解除": empties the marks of every data row of the active grid;
// nothing in a view whose mark column holds data.
void ClearLineMarks(MainState& s);

}  // namespace kicktab
