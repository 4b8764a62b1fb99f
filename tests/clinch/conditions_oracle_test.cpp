// The coming matchday's conditions against brute force: every outcome of
// the matchday and every completion after it, for every club and zone, on
// small leagues and on late cuts of real and generated seasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "clinch/matchday_conditions.h"
#include "clinch/testing/brute_force_conditions.h"
#include "data/zones.h"
#include "tests/clinch/leagues.h"
#include "tests/support/real_season.h"

namespace kicktab {
namespace {

void ExpectLikeBruteForce(const SeasonGames& season, int32_t asOf, std::span<const int32_t> ks,
                          const std::string& name) {
    const MatchdayConditions got = ComputeMatchdayConditions(season, asOf, ks);
    const testing::MatchdayOracle oracle = testing::BruteForceMatchday(season, asOf, ks);
    EXPECT_EQ(testing::CheckConditions(season, got, oracle, ks.size()), "") << name;
}

// The season as it stood after `matchday`: later games still to play.
SeasonGames CutAfter(const SeasonGames& season, int32_t matchday) {
    SeasonGames cut = season;
    for (SeasonGame& g : cut.Games) {
        if (g.Matchday <= matchday) continue;
        g.State = GameState::Remaining;
        g.HomeGoals = g.AwayGoals = -1;
    }
    return cut;
}

// Small random leagues whose games left are spread over three matchdays
// (some clubs idle on a matchday, some with two games on it): the
// first-matchday games are the ones the conditions speak of.
TEST(ConditionsOracle, SmallLeagues) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        test::SmallLeagueSpec spec;
        spec.Seed = seed;
        spec.Clubs = 3 + static_cast<int32_t>(seed % 6);
        spec.Remaining = 3 + static_cast<int32_t>(seed % 8);
        spec.Predicted = static_cast<int32_t>(seed % 3);
        spec.Idle = static_cast<int32_t>(seed % 4 == 0);
        spec.Uneven = seed % 2 == 0;
        SeasonGames season = test::SmallLeague(spec);
        std::mt19937 rng(seed);
        for (SeasonGame& g : season.Games)
            g.Matchday = g.State == GameState::Remaining ? 1 + static_cast<int32_t>(rng() % 3) : 0;
        const std::vector<int32_t> ks = test::EveryZone(season.Clubs.size());
        ExpectLikeBruteForce(season, 0, ks, "seed " + std::to_string(seed));
    }
}

// Generated seasons one and two matchdays before the end, with postponed
// games among those left, and one earlier, with most games turned into
// results so that brute force stays cheap.
TEST(ConditionsOracle, GeneratedLateSeasons) {
    const struct {
        int32_t clubs, played;
        uint32_t seed;
        int32_t keep;
    } cuts[] = {
        {6, 9, 1, 6},  {6, 8, 2, 6},  {7, 12, 3, 7},  {8, 12, 4, 8},
        {8, 13, 5, 8}, {8, 10, 6, 9}, {10, 16, 7, 8}, {12, 20, 8, 9},
    };
    for (const auto& c : cuts) {
        const SeasonGames season = test::GeneratedCut(c.clubs, c.played, c.seed, c.keep);
        ASSERT_EQ(season.Clubs.size(), static_cast<std::size_t>(c.clubs));
        const std::vector<int32_t> ks = test::EveryZone(season.Clubs.size());
        ExpectLikeBruteForce(season, c.played, ks,
                             std::to_string(c.clubs) + " clubs, seed " + std::to_string(c.seed));
    }
}

// J1 2025 before each of its last two matchdays, with the league's zones.
TEST(ConditionsOracle, RealSeasonBeforeTheLastTwoMatchdays) {
    SeasonData data;
    ASSERT_TRUE(test::ImportSeasonFile(
        data, std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons/j1_2025.KTG"));
    const SeasonGames season = CollectSeasonGames(data);
    const int32_t n = static_cast<int32_t>(season.Clubs.size());
    std::vector<int32_t> ks;
    for (const Zone& z : DefaultZones("J1", n)) ks.push_back(ZoneMaxRank(z, n));
    for (const int32_t asOf : {36, 37})
        ExpectLikeBruteForce(CutAfter(season, asOf), asOf, ks,
                             "J1 2025 after matchday " + std::to_string(asOf));
}

}  // namespace
}  // namespace kicktab
