// The strengths fitted to the played results, with the virtual games.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "data/season_results.h"
#include "outlook/team_strength.h"
#include "tests/outlook/outlook_fixture.h"

namespace kicktab {
namespace {

TEST(Fit, WithoutGamesOnlyTheVirtualGamesCount) {
    // Every club scores 1.5 + 1.1 in its two virtual games: A = 2.6 / (H + 1),
    // D = 2.6 / (1 + H), H = 2n * 1.5 / (sum of A + D), so A = D = 1.1 and
    // H = 1.5 / 1.1.
    const TeamStrengths s = FitStrengths(test::MakeSeason(4, {{0, 1}, {2, 3}}));
    ASSERT_TRUE(s.Converged);
    for (int c = 0; c < 4; ++c) {
        EXPECT_NEAR(s.Attack[c], 1.1, 1e-9) << c;
        EXPECT_NEAR(s.Defence[c], 1.1, 1e-9) << c;
    }
    EXPECT_NEAR(s.Home, 1.5 / 1.1, 1e-9);
}

// At the maximum of the likelihood each club's expected goals over its
// games, virtual ones included, equal its goals, and the expected home
// goals equal the home goals: the fixed point of the iteration.
TEST(Fit, MeetsTheLikelihoodEquationsOnARealisticSeason) {
    const SeasonGames season = test::GeneratedSeason(18, 20, 5);
    const TeamStrengths s = FitStrengths(season);
    ASSERT_TRUE(s.Converged);
    EXPECT_LT(s.Rounds, kMaxFitRounds);

    const std::vector<GameScore> played = StandingResults(season, /*playedOnly=*/true);
    ASSERT_GT(played.size(), 100u);
    const std::size_t n = season.Clubs.size();
    double homeGoals = 0, awayGoals = 0;
    for (const GameScore& g : played) homeGoals += g.HomeGoals, awayGoals += g.AwayGoals;
    const double meanHome = homeGoals / played.size(), meanAway = awayGoals / played.size();

    std::vector<double> scored(n, meanHome + meanAway), conceded(n, meanHome + meanAway);
    std::vector<double> expScored(n), expConceded(n);
    double expHome = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Virtual home game: A_i * 1 * H and 1 * D_i; virtual away game:
        // 1 * D_i * H and A_i * 1.
        expScored[i] = s.Attack[i] * s.Home + s.Attack[i];
        expConceded[i] = s.Defence[i] + s.Defence[i] * s.Home;
        expHome += s.Attack[i] * s.Home + s.Defence[i] * s.Home;
    }
    for (const GameScore& g : played) {
        const double lambda = s.HomeMean(g.Home, g.Away), mu = s.AwayMean(g.Home, g.Away);
        scored[g.Home] += g.HomeGoals, scored[g.Away] += g.AwayGoals;
        conceded[g.Home] += g.AwayGoals, conceded[g.Away] += g.HomeGoals;
        expScored[g.Home] += lambda, expScored[g.Away] += mu;
        expConceded[g.Home] += mu, expConceded[g.Away] += lambda;
        expHome += lambda;
    }
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_NEAR(expScored[i] / scored[i], 1.0, 1e-8) << i;
        EXPECT_NEAR(expConceded[i] / conceded[i], 1.0, 1e-8) << i;
    }
    EXPECT_NEAR(expHome / (homeGoals + 2.0 * n * meanHome), 1.0, 1e-8);
}

TEST(Fit, PredictedResultsAreNotFitted) {
    SeasonGames season = test::GeneratedSeason(8, 6, 2);
    const TeamStrengths before = FitStrengths(season);
    season.Games.push_back({0, 1, GameState::Predicted, 9, 0, 99});
    const TeamStrengths after = FitStrengths(season);
    EXPECT_EQ(before.Attack, after.Attack);
    EXPECT_EQ(before.Defence, after.Defence);
    EXPECT_EQ(before.Home, after.Home);
}

TEST(Fit, GoallessSeasonGivesNoGoalsRatherThanNaN) {
    const TeamStrengths s = FitStrengths(test::MakeSeason(3, {{0, 1, 0, 0}, {1, 2, 0, 0}}));
    EXPECT_TRUE(s.Converged);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(s.Attack[c], 0.0);
        EXPECT_EQ(s.Defence[c], 0.0);
    }
    EXPECT_EQ(s.Home, 0.0);
}

// Twenty clubs meeting six times at home to each other, goals drawn from
// known strengths: the fit finds them again. A and D share a scale (A * c
// and D / c give the same games), so A is compared relative to its
// geometric mean and D times it; H has no such freedom.
TEST(Fit, RecoversKnownStrengthsFromASyntheticSeason) {
    constexpr int kClubs = 20;
    std::mt19937 random(11);
    std::normal_distribution<double> spread(0.0, 0.25);
    std::vector<double> attack(kClubs), defence(kClubs);
    for (int i = 0; i < kClubs; ++i) attack[i] = std::exp(spread(random));
    for (int i = 0; i < kClubs; ++i) defence[i] = std::exp(spread(random));
    const double home = 1.3;

    std::vector<test::GameLine> games;
    for (int round = 0; round < 6; ++round)
        for (int h = 0; h < kClubs; ++h)
            for (int a = 0; a < kClubs; ++a) {
                if (h == a) continue;
                std::poisson_distribution<int> hg(attack[h] * defence[a] * home);
                std::poisson_distribution<int> ag(attack[a] * defence[h]);
                const int homeGoals = hg(random);
                games.push_back({h, a, homeGoals, ag(random)});
            }
    const TeamStrengths s = FitStrengths(test::MakeSeason(kClubs, games));
    ASSERT_TRUE(s.Converged);

    auto geometricMean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += std::log(x);
        return std::exp(sum / v.size());
    };
    const double trueScale = geometricMean(attack), fitScale = geometricMean(s.Attack);
    // About 230 games a club: a standard error near 6 % on each strength.
    for (int i = 0; i < kClubs; ++i) {
        EXPECT_NEAR(std::log(s.Attack[i] / fitScale), std::log(attack[i] / trueScale), 0.2) << i;
        EXPECT_NEAR(std::log(s.Defence[i] * fitScale), std::log(defence[i] * trueScale), 0.2) << i;
    }
    EXPECT_NEAR(s.Home, home, 0.05);
}

}  // namespace
}  // namespace kicktab
