/*
 * Paints a cell the way the grid control itself does: state picks brush and font colours, then
 * TextAt fills the cell and draws its text.
 */
#include "grid/default_drawing.h"

namespace kicktab {

void DrawCellDefault(Canvas& canvas, const GridModel& grid, int col, int row, const CellRect& rect,
                     CellState state) {
    if (state.Fixed) {
        canvas.SetBrush(clBtnFace);
        canvas.SetFontColour(clWindowText);
    } else if (state.Selected && !state.Focused) {
        // A focused cell keeps the window colours even inside the selection.
        canvas.SetBrush(clHighlight);
        canvas.SetFontColour(clHighlightText);
    } else {
        canvas.SetBrush(clWindow);
        canvas.SetFontColour(clWindowText);
    }
    canvas.TextAt(rect, rect.Left + 2, rect.Top + 2, grid.Cell(col, row));
}

}  // namespace kicktab
