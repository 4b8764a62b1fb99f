// Whole seasons read from the fixtures: odd number of clubs, postponed and
// called-off games, and the two-stage 2015 season.
#include <gtest/gtest.h>

#include "tests/data/season_text.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

using test::Club;
using test::Cp;

// odd_clubs_2026.txt, J1: three clubs, one game and one club off per matchday.
//   1 Zeta 1-1 北浜 (12,345)   2 北浜 2-0 南湊, played 26/03/18 (postponed)
//   3 南湊 0-2 Zeta            4 Zeta 中止 北浜            5 南湊 vs Zeta
class OddClubsSeason : public ::testing::Test {
  protected:
    // SetUp passes each step's result through Report with the recording messages. The ASSERT stops
    // SetUp at the first failing step, so later steps never run on a half-read season.
    void SetUp() override {
        ASSERT_TRUE(
            Report(&messages, ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "odd_clubs_2026.txt")));
        // The recording busy object goes with the import, so SeasonFields can check that the
        // import began it once and brought its depth back to 0.
        ASSERT_TRUE(Report(&messages, ImportResultText(data, "J1", &busy)));
        zeta = Club(data, "Zeta");
        kitahama = Club(data, "北浜");
        minato = Club(data, "南湊");
        // The three clubs are checked together here, so every test body can dereference them
        // without checking again.
        ASSERT_TRUE(zeta && kitahama && minato);
    }
    SeasonData data;
    test::RecordingMessages messages;
    test::RecordingBusy busy;
    // These point at records owned by data, and stay null until SetUp finds the clubs by name.
    const TeamRec* zeta = nullptr;
    const TeamRec* kitahama = nullptr;
    const TeamRec* minato = nullptr;
};

TEST_F(OddClubsSeason, SeasonFields) {
    // An empty list means neither the read nor the import reported a message.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(busy.begun, 1);
    EXPECT_EQ(busy.depth, 0);
    EXPECT_EQ(data.Season, "2026");
    EXPECT_EQ(data.Category, "J1");
    EXPECT_EQ(data.GameL.size(), 5u);
    EXPECT_EQ(data.TeamL.size(), 3u);  // the J2 clubs are not kept
    // Matchday 4 (called off) and matchday 5 (not played) still count toward the season's length.
    EXPECT_EQ(data.MaxMatchday, 5);
    EXPECT_EQ(data.LastPlayedMatchday, 3);  // 4 called off, 5 not played
    EXPECT_EQ(data.ShownMatchday, 3);
}

TEST_F(OddClubsSeason, GameSlots) {
    // The per-club arrays are indexed by matchday; index 0 holds the start values used by the
    // totals and ranks checks.
    EXPECT_EQ(zeta->GameDate[1], "26/02/14");
    EXPECT_EQ(zeta->Opponent[1], "北浜");
    EXPECT_EQ(zeta->HomeAway[1], 'H');
    EXPECT_EQ(zeta->KickOff[1], "19:00");
    EXPECT_EQ(zeta->Points[1], 1);
    EXPECT_EQ(zeta->Attendance[1], 12345);
    // 0 here for a played game, against -1 for the games without a result checked further down.
    EXPECT_EQ(zeta->ResultSource[1], 0);
    EXPECT_EQ(kitahama->HomeAway[1], 'A');
    EXPECT_EQ(kitahama->Attendance[1], 0);  // attendance belongs to the home club
    EXPECT_EQ(minato->GoalsFor[3], 0);
    EXPECT_EQ(minato->GoalsAgainst[3], 2);
    EXPECT_EQ(minato->Points[3], 0);
    EXPECT_EQ(zeta->Points[3], 3);
    // GameNo is the game's place within its matchday. Matchday 3 has only one game, so it is 1
    // (compare A at 1 and C at 2 in the two-stage test).
    EXPECT_EQ(zeta->GameNo[3], 1);
}

TEST_F(OddClubsSeason, MatchdayOffKeepsStartValues) {
    // The club has no game on matchday 1, so every slot field stays at its empty value: '0', -1,
    // empty text or 0.
    EXPECT_EQ(minato->HomeAway[1], '0');
    EXPECT_EQ(minato->Points[1], -1);
    EXPECT_EQ(minato->GameDate[1], "");
    EXPECT_EQ(minato->Opponent[1], "");
    EXPECT_EQ(minato->KickOff[1], "");
    EXPECT_EQ(minato->GameNo[1], 0);
    EXPECT_EQ(minato->Attendance[1], 0);
    // Off on matchday 1: all four totals start at 0.
    EXPECT_EQ(minato->CumPoints[1], 0);
    EXPECT_EQ(minato->CumGoalsFor[1], 0);
    EXPECT_EQ(minato->CumGoalsAgainst[1], 0);
    EXPECT_EQ(minato->CumGoalDiff[1], 0);
}

TEST_F(OddClubsSeason, CalledOffAndUnplayedGamesKeepTheirSlotsWithoutResult) {
    EXPECT_EQ(zeta->Opponent[4], "北浜");
    EXPECT_EQ(zeta->GameDate[4], "26/03/07");
    EXPECT_EQ(zeta->HomeAway[4], 'H');
    EXPECT_EQ(kitahama->HomeAway[4], 'A');
    // Both clubs of the called-off game keep the fixture's opponent, date and side but get no
    // goals, points or source.
    for (const TeamRec* t : {zeta, kitahama}) {
        EXPECT_EQ(t->Points[4], -1) << t->Name;
        EXPECT_EQ(t->GoalsFor[4], -1) << t->Name;
        EXPECT_EQ(t->GoalsAgainst[4], -1) << t->Name;
        EXPECT_EQ(t->ResultSource[4], -1) << t->Name;
        EXPECT_EQ(t->Attendance[4], 0) << t->Name;
        EXPECT_EQ(t->CumPoints[4], t->CumPoints[3]) << t->Name;  // nothing changes
    }
    EXPECT_EQ(minato->Points[5], -1);  // lower-case "vs": not played yet
    EXPECT_EQ(minato->Opponent[5], "Zeta");
}

TEST_F(OddClubsSeason, TotalsAndCounters) {
    // cumPoints and cumDiff cover matchdays 0 to 5, index 0 being the start; played and the three
    // counts are season totals.
    struct Expected {
        const TeamRec* team;
        int32_t cumPoints[6], cumDiff[6], played, wins, draws, losses;
    };
    // Zeta draws 1-1 (1), is off on matchday 2 (1), then wins 2-0 away (4, +2); matchdays 4 and 5
    // add nothing. 北浜 draws, then beats 南湊 2-0 (4). Only the two games with a result count as
    // played.
    const Expected cases[] = {
        {zeta, {0, 1, 1, 4, 4, 4}, {0, 0, 0, 2, 2, 2}, 2, 1, 1, 0},
        {kitahama, {0, 1, 4, 4, 4, 4}, {0, 0, 2, 2, 2, 2}, 2, 1, 1, 0},
        {minato, {0, 0, 0, 0, 0, 0}, {0, 0, -2, -4, -4, -4}, 2, 0, 0, 2},
    };
    for (const auto& c : cases) {
        // Index 0 is left out here; the ranks test covers it.
        for (int m = 1; m <= 5; ++m) {
            EXPECT_EQ(c.team->CumPoints[m], c.cumPoints[m]) << c.team->Name << " md " << m;
            EXPECT_EQ(c.team->CumGoalDiff[m], c.cumDiff[m]) << c.team->Name << " md " << m;
        }
        EXPECT_EQ(c.team->Played, c.played) << c.team->Name;
        EXPECT_EQ(c.team->Wins, c.wins) << c.team->Name;
        EXPECT_EQ(c.team->Draws, c.draws) << c.team->Name;
        EXPECT_EQ(c.team->Losses, c.losses) << c.team->Name;
    }
}

TEST_F(OddClubsSeason, RanksBreakTiesByNameBytes) {
    // Zeta and 北浜 are level after matchdays 1 and 3 to 5: 'Z' (0x5A) sorts
    // before the double-byte 北 (0x96 ..).
    const int32_t zetaRanks[] = {1, 1, 2, 1, 1, 1};
    const int32_t kitahamaRanks[] = {2, 2, 1, 2, 2, 2};
    for (int m = 0; m <= 5; ++m) {
        EXPECT_EQ(zeta->Rank[m], zetaRanks[m]) << "md " << m;
        EXPECT_EQ(kitahama->Rank[m], kitahamaRanks[m]) << "md " << m;
        EXPECT_EQ(minato->Rank[m], 3) << "md " << m;
    }
    // After the import the team list is in the final table's order.
    EXPECT_EQ(data.TeamL[0].get(), zeta);
    EXPECT_EQ(data.TeamL[1].get(), kitahama);
    EXPECT_EQ(data.TeamL[2].get(), minato);
}

// two_stage_2015.txt: "J1 1st" matchdays 1-3 (the 3rd with one game), J2
// lines, then "J1 2nd" matchdays 1-3.
TEST(TwoStageSeason, SecondStageFollowsTheFirst) {
    SeasonData data;
    ASSERT_TRUE(ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "two_stage_2015.txt").Ok());
    ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    // The first stage ends at matchday 3, so the second stage's matchdays 1 to 3 become 4 to 6.
    EXPECT_EQ(data.MaxMatchday, 6);
    EXPECT_EQ(data.Category, "J1");
    EXPECT_EQ(data.LastPlayedMatchday, 4);
    ASSERT_EQ(data.GameL.size(), 10u);
    // The single 3 is the first stage's one-game matchday; the second stage starts at 4.
    const int32_t matchdays[] = {1, 1, 2, 2, 3, 4, 4, 5, 5, 6};
    for (std::size_t i = 0; i < data.GameL.size(); ++i)
        EXPECT_EQ(data.GameL[i].Matchday, matchdays[i]) << "game " << i;
    const TeamRec* a = Club(data, "A");
    const TeamRec* c = Club(data, "C");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->Opponent[3], "D");
    EXPECT_EQ(a->Opponent[4], "B");  // 2nd stage, matchday 1
    EXPECT_EQ(a->GoalsAgainst[4], 3);
    EXPECT_EQ(a->GameNo[4], 1);
    EXPECT_EQ(c->GameNo[4], 2);
    EXPECT_EQ(a->GameDate[6], "99/99/99");  // 未定
}

// Only two games survive: the lines numbered 5000 and 0 leave neither a game nor the clubs C and
// D. The first stage therefore still ends at matchday 1, and the second stage's matchday 1 becomes
// 2.
TEST(TwoStageSeason, DroppedFirstStageLineDoesNotMoveTheStageEnd) {
    SeasonData data;
    test::ImportUtf8(data, test::Game("2015", "J1 1st", 1, "15/03/07(土)", "A", "1-0", "B") +
                               test::Game("2015", "J1 1st", 5000, "15/03/14(土)", "C", "1-0", "D") +
                               test::Game("2015", "J1 1st", 0, "15/03/14(土)", "C", "1-0", "D") +
                               test::Game("2015", "J1 2nd", 1, "15/07/11(土)", "B", "3-0", "A"));
    ASSERT_EQ(data.GameL.size(), 2u);
    EXPECT_EQ(data.GameL[1].Matchday, 2);
    EXPECT_EQ(data.MaxMatchday, 2);
    EXPECT_EQ(data.TeamL.size(), 2u);
}

TEST(TwoStageSeason, OtherDivisionIsNotShifted) {
    SeasonData data;
    ASSERT_TRUE(ReadResultFile(data, KICKTAB_TEST_DATA_DIR, "two_stage_2015.txt").Ok());
    // Choosing J2 leaves the two-stage J1 lines out, so no shift applies and only the J2 games
    // count.
    ASSERT_TRUE(ImportResultText(data, "J2", nullptr).Ok());
    EXPECT_EQ(data.MaxMatchday, 2);
    EXPECT_EQ(data.Category, "J2");
    EXPECT_EQ(data.TeamL.size(), 2u);
    EXPECT_EQ(data.LastPlayedMatchday, 1);
}

TEST(TwoStageSeason, SecondStageBeforeTheFirstIsNotShifted) {
    SeasonData data;
    // The second-stage line comes before any first-stage line, so no stage end is known yet when
    // it is read.
    test::ImportUtf8(data, test::Game("2015", "J1 2nd", 1, "15/07/11(土)", "B", "3-0", "A") +
                               test::Game("2015", "J1 1st", 1, "15/03/07(土)", "C", "1-0", "D") +
                               test::Game("2015", "J1 1st", 2, "15/03/14(土)", "C", "1-0", "A"));
    ASSERT_EQ(data.GameL.size(), 3u);
    EXPECT_EQ(data.GameL[0].Matchday, 1);  // "J1 2nd" line, unshifted
    // LineNo follows the kept games in input order, starting at 1.
    EXPECT_EQ(data.GameL[0].LineNo, 1);
    EXPECT_EQ(data.GameL[1].LineNo, 2);
    // The first stage ends at matchday 2; the season's length is the highest
    // matchday number (2) plus that stage end.
    EXPECT_EQ(data.MaxMatchday, 4);
}

}  // namespace
}  // namespace kicktab
