// The string grid control's own drawing of a cell, before an owner paints
// over it: shared by the Qt grid widget and everything that paints a grid
// without one (pictures, fuzzing).
#pragma once

#include "grid/canvas.h"
#include "grid/grid_model.h"

namespace kicktab {

// The grid control's own drawing of a cell: fixed cells on the button face,
// a selected (not current) cell highlighted, others on the window colour;
// the text as one line at 2, 2 from the top-left corner.
void DrawCellDefault(Canvas& canvas, const GridModel& grid, int col, int row, const CellRect& rect,
                     CellState state);

}  // namespace kicktab
