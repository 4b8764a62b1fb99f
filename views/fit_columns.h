// Column widths fitted to the texts of the grid being filled.
#pragma once

#include "views/view_def.h"

namespace kicktab {

// Every column from 1 to ColCount - 1 of the fill's grid gets the width of its
// widest text (rows 0 to RowCount - 1, measured as one line in the grid font
// through the options' Measure), at least 8 pixels, plus one CellUnit. Column 0
// keeps its width. Without a Measure every text counts as 0 pixels wide.
void FitColumnWidths(const ViewFill& f);

}  // namespace kicktab
