// Views 100 and 101: home attendance in matchday order and its average.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

// Alpha hosts matchdays 1, 3 and 4 (the last still to play) and plays away on
// matchday 2. Bravo has no home game: matchdays 2 and 3 are its days off.
// Urawa hosts matchday 2 and is off on matchdays 1 and 4.
std::vector<GameSpec> Games() {
    return {
        {1, "24/03/01", "Alpha", "Bravo", 1, 0, 12345},
        {2, "24/03/08", kUrawa, "Alpha", 0, 0, 8000},
        {3, "24/03/15", "Alpha", kUrawa, 2, 1, 10000},
        {4, "24/03/22", "Alpha", "Bravo"},
    };
}

struct RowCase {
    std::string club;
    std::vector<std::string> cells;  // from column 4
};

TEST(FillAttendance, HomeGamesAndAverage) {
    const struct {
        int view;
        const char* legend;
        std::vector<RowCase> rows;
    } cases[] = {
        {100,
         "  100 入場観客数",
         {
             {"Alpha", {"  11,172", " 12,345 ", " 10,000 ", "      0 "}},
             {"Bravo", {"", "      0 ", "      0 ", ""}},
             {kUrawa, {"   8,000", "      0 ", "  8,000 ", "      0 "}},
         }},
        {101,
         "  101 入場観客数",
         {
             {"Alpha", {"  11,172", " 12,345 Bravo", " 10,000 " + kUrawa, "      0 Bravo"}},
             {"Bravo", {"", "      0 ", "      0 ", ""}},
             {kUrawa, {"   8,000", "      0 ", "  8,000 Alpha", "      0 "}},
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.view);
        Season season(4, {"Alpha", "Bravo", kUrawa}, Games());
        GridModel& g = season.Show(k.view, FillAttendance);
        EXPECT_EQ(season.s.MessageLine.Text, k.legend);
        EXPECT_EQ(g.ColCount(), 8);
        EXPECT_EQ(g.Cell(5, 0), "  01");
        EXPECT_EQ(g.Cell(7, 0), "  03");
        for (const RowCase& row : k.rows) {
            const int r = season.Row(row.club);
            ASSERT_GT(r, 0) << row.club;
            for (std::size_t i = 0; i < row.cells.size(); ++i)
                EXPECT_EQ(g.Cell(4 + static_cast<int>(i), r), row.cells[i])
                    << row.club << " column " << 4 + i;
        }
    }
}

// A club without away games fills every matchday column; the shorter rows
// must not show, past the row header's columns, texts of an earlier view.
TEST(FillAttendance, ShorterRowsLeaveNothingBehind) {
    Season season(
        2, {"X", "Y", "Z"},
        {{1, "24/03/01", "X", "Y", 1, 0, 1000}, {2, "24/03/08", "X", "Z", 1, 0, 1234567}});
    GridModel& g = season.Grid();
    for (int r = 1; r <= 3; ++r) g.SetCell(6, r, "stale");
    season.Show(100, FillAttendance);
    EXPECT_EQ(g.ColCount(), 7);
    const int x = season.Row("X"), y = season.Row("Y"), z = season.Row("Z");
    EXPECT_EQ(g.Cell(5, x), "  1,000 ");
    EXPECT_EQ(g.Cell(6, x), "1,234,567 ") << "a text wider than its field is not cut";
    EXPECT_EQ(g.Cell(4, x), " 617,783");
    EXPECT_EQ(g.Cell(6, y), "");
    EXPECT_EQ(g.Cell(6, z), "");
}

}  // namespace
}  // namespace kicktab::filltest
