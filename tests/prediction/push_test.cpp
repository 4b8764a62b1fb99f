/*
 * Tests for pushing the table's predictions into the season data and for cancelling them.
 * PushShown writes each predicted game into both clubs' slots for its matchday with ResultSource
 * 1. It then updates cumulative points, ranks, counts and the team order, and returns how many
 * slots it wrote. CancelPredictions empties the ResultSource 1 slots again and returns their
 * count, while results from the data, with ResultSource 0, stay.
 */
#include "prediction/push.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "prediction/entry.h"
#include "prediction/simu_table.h"
#include "tests/prediction/season_builder.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

using test::Club;

void Predict(SimuState& s, int row, const char* home, const char* away) {
    s.Grid.SetCell(kSimuColHomeGoals, row, home);
    s.Grid.SetCell(kSimuColAwayGoals, row, away);
    SetWinner(s.Grid, row);
}

// TeamL order, which follows the standings after a push or cancel, as a list of names.
std::vector<std::string> Order(const SeasonData& data) {
    std::vector<std::string> names;
    for (const auto& t : data.TeamL) names.push_back(t->Name);
    return names;
}

// One club's slot for one matchday; -1 in all four fields means no result.
struct Slot {
    int points, goalsFor, goalsAgainst, source;
};

void ExpectSlot(const SeasonData& data, const char* club, int m, const Slot& want) {
    const TeamRec& t = Club(data, club);
    EXPECT_EQ(t.Points[m], want.points) << club << " md " << m;
    EXPECT_EQ(t.GoalsFor[m], want.goalsFor) << club << " md " << m;
    EXPECT_EQ(t.GoalsAgainst[m], want.goalsAgainst) << club << " md " << m;
    EXPECT_EQ(t.ResultSource[m], want.source) << club << " md " << m;
}

// Row 4 is Bravo - Delta on matchday 3.
TEST(PushPredictions, DrawGivesBothClubsAPointAndMovesTheStandings) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    Predict(s, 4, "2", "2");
    test::RecordingMessages msgs;
    // A 2-2 draw writes one slot per club, hence 2. Delta goes from 1 point to 2 and passes
    // Charlie on 1. Bravo reaches 1 point with goals 2 for and 4 against, so it stays below
    // Charlie's 0 difference. Delta's rank after matchday 2 stays 3.
    EXPECT_EQ(test::PushShown(s.Grid, data, &msgs), 2);
    EXPECT_TRUE(msgs.shown.empty());
    ExpectSlot(data, "Bravo", 3, {1, 2, 2, 1});
    ExpectSlot(data, "Delta", 3, {1, 2, 2, 1});
    // Delta 2 points overtakes Charlie (1 point); Bravo 1 point, -2.
    EXPECT_EQ(Order(data), (std::vector<std::string>{"Alpha", "Delta", "Charlie", "Bravo"}));
    EXPECT_EQ(Club(data, "Delta").CumPoints[3], 2);
    EXPECT_EQ(Club(data, "Delta").Rank[3], 2);
    EXPECT_EQ(Club(data, "Delta").Rank[2], 3);
    EXPECT_EQ(Club(data, "Bravo").Played, 2);
    EXPECT_EQ(Club(data, "Bravo").Draws, 1);
    // The table itself is left as it was.
    EXPECT_EQ(s.Grid.Cell(kSimuColWinner, 4), "引分け");
}

// Row 4 is repredicted 5-0, but its slots already hold the pushed 2-2 and keep it. Only the new
// Delta-Alpha game is written, so the count is 2.
TEST(PushPredictions, SecondPushKeepsThePushedResultAndAddsNewGames) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    Predict(s, 4, "2", "2");
    test::PushShown(s.Grid, data, nullptr);
    Predict(s, 4, "5", "0");
    Predict(s, 2, "0", "3");  // Delta - Alpha
    EXPECT_EQ(test::PushShown(s.Grid, data, nullptr), 2);
    ExpectSlot(data, "Bravo", 3, {1, 2, 2, 1});
    ExpectSlot(data, "Delta", 3, {1, 2, 2, 1});
    ExpectSlot(data, "Delta", 2, {0, 0, 3, 1});
    ExpectSlot(data, "Alpha", 2, {3, 3, 0, 1});
}

TEST(PushPredictions, ResultsFromTheDataAreNeverWritten) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    // A row pointing at matchday 1, which was played 2-0.
    s.Grid.SetCell(kSimuColMatchdayNo, 3, "1");
    // Matchday 1 slots already hold results from the data (source 0), so the push leaves Alpha's
    // 2-0 win in place.
    Predict(s, 3, "0", "4");
    test::PushShown(s.Grid, data, nullptr);
    ExpectSlot(data, "Alpha", 1, {3, 2, 0, 0});
}

TEST(PushPredictions, UnknownClubIsReportedAndTheOtherSideApplied) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    // The home side no longer names a club. One message gives that name, Charlie's away slot still
    // gets the 1-1 draw, the count is 1, and no team is added.
    s.Grid.SetCell(kSimuColHome, 1, "Zulu");
    Predict(s, 1, "1", "1");
    test::RecordingMessages msgs;
    EXPECT_EQ(test::PushShown(s.Grid, data, &msgs), 1);
    ASSERT_EQ(msgs.shown.size(), 1u);
    EXPECT_EQ(msgs.shown[0].first, "List内　見つからない");
    EXPECT_EQ(msgs.shown[0].second, "Zulu");
    ExpectSlot(data, "Charlie", 2, {1, 1, 1, 1});
    EXPECT_EQ(data.TeamL.size(), 4u);
}

TEST(PushPredictions, ScoresOutsideTheRangeAreRefused) {
    // Each pair has one score out of range, so nothing is written and one message is shown.
    const char* scores[][2] = {{"1000", "0"}, {"-1", "0"}, {"0", "99999999999"}};
    for (const auto& sc : scores) {
        SeasonData data = test::FourClubSeason();
        SimuState s;
        ShowSimuTable(s, data, "Non", 8);
        Predict(s, 4, sc[0], sc[1]);
        test::RecordingMessages msgs;
        EXPECT_EQ(test::PushShown(s.Grid, data, &msgs), 0) << sc[0] << "-" << sc[1];
        ASSERT_EQ(msgs.shown.size(), 1u) << sc[0] << "-" << sc[1];
        EXPECT_EQ(msgs.shown[0].first, "予想得点が範囲外です");
        ExpectSlot(data, "Bravo", 3, {-1, -1, -1, -1});
    }
}

TEST(PushPredictions, LongClubNamesArePredictable) {
    // Both names are 15 bytes in code page 932, as the assertion checks. The table must show each
    // name whole and the push must find it, giving the away side 3 points and 2-0 on matchday 2.
    const char* names[] = {"Kashima Antlers", "ｼﾞｪﾌﾕﾅｲﾃｯﾄﾞ市原"};
    for (const char* name : names) {
        ASSERT_EQ(Utf8ToCp932(name).size(), 15u) << name;
        SeasonData data = test::MakeSeason(2, {name, "Alpha"},
                                           {{1, 1, name, "Alpha", 1, 0}, {2, 1, "Alpha", name}});
        SimuState s;
        ShowSimuTable(s, data, "Non", 8);
        ASSERT_EQ(s.Grid.Cell(kSimuColAway, 1), name);
        Predict(s, 1, "0", "2");
        test::RecordingMessages msgs;
        EXPECT_EQ(test::PushShown(s.Grid, data, &msgs), 2) << name;
        EXPECT_TRUE(msgs.shown.empty()) << name;
        ExpectSlot(data, name, 2, {3, 2, 0, 1});
    }
}

TEST(CancelPredictions, PushedSlotsReturnToNoResult) {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    Predict(s, 4, "2", "2");
    Predict(s, 1, "0", "1");
    test::PushShown(s.Grid, data, nullptr);
    // Two pushed games make four slots. Alpha's matchday 1 result stays, the team order and
    // Delta's cumulative points return to their first values, and a second cancel finds nothing.
    EXPECT_EQ(CancelPredictions(data), 4);
    for (const char* club : {"Bravo", "Delta"}) ExpectSlot(data, club, 3, {-1, -1, -1, -1});
    ExpectSlot(data, "Charlie", 2, {-1, -1, -1, -1});
    ExpectSlot(data, "Alpha", 1, {3, 2, 0, 0});
    EXPECT_EQ(Order(data), (std::vector<std::string>{"Alpha", "Charlie", "Delta", "Bravo"}));
    EXPECT_EQ(Club(data, "Delta").CumPoints[3], 1);
    EXPECT_EQ(Club(data, "Bravo").Played, 1);
    // The window's table keeps its predictions and can push them again.
    EXPECT_EQ(test::PushShown(s.Grid, data, nullptr), 4);
    EXPECT_EQ(CancelPredictions(data), 4);
    EXPECT_EQ(CancelPredictions(data), 0);
}

}  // namespace
}  // namespace kicktab
