/*
 * Checks GridToText, which turns a grid into copied text: a TAB after every cell, CR LF after
 * every row, and double quotes around a cell holding a line feed, while quotes inside other cells
 * stay as they are. Cells are cut to a length limit and then encoded as UTF-8 or code page 932.
 */
#include "views/grid_text.h"

#include <gtest/gtest.h>

#include <string>

#include "data/cp932.h"

namespace kicktab {
namespace {

TEST(GridText, EveryCellTabbedEveryRowCrLfLineFeedsQuoted) {
    GridModel g;
    g.SetColCount(3);
    g.SetRowCount(2);
    g.SetColWidth(1, 0);  // hidden columns are copied too
    g.SetCell(0, 0, "順.Team");
    g.SetCell(1, 0, "色");
    g.SetCell(2, 0, "Gm\n数");
    g.SetCell(0, 1, "say \"hi\"");
    g.SetCell(2, 1, "3");
    // This cell lies past the column count, so it is not printed and row 1 ends after column 2.
    g.SetCell(3, 1, "outside the counts");
    EXPECT_EQ(GridToText(g, TextEncoding::Utf8),
              "順.Team\t色\t\"Gm\n数\"\t\r\nsay \"hi\"\t\t3\t\r\n");
}

TEST(GridText, CodePage932AndTheCellLimit) {
    GridModel g;
    g.SetColCount(2);
    g.SetRowCount(1);
    const std::string kanji200 = [] {
        std::string t;
        for (int i = 0; i < 200; ++i) t += "表";
        return t;
    }();
    g.SetCell(0, 0, "東京");
    g.SetCell(1, 0, kanji200);
    std::string expected150;
    // The limit counts characters, not bytes: 150 of the 200 are kept in both encodings.
    for (int i = 0; i < 150; ++i) expected150 += "表";

    struct Case {
        const char* name;
        TextEncoding encoding;
        std::string expected;
    };
    const Case cases[] = {
        {"UTF-8", TextEncoding::Utf8, "東京\t" + expected150 + "\t\r\n"},
        {"code page 932", TextEncoding::Cp932,
         Utf8ToCp932("東京") + "\t" + Utf8ToCp932(expected150) + "\t\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GridToText(g, c.encoding), c.expected);
    }
}

TEST(GridText, SingleCellGrid) {
    GridModel g;
    g.SetColCount(1);
    g.SetRowCount(1);
    // Even an empty cell gets its TAB, so one cell gives a TAB and then CR LF.
    EXPECT_EQ(GridToText(g, TextEncoding::Utf8), "\t\r\n");
}

}  // namespace
}  // namespace kicktab
