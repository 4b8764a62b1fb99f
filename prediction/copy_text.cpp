/*
 * Builds the clipboard text of the prediction table's selection, clamped to the shown columns and
 * the existing rows.
 */
#include "prediction/copy_text.h"

#include <algorithm>

#include "data/text_field.h"
#include "prediction/simu_table.h"

namespace kicktab {

std::string SimuCopyText(const GridModel& grid, const SimuSelection& selection) {
    SimuSelection sel = selection;
    // A single selected cell widens to the whole shown table before the clamping below.
    if (sel.Left == sel.Right && sel.Top == sel.Bottom)
        sel = SimuSelection{0, 0, kSimuShownCols - 1, grid.RowCount() - 1};
    sel.Left = std::max(sel.Left, 0);
    sel.Top = std::max(sel.Top, 0);
    sel.Right = std::min(sel.Right, kSimuShownCols - 1);
    // With an empty grid, Bottom becomes -1, so no row is copied and the text is empty.
    sel.Bottom = std::min(sel.Bottom, grid.RowCount() - 1);
    std::string text;
    for (int r = sel.Top; r <= sel.Bottom; ++r) {
        for (int c = sel.Left; c <= sel.Right; ++c) {
            const std::string& cell = grid.Cell(c, r);
            text += '"';
            text.append(cell, 0, FitLength(cell, kCopyCellBytes));
            text += "\"\t";
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace kicktab
