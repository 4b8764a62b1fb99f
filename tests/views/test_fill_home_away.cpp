// Views 50 and 51: home and away records, marks and goals in play order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/fill_season.h"
#include "views/fills.h"

namespace kicktab::filltest {
namespace {

// Alpha plays only at home: won, lost, drawn in play order (matchday 2 was
// postponed to April), then a home game without result. Bravo plays only
// away. Charlie's home win on matchday 5 is a prediction.
std::vector<GameSpec> Games() {
    return {
        {1, "24/03/02", "Alpha", "Bravo", 2, 0},         {2, "24/04/20", "Alpha", "Charlie", 1, 1},
        {3, "24/03/16", "Alpha", "Bravo", 0, 1},         {4, "24/03/23", "Alpha", "Charlie"},
        {5, "24/03/30", "Charlie", "Bravo", 3, 0, 0, 1},
    };
}

struct RowCase {
    const char* club;
    std::vector<std::string> cells;  // from column 4
};

void ExpectRows(Season& season, const GridModel& g, const std::vector<RowCase>& rows) {
    for (const RowCase& k : rows) {
        const int r = season.Row(k.club);
        ASSERT_GT(r, 0) << k.club;
        for (std::size_t i = 0; i < k.cells.size(); ++i)
            EXPECT_EQ(g.Cell(4 + static_cast<int>(i), r), k.cells[i])
                << k.club << " column " << 4 + i;
    }
}

TEST(FillHomeAwayMarks, RecordsAndMarksBySide) {
    Season season(5, {"Alpha", "Bravo", "Charlie"}, Games());
    GridModel& g = season.Show(50, FillHomeAwayMarks);
    EXPECT_EQ(g.ColCount(), 9);
    EXPECT_EQ(g.ColWidth(1), 0);
    EXPECT_EQ(season.s.MessageLine.Text, "  50  試合実施順");
    // Standings: Charlie 4 (+3), Alpha 4 (+1), Bravo 3.
    EXPECT_EQ(season.Row("Charlie"), 1);
    ExpectRows(season, g,
               {
                   {"Alpha", {"1-1-1", "0-0-0", "1-1-1", "(04) ◯◆△", "(00) "}},
                   {"Bravo", {"0-0-0", "1-0-2", "1-0-2", "(00) ", "(03) ◆◯◆"}},
                   {"Charlie", {"1-0-0", "0-1-0", "1-1-0", "(03) ◯", "(01) △"}},
               });
    // Column 8 is sized to its widest text, "(03) ◆◯◆": 8 characters of 7 pixels.
    EXPECT_EQ(g.ColWidth(8), 8 * 7 + 7);
}

TEST(FillHomeAwayGoals, OneCharacterPerGameBySide) {
    Season season(5, {"Alpha", "Bravo", "Charlie"}, Games());
    GridModel& g = season.Show(51, FillHomeAwayGoals);
    EXPECT_EQ(g.ColCount(), 8);
    EXPECT_EQ(season.s.MessageLine.Text, "  51 得失点表示　（上段：得点　下段：失点）");
    ExpectRows(season, g,
               {
                   {"Alpha", {" 3\n 2", "201\n011", " 0\n 0", "\n"}},
                   {"Bravo", {" 0\n 0", "\n", " 1\n 5", "010\n203"}},
                   {"Charlie", {" 3\n 0", "3\n0", " 1\n 1", "1\n1"}},
               });
    // At most three games a side: the narrowest width, six units.
    EXPECT_EQ(g.ColWidth(5), 42);
    EXPECT_EQ(g.ColWidth(7), 42);
}

TEST(FillHomeAwayGoals, GoalLettersAndWideColumns) {
    // X hosts Y five times: 10-2, 17-18, 19-0, 20-25, 9-3.
    Season season(5, {"X", "Y"},
                  {
                      {1, "24/03/01", "X", "Y", 10, 2},
                      {2, "24/03/08", "X", "Y", 17, 18},
                      {3, "24/03/15", "X", "Y", 19, 0},
                      {4, "24/03/22", "X", "Y", 20, 25},
                      {5, "24/03/29", "X", "Y", 9, 3},
                  });
    GridModel& g = season.Show(51, FillHomeAwayGoals);
    // Twenty or more goals show as "*".
    ExpectRows(season, g,
               {
                   {"X", {"75\n48", "AHJ*9\n2i0*3", " 0\n 0", "\n"}},
                   {"Y", {" 0\n 0", "\n", "48\n75", "2i0*3\nAHJ*9"}},
               });
    EXPECT_EQ(g.ColWidth(5), 7 * (5 + 3));
    EXPECT_EQ(g.ColWidth(7), 7 * (5 + 3));
}

TEST(FillHomeAwayGoals, NoResultYet) {
    Season season(2, {"X", "Y", "Z"}, {{1, "24/03/01", "X", "Y"}, {2, "24/03/08", "Z", "X"}});
    GridModel& g = season.Show(51, FillHomeAwayGoals);
    ExpectRows(season, g,
               {
                   {"X", {" 0\n 0", "\n", " 0\n 0", "\n"}},
                   {"Z", {" 0\n 0", "\n", " 0\n 0", "\n"}},
               });
    EXPECT_EQ(g.ColWidth(5), 42);
    EXPECT_EQ(g.ColWidth(7), 42);
}

}  // namespace
}  // namespace kicktab::filltest
