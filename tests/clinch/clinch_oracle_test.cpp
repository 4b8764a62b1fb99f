// The engine against brute force over every completion: every club, every
// threshold from 0 to the number of clubs, ranks, statuses and magic numbers.
#include <gtest/gtest.h>

#include "clinch/clinch.h"
#include "clinch/testing/brute_force.h"
#include "tests/clinch/leagues.h"

namespace kicktab {
namespace {

void ExpectLikeBruteForce(const SeasonGames& season, const std::string& name) {
    const std::vector<int32_t> ks = test::EveryZone(season.Clubs.size());
    test::ExpectSameAnswers(ComputeClinch(season, ks), testing::BruteForceClinch(season, ks), ks,
                            name);
}

TEST(ClinchOracle, SmallLeagues) {
    const test::SmallLeagueSpec specs[] = {
        // clubs, remaining, predicted, idle, uneven, seed
        {4, 0, 0, 0, false, 1},                            // nothing left: ranks by points alone
        {4, 12, 0, 0, false, 2},                           // every game left
        {4, 6, 3, 0, false, 3},   {4, 5, 2, 2, false, 4},  // two clubs have no game left
        {5, 8, 4, 0, false, 5},   {5, 10, 0, 1, true, 6},   {6, 9, 6, 0, false, 7},
        {6, 11, 2, 0, true, 8},   {6, 12, 0, 3, false, 9},  {7, 10, 10, 0, false, 10},
        {7, 12, 3, 2, true, 11},  {8, 11, 5, 0, false, 12}, {8, 12, 20, 1, true, 13},
        {8, 12, 0, 0, false, 14}, {5, 12, 1, 0, false, 15}, {6, 10, 4, 1, true, 16},
    };
    for (const test::SmallLeagueSpec& s : specs)
        ExpectLikeBruteForce(test::SmallLeague(s), "seed " + std::to_string(s.Seed));
}

// Many more small leagues, drawn from one seed each.
TEST(ClinchOracle, RandomSmallLeagues) {
    for (uint32_t seed = 100; seed < 220; ++seed) {
        test::SmallLeagueSpec s;
        s.Seed = seed;
        s.Clubs = 4 + static_cast<int32_t>(seed % 5);
        s.Remaining = 4 + static_cast<int32_t>(seed % 7);
        s.Predicted = static_cast<int32_t>(seed % 4);
        s.Idle = static_cast<int32_t>(seed % 3 == 0);
        s.Uneven = seed % 2 == 1;
        ExpectLikeBruteForce(test::SmallLeague(s), "seed " + std::to_string(seed));
    }
}

// Late-season cuts of generated seasons: postponed and called-off games
// among the remaining ones, the rest played or turned into results.
TEST(ClinchOracle, GeneratedLateSeasons) {
    const struct {
        int32_t clubs, played;
        uint32_t seed;
        int32_t keep;
    } cuts[] = {
        {6, 9, 1, 12},  {6, 8, 2, 12},   {6, 7, 3, 12},   {7, 12, 4, 12},
        {8, 13, 5, 12}, {8, 12, 6, 12},  {10, 17, 7, 11}, {12, 20, 8, 10},
        {18, 33, 9, 9}, {20, 37, 10, 9}, {20, 36, 11, 8},
    };
    for (const auto& c : cuts) {
        const SeasonGames season = test::GeneratedCut(c.clubs, c.played, c.seed, c.keep);
        ASSERT_EQ(season.Clubs.size(), static_cast<std::size_t>(c.clubs));
        ExpectLikeBruteForce(season,
                             std::to_string(c.clubs) + " clubs, seed " + std::to_string(c.seed));
    }
}

}  // namespace
}  // namespace kicktab
