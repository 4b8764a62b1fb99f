// The official order: points, goal difference, goals scored, then the
// games among the clubs level on all three, then lots (left level here);
// the same from a fresh start and from a previous order.
#include "data/official_order.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/season_results.h"
#include "tests/outlook/outlook_fixture.h"

namespace kicktab {
namespace {

using test::GameLine;

struct OrderCase {
    const char* name;
    int32_t clubs;
    std::vector<GameLine> games;
    std::vector<int32_t> order;  // club indexes, best first
    std::vector<int32_t> rank;   // per club
    std::vector<uint8_t> level;  // per club
};

const std::vector<OrderCase>& OrderCases() {
    static const std::vector<OrderCase> cases = {
        // The winners have the higher indexes and the next criterion says
        // otherwise: neither index order nor a skipped criterion passes.
        {"points decide",
         3,
         {{2, 1, 1, 0}, {2, 0, 1, 0}, {1, 0, 5, 0}},
         {2, 1, 0},
         {3, 2, 1},
         {0, 0, 0}},
        {"goal difference decides",
         3,
         {{1, 2, 3, 0}, {0, 2, 4, 2}},
         {1, 0, 2},
         {2, 1, 3},
         {0, 0, 0}},
        // Same goal difference (+1), 3 goals against 1.
        {"goals scored decide", 3, {{2, 0, 0, 1}, {2, 1, 2, 3}}, {1, 0, 2}, {2, 1, 3}, {0, 0, 0}},
        // 1 and 0 both (4, +1, 4); 1 won their game.
        {"head-to-head points",
         4,
         {{1, 0, 2, 1}, {0, 2, 3, 1}, {1, 3, 2, 2}, {0, 3, 0, 0}},
         {1, 0, 3, 2},
         {2, 1, 4, 3},
         {0, 0, 0, 0}},
        // 0, 1, 2 all (3, -4, 4), a cycle of wins by 3, 1 and 1 goals.
        {"head-to-head goal difference",
         4,
         {{0, 1, 3, 0}, {1, 2, 1, 0}, {2, 0, 1, 0}, {0, 3, 1, 7}, {1, 3, 3, 5}, {2, 3, 3, 7}},
         {3, 0, 2, 1},
         {2, 4, 3, 1},
         {0, 0, 0, 0}},
        // 0, 1, 2 all (4, 0, 4); among them each won once by one goal.
        {"head-to-head goals scored",
         4,
         {{2, 1, 3, 2}, {1, 0, 1, 0}, {0, 2, 2, 1}, {2, 3, 0, 0}, {1, 3, 1, 1}, {0, 3, 2, 2}},
         {2, 1, 0, 3},
         {3, 2, 1, 4},
         {0, 0, 0, 0}},
        {"level without games between them",
         4,
         {{0, 2, 1, 0}, {1, 3, 1, 0}},
         {0, 1, 2, 3},
         {1, 1, 3, 3},
         {1, 1, 1, 1}},
        // 0, 1, 2, 3 all (6, +1, 2). In their mini-table 2 leads, 0 and 1
        // are level (0 beat 1, but the pass is not repeated for the two).
        {"head-to-head is one pass",
         6,
         {{0, 1, 1, 0},
          {1, 2, 1, 0},
          {2, 0, 1, 0},
          {2, 3, 1, 0},
          {0, 4, 1, 0},
          {1, 4, 1, 0},
          {3, 4, 1, 0},
          {3, 5, 1, 0}},
         {2, 0, 1, 3, 5, 4},
         {2, 2, 1, 4, 6, 5},
         {1, 1, 0, 0, 0, 0}},
        {"a cycle stays level",
         3,
         {{0, 1, 1, 0}, {1, 2, 1, 0}, {2, 0, 1, 0}},
         {0, 1, 2},
         {1, 1, 1},
         {1, 1, 1}},
        {"no games at all", 3, {}, {0, 1, 2}, {1, 1, 1}, {1, 1, 1}},
        {"one club", 1, {}, {0}, {1}, {0}},
        {"no club", 0, {}, {}, {}, {}},
    };
    return cases;
}

void ExpectOrder(const OfficialOrder& got, const OrderCase& c, const char* how) {
    EXPECT_EQ(got.Clubs, c.order) << c.name << " (" << how << ")";
    EXPECT_EQ(got.Rank, c.rank) << c.name << " (" << how << ")";
    EXPECT_EQ(got.Level, c.level) << c.name << " (" << how << ")";
}

TEST(OfficialOrder, HandMadeTables) {
    // The simulation reuses one OfficialOrder for every run: results must
    // not depend on what the previous call left behind. The standings
    // reorder the previous matchday's order: from any order of the clubs
    // (another table's, the reverse of the answer) the result is the same.
    OfficialOrder reused, reordered;
    for (const OrderCase& c : OrderCases()) {
        const SeasonGames season = test::MakeSeason(c.clubs, c.games);
        const std::vector<GameScore> results = StandingResults(season);
        const std::vector<ClubTotals> totals = TotalsOf(c.clubs, results);
        OfficialOrder fresh;
        OrderOfficially(totals, results, fresh);
        ExpectOrder(fresh, c, "fresh");
        OrderOfficially(totals, results, reused);
        ExpectOrder(reused, c, "reused");
        ReorderOfficially(totals, results, reordered);
        ExpectOrder(reordered, c, "reordered from the previous table");
        std::reverse(reordered.Clubs.begin(), reordered.Clubs.end());
        ReorderOfficially(totals, results, reordered);
        ExpectOrder(reordered, c, "reordered from the reverse");
    }
}

// Totals too far apart for the packed 32-bit keys take the comparison
// path, which must give the same order, ranks and marks.
TEST(OfficialOrder, TotalsTooWideForPackedKeysAreOrderedAlike) {
    const std::vector<ClubTotals> wide = {
        {5, 0, 2'000'000'000}, {5, 0, 0}, {5, 0, 0}, {7, -2'000'000'000, 3}, {5, 1, 0}};
    const std::vector<ClubTotals> narrow = {
        {5, 0, 20}, {5, 0, 0}, {5, 0, 0}, {7, -20, 3}, {5, 1, 0}};
    OfficialOrder a, b;
    OrderOfficially(wide, {}, a);
    OrderOfficially(narrow, {}, b);
    EXPECT_EQ(a.Clubs, (std::vector<int32_t>{3, 4, 0, 1, 2}));
    EXPECT_EQ(a.Rank, (std::vector<int32_t>{3, 4, 4, 1, 2}));
    EXPECT_EQ(a.Level, (std::vector<uint8_t>{0, 1, 1, 0, 0}));
    EXPECT_EQ(b.Clubs, a.Clubs);
    EXPECT_EQ(b.Rank, a.Rank);
    EXPECT_EQ(b.Level, a.Level);
}

TEST(OfficialOrder, ResultsInAnyOrderGiveTheSameTable) {
    const OrderCase& c = OrderCases()[4];  // head-to-head goal difference
    const SeasonGames season = test::MakeSeason(c.clubs, c.games);
    std::vector<GameScore> results = StandingResults(season);
    std::reverse(results.begin(), results.end());
    OfficialOrder order;
    OrderOfficially(TotalsOf(c.clubs, results), results, order);
    ExpectOrder(order, c, "reversed results");
}

TEST(CurrentTable, CountsPredictedResultsAndSkipsRemainingGames) {
    // Played: 1 beat 0. Predicted: 0 beats 2 3-0, which puts 0 on top.
    // The remaining game 2 v 1 counts for nothing.
    const SeasonGames season =
        test::MakeSeason(3, {{0, 1, 0, 1}, {0, 2, 3, 0, GameState::Predicted}, {2, 1}});
    const OfficialOrder order = RankCurrentTable(season);
    EXPECT_EQ(order.Clubs, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(order.Rank, (std::vector<int32_t>{1, 2, 3}));
}

TEST(CurrentTable, PlayedOnlyResultsLeaveOutPredictions) {
    const SeasonGames season =
        test::MakeSeason(3, {{0, 1, 0, 1}, {0, 2, 3, 0, GameState::Predicted}, {2, 1}});
    const std::vector<GameScore> played = StandingResults(season, /*playedOnly=*/true);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].Away, 1);
    EXPECT_EQ(StandingResults(season).size(), 2u);
}

TEST(SeasonResults, RefusesGamesThatNameNoClubOrHaveImpossibleScores) {
    struct Case {
        const char* name;
        GameLine game;
        bool valid;
    };
    const Case cases[] = {
        {"normal result", {0, 1, 2, 1}, true},
        {"remaining game", {0, 1}, true},
        {"highest score", {0, 1, kMaxResultGoals, 0}, true},
        {"club out of range", {0, 3, 1, 0}, false},
        {"negative club", {-1, 0, 1, 0}, false},
        {"club plays itself", {1, 1, 1, 0}, false},
        {"score too high", {0, 1, kMaxResultGoals + 1, 0}, false},
        {"negative goals of a prediction", {0, 1, 0, -2, GameState::Predicted}, false},
    };
    for (const Case& c : cases) {
        const SeasonGames season = test::MakeSeason(3, {c.game});
        EXPECT_EQ(HasValidGames(season), c.valid) << c.name;
        // The table never takes in what the check refuses.
        if (!c.valid) {
            EXPECT_TRUE(StandingResults(season).empty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace kicktab
