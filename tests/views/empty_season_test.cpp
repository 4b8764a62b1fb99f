// Every view on a season without data, and on one with clubs but no
// matchday slots to spare: nothing may be read outside the arrays.
#include <gtest/gtest.h>

#include "session/view_commands.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

constexpr int kViews[] = {10, 11, 12, 13, 14, 15, 16, 20,  30, 40,
                          41, 50, 51, 60, 61, 70, 90, 100, 101};

TEST(EmptySeason, EveryViewSetsUpAndFills) {
    for (int view : kViews) {
        SCOPED_TRACE("view " + std::to_string(view));
        test::FixedWidthMeasure measure;
        MainState s;
        s.CellUnit = 7;
        s.Measure = &measure;
        s.MatchdayBoxText = "3";
        ChooseView(s, ViewId{view});
        EXPECT_EQ(s.Panes[0].View, ViewId{view});
        EXPECT_GE(s.Panes[0].Grid.RowCount(), 1);
    }
}

TEST(EmptySeason, MatchdayViewWithoutMatchdays) {
    MainState s;
    s.CellUnit = 7;
    s.MatchdayBoxText = "5";
    ChooseView(s, ViewId{30});
    EXPECT_EQ(s.MatchdayBoxText, "0");
    EXPECT_EQ(s.Panes[0].Grid.RowCount(), 1);
    EXPECT_EQ(s.Panes[0].Grid.ColCount(), 3);
    EXPECT_EQ(s.Panes[0].Grid.Cell(1, 0), "前節");
    EXPECT_EQ(s.Panes[0].Grid.Cell(2, 0), "今節");
}

TEST(EmptySeason, ClubRecordsShorterThanTheSeason) {
    // A record made before MaxMatchday grew has too few slots; the views
    // skip what is missing instead of reading past it.
    for (int view : kViews) {
        SCOPED_TRACE("view " + std::to_string(view));
        test::FixedWidthMeasure measure;
        MainState s;
        s.CellUnit = 7;
        s.Measure = &measure;
        s.Data.MaxMatchday = 0;
        FindOrAddTeam(s.Data, "Short");
        FindOrAddTeam(s.Data, "Other");
        s.Data.MaxMatchday = 3;
        s.MatchdayBoxText = "2";
        ChooseView(s, ViewId{view});
        EXPECT_EQ(s.Panes[0].View, ViewId{view});
    }
}

}  // namespace
}  // namespace kicktab
