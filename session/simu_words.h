// The words of the prediction table from the catalogue: what the
// prediction window gives its plain table, and what tests of the table
// read as the window would.
#pragma once

#include <string>

#include "grid/grid_model.h"
#include "prediction/simu_table.h"

namespace kicktab {

SimuWords SimuTableWords();

// The text cell (col, row) of the prediction grid g shows: the clubs by
// their shown names (views/shown_names.h) and a predicted draw in the
// current language; every other cell, and the header row, as it is. The
// cells themselves keep the league's names and the prediction file's word.
std::string SimuShownText(const GridModel& g, int col, int row);

// A copy of g whose club and winner cells hold what SimuShownText shows,
// for a copy of the table as the user reads it.
GridModel ShownSimuGrid(const GridModel& g);

}  // namespace kicktab
