// kicktab-table's pictures (--png, --svg): the chosen view drawn as the main
// window would show it, in the result grids' font, with no window and no
// display. A grid view is drawn whole, every row and column; a chart view
// at the size the options ask for.
#pragma once

#include <functional>

#include "session/main_state.h"
#include "tools/table_options.h"

namespace kicktab {

// Starts Qt for drawing only, sets the state's text measure, cell unit and
// row height from the result grids' font (as the window's start-up does),
// lets fill choose and fill the view, and writes every picture the options
// name. Returns the exit status: 0, or 1 after a message on standard error
// when a picture cannot be drawn or written (or the build has no Qt). The
// state's measure is cleared again before it returns.
int DrawTablePictures(MainState& s, const TableOptions& o,
                      const std::function<void(MainState&)>& fill);

}  // namespace kicktab
