// The tables' operations as the import and the views use them.
#include <gtest/gtest.h>

#include "data/standings.h"
#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Cp;

TEST(Tables, FindOrAddTeamCreatesOnceThenFinds) {
    SeasonData data;
    data.MaxMatchday = 3;
    EXPECT_EQ(FindOrAddTeam(data, Cp("北浜FC")), -1);
    ASSERT_EQ(data.TeamL.size(), 1u);
    EXPECT_EQ(data.CurrentTeam, data.TeamL[0].get());
    EXPECT_EQ(data.TeamL[0]->Points.size(), 4u);
    EXPECT_EQ(FindOrAddTeam(data, Cp("北浜FC")), 0);
    EXPECT_EQ(data.TeamL.size(), 1u);
    EXPECT_EQ(FindOrAddTeam(data, ""), -1);
    EXPECT_EQ(data.CurrentTeam, nullptr);
    EXPECT_EQ(data.TeamL.size(), 1u);
}

TEST(Tables, HalfAndFullWidthKatakanaAreTwoClubs) {
    SeasonData data;
    FindOrAddTeam(data, Cp("ｱｵｿﾞﾗ"));
    EXPECT_EQ(FindTeam(data, Cp("アオゾラ")), -1);
    FindOrAddTeam(data, Cp("アオゾラ"));
    EXPECT_EQ(data.TeamL.size(), 2u);
    EXPECT_EQ(FindTeam(data, Cp("ｱｵｿﾞﾗ")), 0);
    EXPECT_EQ(FindTeam(data, "nobody"), -1);
    EXPECT_EQ(data.TeamL.size(), 2u);
}

TEST(Tables, FindTeamRankOnlyWhileTeamLStandsInRankOrder) {
    SeasonData data;
    test::ImportUtf8(data, test::Game("2026", "J1", 1, "26/02/14(土)", "A", "2-0", "B") +
                               test::Game("2026", "J1", 1, "26/02/14(土)", "C", "1-0", "D"));
    // A 3 pts +2, C 3 pts +1, B 0 pts -2 (goals 0) vs D 0 pts -1: D before B.
    EXPECT_EQ(FindTeamRank(data, "A"), 1);
    EXPECT_EQ(FindTeamRank(data, "C"), 2);
    EXPECT_EQ(FindTeamRank(data, "D"), 3);
    EXPECT_EQ(FindTeamRank(data, "B"), 4);
    EXPECT_EQ(FindTeamRank(data, "X"), -1);
    // Game order of matchday 1: A(1) B(1) C(2) D(2), then by rank.
    for (auto& t : data.TeamL) t->GameNo[0] = t->GameNo[1];
    SortTeams(data, CompareRoundOrder);
    EXPECT_EQ(data.TeamL[1]->Name, "B");
    EXPECT_EQ(FindTeamRank(data, "A"), 1);   // still in its place
    EXPECT_EQ(FindTeamRank(data, "B"), -1);  // position 2, rank 4
    EXPECT_EQ(FindTeamRank(data, "C"), -1);
}

TEST(Tables, ClearTablesOnEmptyTablesLeavesThemEmpty) {
    SeasonData data;
    ClearTables(data);
    EXPECT_TRUE(data.TeamL.empty());
    EXPECT_TRUE(data.GameL.empty());
    EXPECT_TRUE(data.TextBuf.empty());
    test::ImportUtf8(data, test::Game("2026", "J1", 1, "26/02/14(土)", "A", "2-0", "B"));
    ClearTables(data);
    EXPECT_TRUE(data.TeamL.empty());
    EXPECT_TRUE(data.GameL.empty());
    EXPECT_EQ(data.TextLen, 0);
    EXPECT_EQ(data.CurrentTeam, nullptr);
}

}  // namespace
}  // namespace kicktab
