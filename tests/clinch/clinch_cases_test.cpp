// Hand-made leagues that each show one point of the definitions, the cancel
// flag, and the words shown for a status.
#include <gtest/gtest.h>

#include <atomic>
#include <initializer_list>

#include "clinch/clinch.h"
#include "clinch/testing/brute_force.h"
#include "tests/clinch/leagues.h"

namespace kicktab {
namespace {

using S = ClinchStatus;

SeasonGame Played(int32_t home, int32_t away, int32_t homeGoals, int32_t awayGoals) {
    return {home, away, GameState::Played, homeGoals, awayGoals, 1};
}
SeasonGame Predicted(int32_t home, int32_t away, int32_t homeGoals, int32_t awayGoals) {
    return {home, away, GameState::Predicted, homeGoals, awayGoals, 2};
}
SeasonGame Left(int32_t home, int32_t away) {
    return {home, away, GameState::Remaining, -1, -1, 3};
}

SeasonGames League(int32_t clubs, std::initializer_list<SeasonGame> games) {
    SeasonGames season;
    for (int32_t c = 0; c < clubs; ++c) season.Clubs.push_back("club" + std::to_string(c));
    season.Games = games;
    return season;
}

// Expected per club: points, games left, best and worst rank, and the
// status and magic number of each zone asked for.
struct Expected {
    int32_t points, gamesLeft, best, worst;
    std::vector<ZoneClinch> zones;
};

void ExpectAnswers(const SeasonGames& season, std::vector<int32_t> ks,
                   const std::vector<Expected>& expected, const char* name) {
    const ClinchTable table = ComputeClinch(season, ks);
    ASSERT_FALSE(table.Cancelled) << name;
    ASSERT_EQ(table.Clubs.size(), expected.size()) << name;
    for (std::size_t c = 0; c < expected.size(); ++c) {
        const ClubClinch& got = table.Clubs[c];
        const Expected& e = expected[c];
        EXPECT_EQ(got.Points, e.points) << name << " club " << c;
        EXPECT_EQ(got.GamesLeft, e.gamesLeft) << name << " club " << c;
        EXPECT_EQ(got.MaxPoints, e.points + 3 * e.gamesLeft) << name << " club " << c;
        EXPECT_EQ(got.BestRank, e.best) << name << " club " << c;
        EXPECT_EQ(got.WorstRank, e.worst) << name << " club " << c;
        EXPECT_EQ(got.Zones, e.zones) << name << " club " << c;
    }
    // The oracle agrees with the hand-made answers too.
    test::ExpectSameAnswers(table, testing::BruteForceClinch(season, ks), ks, name);
}

// Level on points with nothing left to play: the goals may still put either
// club first, so first place is possible for both and guaranteed for neither.
TEST(ClinchCases, LevelOnPointsIsPossibleButNotGuaranteed) {
    const SeasonGames season =
        League(3, {Played(0, 2, 1, 0), Played(1, 2, 2, 1), Played(0, 1, 0, 0)});
    ExpectAnswers(season, {1, 2},
                  {{4, 0, 1, 2, {{S::NeedsHelp, -1}, {S::Guaranteed, -1}}},
                   {4, 0, 1, 2, {{S::NeedsHelp, -1}, {S::Guaranteed, -1}}},
                   {0, 0, 3, 3, {{S::Eliminated, -1}, {S::Eliminated, -1}}}},
                  "level on points");
}

// A club with no game left is never self-reliant: club 0 (4 points, done)
// can only hope that club 1 (1 point, one game left) does not win it.
TEST(ClinchCases, ClubWithNoGameLeftWaits) {
    const SeasonGames season = League(3, {Played(0, 1, 0, 0), Played(0, 2, 1, 0), Left(1, 2)});
    ExpectAnswers(season, {1, 2},
                  {{4, 0, 1, 2, {{S::NeedsHelp, -1}, {S::Guaranteed, -1}}},
                   {1, 1, 1, 3, {{S::NeedsHelp, -1}, {S::SelfReliant, 1}}},
                   {0, 1, 2, 3, {{S::Eliminated, -1}, {S::SelfReliant, 3, true}}}},
                  "no game left");
}

// A pushed prediction is a result: it settles what the open game left open.
TEST(ClinchCases, PredictedGameCountsLikeAPlayedOne) {
    ExpectAnswers(League(2, {Played(0, 1, 1, 0), Left(1, 0)}), {1},
                  {{3, 1, 1, 2, {{S::SelfReliant, 1}}}, {0, 1, 1, 2, {{S::NeedsHelp, -1}}}},
                  "open");
    ExpectAnswers(League(2, {Played(0, 1, 1, 0), Predicted(1, 0, 0, 0)}), {1},
                  {{4, 0, 1, 1, {{S::Guaranteed, -1}}}, {1, 0, 2, 2, {{S::Eliminated, -1}}}},
                  "predicted");
}

// Club 0 (6 points) and club 1 (4) each have one game left, both against
// club 2 (1 point, two games left). For club 0 a draw (7) lets club 1 draw
// level, so it needs the win: no gain of exactly 2 exists, and "at least 2
// points" is "3 points, every game won". Club 2 wins the title by winning
// both, but a win and a draw (5) are not enough in either order: 6, all won.
TEST(ClinchCases, MagicNumberIsTheSmallestSufficientGain) {
    const SeasonGames season =
        League(3, {Played(0, 2, 3, 0), Played(2, 0, 1, 2), Played(1, 2, 1, 1), Played(2, 1, 0, 2),
                   Left(0, 2), Left(2, 1)});
    ExpectAnswers(season, {1, 2},
                  {{6, 1, 1, 2, {{S::SelfReliant, 3, true}, {S::Guaranteed, -1}}},
                   {4, 1, 1, 3, {{S::NeedsHelp, -1}, {S::SelfReliant, 3, true}}},
                   {1, 2, 1, 3, {{S::SelfReliant, 6, true}, {S::SelfReliant, 6, true}}}},
                  "magic");
}

// The magic number is a gain the club's games can give it. Club 0 chases
// club 1, which has played all its games, for the title; club 0's games
// are against club 2, which has nothing to play for. With g games left
// every gain from 0 to 3g can happen except 3g - 1, so a need of 3g - 1
// points is shown as 3g, every game won.
TEST(ClinchCases, MagicNumberIsAGainThatCanHappen) {
    const struct {
        int32_t own, gamesLeft, rival;
        int32_t magic;
        bool everyWin;
    } cases[] = {
        {6, 1, 6, 1, false},   // a draw puts it ahead
        {6, 1, 7, 3, true},    // a draw only draws level: 2 would be needed, 3 can happen
        {6, 2, 9, 4, false},   // a win and a draw
        {6, 2, 10, 6, true},   // 5 cannot happen with two games
        {0, 3, 6, 7, false},   // two wins and a draw
        {0, 3, 7, 9, true},    // 8 cannot happen with three games
        {3, 4, 10, 8, false},  // 8 of 12
        {0, 4, 10, 12, true},  // 11 of 12: every game won
    };
    for (const auto& c : cases) {
        // Points from wins over club 2 and draws with club 3, which then
        // stays behind everybody; club 0's games left are all against club 2.
        SeasonGames season = League(4, {});
        const auto give = [&](int32_t club, int32_t points) {
            for (int32_t p = 0; p + 3 <= points; p += 3)
                season.Games.push_back(Played(club, 2, 1, 0));
            for (int32_t p = 0; p < points % 3; ++p) season.Games.push_back(Played(club, 3, 0, 0));
        };
        give(0, c.own);
        give(1, c.rival);
        for (int32_t g = 0; g < c.gamesLeft; ++g) season.Games.push_back(Left(2, 0));
        const std::string name = std::to_string(c.own) + " points, " + std::to_string(c.gamesLeft) +
                                 " left, chasing " + std::to_string(c.rival);
        const int32_t ks[] = {1};
        const ClinchTable table = ComputeClinch(season, ks);
        ASSERT_EQ(table.Clubs.size(), 4u) << name;
        EXPECT_EQ(table.Clubs[0].Zones[0], (ZoneClinch{S::SelfReliant, c.magic, c.everyWin}))
            << name << ": got " << table.Clubs[0].Zones[0].Magic;
        test::ExpectSameAnswers(table, testing::BruteForceClinch(season, ks), ks, name);
    }
}

// Club 1 (0 points, games left against 0, 3 and 5) gaining 5 (a win over 0,
// draws with 3 and 5) can still see five clubs reach 5: 0 beats 2 and 4,
// 3 beats 6, 5 beats 4, 6 beats 0, 7 beats 5, 6 and 7 draw. Club 4 (0
// points, two games) can afford no draw on its way to 5, and its forced
// wins over 0 and 5 are what leaves the rest short: the search must be free
// to leave it out although the flow's cut never names it. So 5 points are
// not enough and the magic number is 6.
TEST(ClinchCases, ClubWithForcedWinsMayBeLeftOut) {
    const SeasonGames season = League(
        8, {Left(0, 1), Left(0, 6), Left(4, 5), Left(6, 7), Left(0, 2), Left(1, 3), Left(3, 6),
            Left(5, 7), Left(0, 4), Left(1, 5), Played(3, 6, 3, 3), Played(5, 7, 0, 0)});
    const std::vector<int32_t> ks = test::EveryZone(8);
    const ClinchTable table = ComputeClinch(season, ks);
    ASSERT_EQ(table.Clubs.size(), 8u);
    EXPECT_EQ(table.Clubs[1].Zones[5], (ZoneClinch{S::SelfReliant, 6}));
    test::ExpectSameAnswers(table, testing::BruteForceClinch(season, ks), ks, "forced wins");
}

// Games that name no club of the list, or one club twice, are left out.
TEST(ClinchCases, GamesNamingNoClubAreLeftOut) {
    const SeasonGames clean = League(3, {Played(0, 1, 1, 0), Left(1, 2), Left(2, 0)});
    SeasonGames noisy = clean;
    noisy.Games.push_back(Left(0, 0));
    noisy.Games.push_back(Left(1, 3));
    noisy.Games.push_back(Played(-1, 2, 5, 0));
    const std::vector<int32_t> ks = test::EveryZone(3);
    test::ExpectSameAnswers(ComputeClinch(noisy, ks), ComputeClinch(clean, ks), ks, "noisy");
    EXPECT_TRUE(ComputeClinch(SeasonGames{}, ks).Clubs.empty());
}

TEST(ClinchCases, CancelFlagStopsTheWork) {
    const SeasonGames season = test::GeneratedCut(20, 28, 3, 1000);
    const int32_t ks[] = {1, 3, 17};
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(ComputeClinch(season, ks, &cancel).Cancelled);
    cancel = false;
    const ClinchTable table = ComputeClinch(season, ks, &cancel);
    EXPECT_FALSE(table.Cancelled);
    EXPECT_EQ(table.Clubs.size(), 20u);
}

}  // namespace
}  // namespace kicktab
