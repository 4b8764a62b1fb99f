// A grid pane set up for a view, as the view's definition says: title,
// column widths and count, fixed columns, header texts and row heights.
// What a set-up shows outside the pane (the message line, the matchday box,
// the pop-up item) belongs to the window and is set by its controller.
#pragma once

#include <cstdint>

#include "views/grid_pane.h"
#include "views/view_def.h"

namespace kicktab {

// The row height every view starts from, in CellUnit steps.
inline constexpr double kStandardRowUnits = 2.2;

// The pane's grid takes the standard row height; then, for a view of the
// table, the pane takes the view's title, loses any chart, shades and row
// clubs, and
// its grid takes the view's widths, fixed columns, headers (per-matchday
// headers for matchdays 1..maxMatchday), tall rows and column count. A view
// the table does not hold leaves everything else as it was.
void SetUpPane(GridPane& pane, ViewId view, const ViewOptions& options, int32_t maxMatchday);

}  // namespace kicktab
