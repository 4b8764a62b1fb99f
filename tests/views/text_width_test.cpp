// Widths of the command-line tools' text measure, in half-width columns.
#include "tools/text_width.h"

#include <gtest/gtest.h>

namespace kicktab {
namespace {

// Wide and full-width characters take two columns, ASCII and half-width katakana one. Seven kanji
// and kana give 14, and the four grid marks count as wide, 4 × 2 = 8.
TEST(HalfWidthColumns, ByEastAsianWidth) {
    const struct {
        const char* what;
        std::string text;
        int columns;
    } cases[] = {
        {"empty", "", 0},
        {"ASCII", "01 Alpha", 8},
        {"kanji and kana", "東京ヴェルディ", 14},
        {"half-width katakana", "ﾄｳｷｮｳ", 5},
        {"full-width letters", "ＦＣ", 4},
        {"ambiguous marks of the grids", "〇△◆×", 8},
        {"Latin letter outside ASCII", "ğ", 1},
        {"four-byte wide character", "𠮷", 2},
        {"broken sequences count a column a byte",
         "A\xE6\x9D"
         "B\xFF",
         5},
    };
    for (const auto& c : cases) EXPECT_EQ(HalfWidthColumns(c.text), c.columns) << c.what;
}

// The result is the text's columns times the unit with either second argument: 8 × 7 = 56 and 7 ×
// 7 = 49.
TEST(ColumnMeasure, CellUnitsPerColumn) {
    ColumnMeasure measure(7);
    EXPECT_EQ(measure.TextWidth("05 Delta", 9), 56);
    EXPECT_EQ(measure.TextWidth("03 東京", 72), 49);
}

}  // namespace
}  // namespace kicktab
