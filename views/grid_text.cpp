#include "views/grid_text.h"

#include "data/cp932.h"
#include "data/text_field.h"

namespace kicktab {

namespace {

constexpr std::size_t kMaxCellBytes = 300;

}  // namespace

std::string GridToText(const GridModel& grid, TextEncoding encoding) {
    std::string out;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string& cell = grid.Cell(c, r);
            const std::string_view text(cell.data(), FitLength(cell, kMaxCellBytes));
            if (text.find('\n') != std::string_view::npos) {
                out += '"';
                out += text;
                out += '"';
            } else {
                out += text;
            }
            out += '\t';
        }
        out += "\r\n";
    }
    // Each character converts on its own, so the whole text at once gives
    // what converting cell by cell would.
    return encoding == TextEncoding::Cp932 ? Utf8ToCp932(out) : out;
}

}  // namespace kicktab
