// The text that "コピー(&C)" puts on the clipboard from the prediction table.
#pragma once

#include <string>

#include "grid/grid_model.h"

namespace kicktab {

// Longest cell text copied, in code page 932 bytes.
inline constexpr std::size_t kCopyCellBytes = 300;

// The grid's selected rectangle, inclusive, as the grid reports it.
struct SimuSelection {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// Every selected cell as "\"text\"\t", each row ended by CR LF (UTF-8).
// A selection of a single cell copies the whole shown table instead: rows 0
// to RowCount - 1, columns 0 to 6. The hidden columns are never copied.
// Quotes inside a cell are not doubled; a cell is cut after 300 bytes of
// code page 932 at a character boundary.
std::string SimuCopyText(const GridModel& grid, const SimuSelection& selection);

}  // namespace kicktab
