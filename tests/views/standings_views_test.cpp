// Views 10 to 15 on the five-club season of season_fixture.cpp. Final table
// (points, difference, goals for): Alpha 7 +4 5, Charlie 2 0 2, 東京 1 0 1,
// Bravo 1 -2 1, Delta 1 -2 1; Bravo stands above Delta by name.
#include <gtest/gtest.h>

#include <vector>

#include "data/standings.h"
#include "session/view_commands.h"
#include "tests/views/season_fixture.h"

namespace kicktab {
namespace {

using test::RowText;

struct RowsCase {
    int view;
    int ruiDisp;
    int columns;
    std::vector<const char*> rows;  // rows 0.., cells joined by '|'
    const char* legend;
};

const RowsCase kCases[] = {
    {10,
     0,
     10,
     {"順.Team|色|Gm数|勝点|得点|失点|差|勝|分|敗", "01 Alpha||3|7|5|1|4|2|1|0",
      "02 Charlie||2|2|2|2|0|0|2|0", "03 東京||1|1|1|1|0|0|1|0", "04 Bravo||2|1|1|3|-2|0|1|1",
      "05 Delta||2|1|1|3|-2|0|1|1"},
     "  SW:10"},
    // Ranks after every matchday; matchday 4 is unplayed and repeats matchday 3.
    // Charlie and Delta are level after matchday 1 and split by name.
    {11,
     0,
     8,
     {"順.Team|色|Gm数|勝点|01節|02節|03節|04節", "01 Alpha||3|7|1|1|1|1",
      "02 Charlie||2|2|2|2|2|2", "03 東京||1|1|4|3|3|3", "04 Bravo||2|1|5|4|4|4",
      "05 Delta||2|1|3|5|5|5"},
     "  SW:11"},
    // Alpha played matchday 2 after matchday 3, so its third column is matchday 2.
    {12,
     0,
     8,
     {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|3|4|7|", "02 Charlie||2|2|1|2||",
      "03 東京||1|1|1|||", "04 Bravo||2|1|0|1||", "05 Delta||2|1|1|1||"},
     "　12 試合実施順 "},
    // Going on through the games without result repeats the last total; Alpha
    // (a matchday off) ends one column before Delta.
    {12,
     1,
     8,
     {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|3|4|7|", "02 Charlie||2|2|1|2|2|",
      "03 東京||1|1|1|1|1|", "04 Bravo||2|1|0|1|1|", "05 Delta||2|1|1|1|1|1"},
     "　12 試合実施順 "},
    {13,
     0,
     8,
     {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|2|3|5|", "02 Charlie||2|2|1|2||",
      "03 東京||1|1|1|||", "04 Bravo||2|1|0|1||", "05 Delta||2|1|1|1||"},
     "　13 試合実施順"},
    {14,
     0,
     8,
     {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|0|1|1|", "02 Charlie||2|2|1|2||",
      "03 東京||1|1|1|||", "04 Bravo||2|1|2|3||", "05 Delta||2|1|1|3||"},
     "　14 試合実施順"},
    {15,
     0,
     8,
     {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|2|2|4|", "02 Charlie||2|2|0|0||",
      "03 東京||1|1|0|||", "04 Bravo||2|1|-2|-2||", "05 Delta||2|1|0|-2||"},
     "　15 試合実施順"},
    {15,
     7,
     8,
     {"順.Team|色|Gm数|勝点|01|02|03|04", "01 Alpha||3|7|2|2|4|", "02 Charlie||2|2|0|0|0|",
      "03 東京||1|1|0|0|0|", "04 Bravo||2|1|-2|-2|-2|", "05 Delta||2|1|0|-2|-2|-2"},
     "　15 試合実施順"},
};

TEST(StandingsViews, CellsOfTheSmallSeason) {
    for (const auto& c : kCases) {
        SCOPED_TRACE("view " + std::to_string(c.view) + " RuiDispSW " + std::to_string(c.ruiDisp));
        MainState s;
        test::BuildSmallSeason(s);
        s.RunOnPastUnplayed = c.ruiDisp;
        ChooseView(s, ViewId{c.view});
        ASSERT_EQ(s.Panes[0].Grid.RowCount(), static_cast<int>(c.rows.size()));
        EXPECT_EQ(s.Panes[0].Grid.ColCount(), c.columns);
        for (std::size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(RowText(s.Panes[0].Grid, static_cast<int>(r), c.columns), c.rows[r])
                << "row " << r;
        EXPECT_EQ(s.MessageLine.Text, c.legend);
    }
}

// Xeno has a result on matchday 1 only; Yoke and Zulu play each other on
// matchday 2, which has no result, so Zulu has no result at all.
void BuildNoResultSeason(MainState& s) {
    static const test::GameSpec kGames[] = {
        {1, "24/04/01", "19:00", "Xeno", "Yoke", 3, 1},
        {2, "24/04/08", "19:00", "Yoke", "Zulu", -1, -1},
    };
    test::BuildSeason(s, 2, kGames);
}

TEST(StandingsViews, ClubWithoutAnyResult) {
    // Zulu (0 points, difference 0) stands above Yoke (0 points, -2).
    const std::pair<int, const char*> cases[] = {{0, "02 Zulu||0|0||"}, {1, "02 Zulu||0|0|0|"}};
    for (auto [rui, row] : cases) {
        SCOPED_TRACE("RuiDispSW " + std::to_string(rui));
        MainState s;
        BuildNoResultSeason(s);
        s.RunOnPastUnplayed = rui;
        ChooseView(s, ViewId{13});
        EXPECT_EQ(RowText(s.Panes[0].Grid, 2, 6), row);
    }
}

TEST(StandingsViews, PredictedResultCountsAndTakesItsPlaceByDate) {
    MainState s;
    BuildNoResultSeason(s);
    // A prediction written back for matchday 2: Yoke 2-2 Zulu.
    for (const char* name : {"Yoke", "Zulu"}) {
        const int32_t found = FindTeam(s.Data, name);
        ASSERT_GE(found, 0);
        TeamRec& t = *s.Data.TeamL[found];
        t.Points[2] = 1;
        t.GoalsFor[2] = t.GoalsAgainst[2] = 2;
        t.ResultSource[2] = 1;
    }
    ComputeCumulative(s.Data);
    ComputeRanks(s.Data);
    ChooseView(s, ViewId{13});
    EXPECT_EQ(RowText(s.Panes[0].Grid, 1, 6), "01 Xeno||1|3|3|");
    EXPECT_EQ(RowText(s.Panes[0].Grid, 2, 6), "02 Zulu||1|1|2|");
    EXPECT_EQ(RowText(s.Panes[0].Grid, 3, 6), "03 Yoke||2|1|1|3");
}

}  // namespace
}  // namespace kicktab
