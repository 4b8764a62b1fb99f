// Every view on a season without data, and on one with clubs but no
// matchday slots to spare: nothing may be read outside the arrays.
#include <gtest/gtest.h>

#include "tests/support/recording.h"
#include "views/view_framework.h"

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
        s.Edit1Text = "3";
        ChooseView(s, view);
        EXPECT_EQ(s.sw1, view);
        EXPECT_GE(s.Grid1.RowCount(), 1);
    }
}

TEST(EmptySeason, MatchdayViewWithoutMatchdays) {
    MainState s;
    s.CellUnit = 7;
    s.Edit1Text = "5";
    ChooseView(s, 30);
    EXPECT_EQ(s.Edit1Text, "0");
    EXPECT_EQ(s.Grid1.RowCount(), 1);
    EXPECT_EQ(s.Grid1.ColCount(), 3);
    EXPECT_EQ(s.Grid1.Cell(1, 0), "前節");
    EXPECT_EQ(s.Grid1.Cell(2, 0), "今節");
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
        s.Edit1Text = "2";
        ChooseView(s, view);
        EXPECT_EQ(s.sw1, view);
    }
}

}  // namespace
}  // namespace kicktab
