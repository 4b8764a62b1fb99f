/*
 * Copying from the prediction table is tested here. Cells are double-quoted and end with a tab,
 * and each row ends with CRLF. A one-cell selection copies the whole shown table, while a wider
 * one copies only its cells, up to column 6. An overlong cell is cut without splitting a code page
 * 932 character.
 */
#include "prediction/copy_text.h"

#include <gtest/gtest.h>

#include "prediction/entry.h"
#include "prediction/simu_table.h"
#include "session/simu_words.h"
#include "tests/prediction/season_builder.h"
#include "tests/support/prediction_shown.h"

namespace kicktab {
namespace {

TEST(SimuCopyText, OneCellCopiesTheWholeShownTable) {
    SeasonData data = test::MakeSeason(1, {"Alpha", "Bravo"}, {{1, 1, "Alpha", "Bravo"}});
    SimuState s;
    s.Words = SimuTableWords();
    ShowSimuTable(s, data, "Non", 8);
    const std::string expected =
        "\"節\"\t\"日付\"\t\"Home\"\t\"Away\"\t\"勝者\"\t\"H.得点\"\t\"A.得点\"\t\r\n"
        "\"01節\"\t\"26/03/01\"\t\"Alpha\"\t\"Bravo\"\t\"-\"\t\"-\"\t\"-\"\t\r\n";
    // One cell in column 5 and one in column 6, each on row 1; both must copy the header and the
    // single game row.
    const SimuSelection oneCell[] = {{5, 1, 5, 1}, {6, 1, 6, 1}};
    for (const SimuSelection& sel : oneCell)
        EXPECT_EQ(SimuCopyText(s.Grid, sel), expected) << "cell " << sel.Left << "," << sel.Top;
}

TEST(SimuCopyText, SelectionCopiesItsCellsOnly) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    s.Row = 1;
    test::KeyShown(s, U'H', nullptr);
    test::KeyShown(s, U'D', nullptr);
    s.Grid.SetCell(kSimuColHomeGoals, 3, "say \"3\"");  // quotes are not doubled
    // The selection covers columns 5 and 6 of rows 1 to 3: the scores set by H and D, then the
    // edited cell.
    EXPECT_EQ(SimuCopyText(s.Grid, {5, 1, 6, 3}),
              "\"1\"\t\"0\"\t\r\n\"0\"\t\"0\"\t\r\n\"say \"3\"\"\t\"-\"\t\r\n");
    // A selection reaching into the hidden columns stops at column 6.
    EXPECT_EQ(SimuCopyText(s.Grid, {6, 4, 10, 4}), "\"-\"\t\r\n");
}

TEST(SimuCopyText, OverlongCellIsCutAtACharacterBoundary) {
    GridModel g;
    g.SetColCount(7);
    g.SetRowCount(2);
    // The cell is 303 bytes. The cut falls inside the first two-byte character, so that character
    // goes and only the 299 x's remain.
    g.SetCell(0, 0, std::string(299, 'x') + "表表");  // 299 + 2 + 2 code page 932 bytes
    EXPECT_EQ(SimuCopyText(g, {0, 0, 0, 0}).substr(0, 302), "\"" + std::string(299, 'x') + "\"\t");
}

}  // namespace
}  // namespace kicktab
