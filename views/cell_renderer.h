// How every cell of the two result grids is painted: the grid's own default
// drawing, then DrawGridCell, which colours, aligns and rules the cell by the
// view number, the cell's text and a few fields of the main window. The
// fills only write texts; everything visual beyond plain text is decided here.
#pragma once

#include "grid/canvas.h"
#include "grid/default_drawing.h"
#include "grid/grid_model.h"
#include "views/main_state.h"

namespace kicktab {

inline constexpr Colour MarkedLineColour = 0xFFE6DC;  // RGB 220, 230, 255
inline constexpr Colour GameEvenColour = 0x8CFFFF;    // RGB 255, 255, 140
inline constexpr Colour GameOddColour = 0xD2E6FF;     // RGB 255, 230, 210
inline constexpr Colour BaseRowColour = 0xFFE6E6;     // RGB 230, 230, 255
inline constexpr Colour WinStreakColour = 0xBEFFBE;   // RGB 190, 255, 190
inline constexpr Colour LossStreakColour = 0xDCDCFF;  // RGB 255, 220, 220
inline constexpr Colour FixedEdgeColour = 0xE72CF9;   // RGB 249, 44, 231

// The draw-cell handler of a result grid: makes `grid` the target grid and
// its view (sw1 for grid 1, sw2 for grid 2, by its Tag) the current view,
// then paints over the default drawing. Reads the grid's texts and widths,
// the line marks, BaseRow1/BaseRow2 and CellUnit; keeps nothing itself
// beyond what the canvas carries to the next cell.
void DrawGridCell(MainState& state, GridModel& grid, Canvas& canvas, int col, int row,
                  CellRect rect, CellState cellState = {});

}  // namespace kicktab
