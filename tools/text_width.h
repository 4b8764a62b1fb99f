// Text widths for the command-line tools, which have no font: a character
// takes one or two half-width columns by Unicode's East Asian Width.
#pragma once

#include <string_view>

#include "data/platform.h"

namespace kicktab {

// Columns of UTF-8 text: two for wide, full-width and ambiguous characters
// (the grid's Japanese fonts draw ambiguous ones such as △, ◆ and × at full
// width), one for the others and for each byte of a broken sequence.
int HalfWidthColumns(std::string_view utf8);

// cellUnit pixels per column: close enough to a fixed-pitch grid font for
// fitting columns (FitColumnWidths) without one. The point size is ignored.
class ColumnMeasure : public TextMeasure {
  public:
    explicit ColumnMeasure(int cellUnit) : cellUnit_(cellUnit) {}
    int TextWidth(std::string_view utf8, int) override {
        return HalfWidthColumns(utf8) * cellUnit_;
    }

  private:
    int cellUnit_;
};

}  // namespace kicktab
