// The tables' operations as the import and the views use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/standings.h"
#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Cp;

// FindOrAddTeam sizes each new record's arrays from MaxMatchday, so 3 gives four slots (indices 0
// to 3). A repeated name returns the same pointer without adding a record.
TEST(Tables, FindOrAddTeamCreatesOnceThenFinds) {
    SeasonData data;
    data.MaxMatchday = 3;
    TeamRec* made = FindOrAddTeam(data, "北浜FC");
    ASSERT_EQ(data.TeamL.size(), 1u);
    EXPECT_EQ(made, data.TeamL[0].get());
    EXPECT_EQ(data.TeamL[0]->Points.size(), 4u);
    EXPECT_EQ(FindOrAddTeam(data, "北浜FC"), made);
    EXPECT_EQ(data.TeamL.size(), 1u);
    // An empty name adds nothing and gives nullptr, so the list still holds one record.
    EXPECT_EQ(FindOrAddTeam(data, ""), nullptr);
    EXPECT_EQ(data.TeamL.size(), 1u);
}

TEST(Tables, ArraysShareOneBlockWithoutOverlap) {
    for (const int32_t maxMatchday : {-3, 0, 1, 42, 999}) {
        TeamRec t("A", maxMatchday);
        // A negative maxMatchday is clamped to zero, so -3 and 0 both give one slot, and 42 gives
        // 43.
        const std::size_t n = static_cast<std::size_t>(std::max(maxMatchday, 0)) + 1;
        // All fifteen arrays, strings and ints alike, must report the same length n.
        const std::vector<std::size_t> sizes = {t.GameDate.size(),        t.GameNo.size(),
                                                t.Opponent.size(),        t.HomeAway.size(),
                                                t.KickOff.size(),         t.Points.size(),
                                                t.GoalsFor.size(),        t.GoalsAgainst.size(),
                                                t.Attendance.size(),      t.Rank.size(),
                                                t.CumPoints.size(),       t.CumGoalsFor.size(),
                                                t.CumGoalsAgainst.size(), t.CumGoalDiff.size(),
                                                t.ResultSource.size()};
        for (std::size_t s : sizes) EXPECT_EQ(s, n) << maxMatchday;
        // Fill every array to its last slot; each keeps its own values.
        for (std::size_t m = 0; m < n; ++m) {
            t.GameDate[m] = "26/02/14";
            t.Opponent[m] = "opponent name";
            t.KickOff[m] = "19:00";
            t.HomeAway[m] = 'H';
            // Slot m gets eleven distinct integers starting at m*16 across the eleven int arrays,
            // so slot 2 writes 32 to 42. Since 16 exceeds 11, no two writes in any record share a
            // value, and arrays that overlapped in memory would show another array's number below.
            int32_t v = static_cast<int32_t>(m) * 16;
            for (auto* a : {&t.GameNo, &t.Points, &t.GoalsFor, &t.GoalsAgainst, &t.Attendance,
                            &t.Rank, &t.CumPoints, &t.CumGoalsFor, &t.CumGoalsAgainst,
                            &t.CumGoalDiff, &t.ResultSource})
                (*a)[m] = v++;
        }
        // Values are read back only after every slot is written, so a later write that lands in an
        // earlier array or slot is caught.
        for (std::size_t m = 0; m < n; ++m) {
            EXPECT_EQ(t.GameDate[m], "26/02/14");
            EXPECT_EQ(t.Opponent[m], "opponent name");
            EXPECT_EQ(t.KickOff[m], "19:00");
            EXPECT_EQ(t.HomeAway[m], 'H');
            int32_t v = static_cast<int32_t>(m) * 16;
            for (const auto* a : {&t.GameNo, &t.Points, &t.GoalsFor, &t.GoalsAgainst, &t.Attendance,
                                  &t.Rank, &t.CumPoints, &t.CumGoalsFor, &t.CumGoalsAgainst,
                                  &t.CumGoalDiff, &t.ResultSource})
                ASSERT_EQ((*a)[m], v++) << maxMatchday << " slot " << m;
        }
    }
}

// Unplayed points, goals, rank and result source start at -1. Attendance and the cumulative arrays
// start at zero, and HomeAway holds the character '0', not a zero byte.
TEST(Tables, NewRecordHoldsTheStartValues) {
    const TeamRec t("A", 2);
    for (std::size_t m = 0; m <= 2; ++m) {
        EXPECT_EQ(t.GameDate[m], "");
        EXPECT_EQ(t.GameNo[m], 0);
        EXPECT_EQ(t.Opponent[m], "");
        EXPECT_EQ(t.HomeAway[m], '0');
        EXPECT_EQ(t.KickOff[m], "");
        EXPECT_EQ(t.Points[m], -1);
        EXPECT_EQ(t.GoalsFor[m], -1);
        EXPECT_EQ(t.GoalsAgainst[m], -1);
        EXPECT_EQ(t.Attendance[m], 0);
        EXPECT_EQ(t.Rank[m], -1);
        EXPECT_EQ(t.CumPoints[m], 0);
        EXPECT_EQ(t.CumGoalsFor[m], 0);
        EXPECT_EQ(t.CumGoalsAgainst[m], 0);
        EXPECT_EQ(t.CumGoalDiff[m], 0);
        EXPECT_EQ(t.ResultSource[m], -1);
    }
}

// Names compare byte for byte, so the half-width and full-width spellings make two records.
// FindTeam returns the list index, or -1 when the name is absent, and never adds.
TEST(Tables, HalfAndFullWidthKatakanaAreTwoClubs) {
    SeasonData data;
    FindOrAddTeam(data, "ｱｵｿﾞﾗ");
    EXPECT_EQ(FindTeam(data, "アオゾラ"), -1);
    FindOrAddTeam(data, "アオゾラ");
    EXPECT_EQ(data.TeamL.size(), 2u);
    EXPECT_EQ(FindTeam(data, "ｱｵｿﾞﾗ"), 0);
    EXPECT_EQ(FindTeam(data, "nobody"), -1);
    EXPECT_EQ(data.TeamL.size(), 2u);
}

TEST(Tables, FindTeamRankOnlyWhileTeamLStandsInRankOrder) {
    SeasonData data;
    test::ImportUtf8(data, test::Game("2026", "J1", 1, "26/02/14(土)", "A", "2-0", "B") +
                               test::Game("2026", "J1", 1, "26/02/14(土)", "C", "1-0", "D"));
    // A 3 pts +2, C 3 pts +1, B 0 pts -2 (goals 0) vs D 0 pts -1: D before B.
    EXPECT_EQ(FindTeamRank(data, "A"), 1);
    // Here each club's list position equals its rank, so FindTeamRank returns that rank; an
    // unknown name gives -1.
    EXPECT_EQ(FindTeamRank(data, "C"), 2);
    EXPECT_EQ(FindTeamRank(data, "D"), 3);
    EXPECT_EQ(FindTeamRank(data, "B"), 4);
    EXPECT_EQ(FindTeamRank(data, "X"), -1);
    // Game order of matchday 1: A(1) B(1) C(2) D(2), then by rank.
    for (auto& t : data.TeamL) t->GameNo[0] = t->GameNo[1];
    // After this sort B sits at position 2 with rank 4, and C at position 3 with rank 2.
    // FindTeamRank answers only where position and rank agree, so only A keeps its rank.
    SortTeams(data, CompareRoundOrder);
    EXPECT_EQ(data.TeamL[1]->Name, "B");
    EXPECT_EQ(FindTeamRank(data, "A"), 1);   // still in its place
    EXPECT_EQ(FindTeamRank(data, "B"), -1);  // position 2, rank 4
    EXPECT_EQ(FindTeamRank(data, "C"), -1);
}

TEST(Tables, ClearTablesOnEmptyTablesLeavesThemEmpty) {
    SeasonData data;
    // Clearing tables that are already empty must leave them empty and not fail.
    ClearTables(data);
    EXPECT_TRUE(data.TeamL.empty());
    EXPECT_TRUE(data.GameL.empty());
    EXPECT_TRUE(data.TextBuf.empty());
    test::ImportUtf8(data, test::Game("2026", "J1", 1, "26/02/14(土)", "A", "2-0", "B"));
    // After an import, ClearTables empties the team and game lists and resets TextLen to zero.
    ClearTables(data);
    EXPECT_TRUE(data.TeamL.empty());
    EXPECT_TRUE(data.GameL.empty());
    EXPECT_EQ(data.TextLen, 0);
}

}  // namespace
}  // namespace kicktab
