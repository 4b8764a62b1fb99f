#include "views/grid_text.h"

#include "data/cp932.h"
#include "data/text_field.h"

namespace kicktab {

namespace {

constexpr std::size_t kMaxCellBytes = 300;

// A character never takes more bytes in code page 932 than in UTF-8, so a
// UTF-8 text within the limit needs no conversion to be checked.
std::string CellText(const std::string& utf8, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8 && utf8.size() <= kMaxCellBytes) return utf8;
    std::string cp932 = Utf8ToCp932(utf8);
    if (cp932.size() <= kMaxCellBytes) return encoding == TextEncoding::Cp932 ? cp932 : utf8;
    cp932 = FitField(cp932, kMaxCellBytes);
    return encoding == TextEncoding::Cp932 ? cp932 : Cp932ToUtf8(cp932);
}

}  // namespace

std::string GridToText(const GridModel& grid, TextEncoding encoding) {
    std::string out;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.ColCount(); ++c) {
            const std::string text = CellText(grid.Cell(c, r), encoding);
            if (text.find('\n') != std::string::npos) {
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
    return out;
}

}  // namespace kicktab
