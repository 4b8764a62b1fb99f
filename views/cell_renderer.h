// How every cell of the two result grids is painted: the grid's own default
// drawing, then DrawGridCell, which colours, aligns and rules the cell as
// the pane's view decides (view_paint.h), and adds what every view shares:
// the repaint of data cells, the marked line, the separators of the view
// table and the edge line left of the first scrolling column. The fills
// only write texts.
#pragma once

#include "grid/canvas.h"
#include "grid/default_drawing.h"
#include "views/grid_pane.h"

namespace kicktab {

// Paints one cell of the pane over its default drawing. Reads the pane's
// texts, widths, line marks, view and base row, and cellUnit; keeps nothing
// beyond what the canvas carries to the next cell.
void DrawGridCell(const GridPane& pane, int cellUnit, Canvas& canvas, int col, int row,
                  CellRect rect, CellState cellState = {});

}  // namespace kicktab
