// The words of the prediction table from the catalogue: what the
// prediction window gives its plain table, and what tests of the table
// read as the window would.
#pragma once

#include "prediction/simu_table.h"

namespace kicktab {

SimuWords SimuTableWords();

}  // namespace kicktab
