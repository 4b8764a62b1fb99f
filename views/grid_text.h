// All cells of a grid as tab-separated text, the form "全セルをコピー(&C)"
// puts on the clipboard and kicktab-table prints.
#pragma once

#include <string>

#include "data/text_file.h"
#include "grid/grid_model.h"

namespace kicktab {

// Rows 0..RowCount-1, columns 0..ColCount-1 (hidden and fixed ones too).
// Every cell is followed by a TAB, the row's last one included, and every
// row ends with CR LF. A cell holding a line feed is written between double
// quotes with the line feed kept; inner quotes are not doubled. A cell is
// cut to 300 bytes of code page 932 at a character boundary, in either
// encoding, so both forms hold the same characters.
std::string GridToText(const GridModel& grid, TextEncoding encoding);

}  // namespace kicktab
