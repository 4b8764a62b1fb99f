// Columns as wide as the texts their cells paint. The view table's widths
// suit the Japanese texts they were made for; a longer text (an English
// header or club name, a large font step) would be cut at the cell's edge.
#pragma once

#include "data/platform.h"
#include "views/grid_pane.h"

namespace kicktab {

// Paints every cell of the pane's grid as the window does (the grid's own
// drawing, then DrawGridCell) on a canvas that only measures, in the grid
// font of fontPointSize through measure, and widens each column whose
// painted texts reach past a cell's edge until none does. A text the cell
// paints over (a fill after it) does not count. A column that fits keeps
// its width to the pixel, a widened one leaves a little room after its
// widest text, a hidden one (width 0) stays hidden, and a chart
// view's pane is left alone.
void WidenColumnsToPaintedTexts(GridPane& pane, int cellUnit, TextMeasure& measure,
                                int fontPointSize);

}  // namespace kicktab
