// The match model's fit and odds on a small hand-made season, against
// values worked out independently: Newton's method on the whole weighted
// log-likelihood in log-parameters (the code iterates block by block), in a
// short Python script (match_model_expected.py beside this file prints them):
//
//   league means: (goals + K * last season's + the default 1.5 or 1.1) /
//   (games + K + 1), K = LeagueMeanGames with a prior, else 0;
//   terms (G, W, m): a total of G goals in W games of mean m each,
//   log-likelihood sum of G*log(m) - W*m. Per played game (weight w):
//   (w*x, w, A_h*D_a*H) and (w*y, w, A_a*D_h). Per club i and venue, with
//   the average club's A = D = sqrt(ma) and p = PriorGames / (1 + n_i /
//   PriorFade), W = L + p games: at home i scores (L + p*a_i)*mh and
//   concedes (L + p*d_i)*ma against the average club, away (L + p*a_i)*ma
//   and (L + p*d_i)*mh.
//   Newton on (log A, log D, log H) from sqrt(ma) and mh/ma to steps below
//   1e-14; odds summed over 0..39 goals a side (no cap).
#include "outlook/match_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "outlook/match_forecast.h"
#include "outlook/season_outlook.h"
#include "tests/outlook/outlook_fixture.h"

namespace kicktab {
namespace {

using test::GameLine;

struct ForecastCase {
    int32_t Home, Away;
    double HomeMean, AwayMean, HomeWin, Draw, AwayWin;
    int32_t LikelyHome, LikelyAway;
};

struct FitCase {
    const char* Name;
    MatchModelSettings Settings;
    SeasonPrior Prior;
    double Attack[4], Defence[4], Home, MeanHome, MeanAway;
    ForecastCase Games[2];
};

// Four clubs: six games played on matchdays 1-3, two left on matchday 4.
SeasonGames HandMadeSeason() {
    SeasonGames s = test::MakeSeason(4, {{0, 1, 2, 1},
                                         {2, 3, 0, 0},
                                         {1, 2, 1, 3},
                                         {3, 0, 1, 1},
                                         {0, 2, 3, 0},
                                         {1, 3, 2, 2},
                                         {2, 0},
                                         {3, 1}});
    const int32_t matchday[] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (std::size_t g = 0; g < s.Games.size(); ++g) s.Games[g].Matchday = matchday[g];
    return s;
}

MatchModelSettings Settings(double league, double priorGames, double fade, double decay,
                            double meanGames) {
    MatchModelSettings s;
    s.LeagueGames = league;
    s.PriorGames = priorGames;
    s.PriorFade = fade;
    s.Decay = decay;
    s.LeagueMeanGames = meanGames;
    return s;
}

const FitCase kFitCases[] = {
    {"no prior",
     Settings(2, 0, 1, 0, 1),
     {},
     {1.249327194916, 1.116508160225, 0.983229619994, 0.972859616831},
     {0.885455374291, 1.453593242290, 1.044063641909, 0.938812333476},
     1.283284897880,
     1.5,
     1.157142857143,
     {{2, 0, 1.117235469162, 1.304377101059, 0.318023782776, 0.273659145622, 0.408317071602, 1, 1},
      {3, 1, 1.814747283445, 1.048191631246, 0.553284350209, 0.229690017626, 0.217025632165, 1,
       1}}},
    // Every club has played three games: the prior counts 4 / (1 + 3/3) = 2
    // games; the first matchday's games weigh exp(-0.2), the second's exp(-0.1).
    {"prior, fading, recent games weighing more",
     Settings(2, 4, 3, 0.1, 10),
     {{{1.2, 0.8}, {0.9, 1.1}, {1.0, 1.0}, {0.85, 1.15}}, 1.4, 1.1},
     {1.264191099822, 1.044873717234, 1.014611589566, 0.966864617342},
     {0.870785626840, 1.337806443184, 1.073579823712, 1.061771757760},
     1.265440829625,
     1.441176470588,
     1.123529411765,
     {{2, 0, 1.118028601133, 1.357210058085, 0.308273492455, 0.269245729243, 0.422480778302, 1, 1},
      {3, 1, 1.636819512476, 1.109417403385, 0.496470978499, 0.245571772396, 0.257957249105, 1,
       1}}},
};

TEST(MatchModel, FitsAHandMadeSeasonAsNewtonsMethodDoes) {
    const SeasonGames season = HandMadeSeason();
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.Name);
        const FittedModel m = FitMatchModel(season, c.Prior, c.Settings);
        ASSERT_TRUE(m.Converged);
        EXPECT_NEAR(m.MeanHome, c.MeanHome, 1e-11);
        EXPECT_NEAR(m.MeanAway, c.MeanAway, 1e-11);
        EXPECT_NEAR(m.Home, c.Home, 1e-9);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(m.Attack[i], c.Attack[i], 1e-9) << i;
            EXPECT_NEAR(m.Defence[i], c.Defence[i], 1e-9) << i;
        }
        for (const ForecastCase& g : c.Games) {
            const MatchForecast f = ForecastGame(m, g.Home, g.Away);
            EXPECT_NEAR(f.HomeGoals, g.HomeMean, 1e-9);
            EXPECT_NEAR(f.AwayGoals, g.AwayMean, 1e-9);
            EXPECT_NEAR(f.HomeWin, g.HomeWin, 1e-9);
            EXPECT_NEAR(f.Draw, g.Draw, 1e-9);
            EXPECT_NEAR(f.AwayWin, g.AwayWin, 1e-9);
            EXPECT_EQ(f.LikelyHomeGoals, g.LikelyHome);
            EXPECT_EQ(f.LikelyAwayGoals, g.LikelyAway);
        }
    }
}

// The simulation's input: each game left, home side first, with the means
// worked out independently above, the home advantage on the home side's.
// The game pushed as a prediction stands as a result, not as a game to draw.
TEST(MatchModel, TheSimulationsInputHoldsEachGameLeftWithItsTwoMeans) {
    SeasonGames season = HandMadeSeason();
    season.Games.push_back({.Home = 0,
                            .Away = 3,
                            .State = GameState::Predicted,
                            .HomeGoals = 1,
                            .AwayGoals = 0,
                            .Matchday = 5});
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.Name);
        const SimulationInput in =
            BuildSimulationInput(season, FitMatchModel(season, c.Prior, c.Settings), {});
        ASSERT_EQ(in.Remaining.size(), std::size(c.Games));
        for (std::size_t i = 0; i < in.Remaining.size(); ++i) {
            const SimulatedGame& got = in.Remaining[i];
            const ForecastCase& want = c.Games[i];
            EXPECT_EQ(got.Home, want.Home);
            EXPECT_EQ(got.Away, want.Away);
            EXPECT_NEAR(got.HomeMean, want.HomeMean, 1e-9) << i;
            EXPECT_NEAR(got.AwayMean, want.AwayMean, 1e-9) << i;
        }
        EXPECT_EQ(in.Results.size(), 7u);
    }
}

// The odds of independent Poisson goals with given means; the most likely
// score takes the fewer goals where two counts are equally likely (a mean
// of 1 makes 0 and 1 so, a mean of 2 makes 1 and 2 so).
TEST(MatchForecast, OddsOfGivenMeans) {
    const ForecastCase cases[] = {
        {0, 0, 1.3, 0.9, 0.458096556600, 0.283669918996, 0.258233524404, 1, 0},
        {0, 0, 2.5, 0.4, 0.832669250791, 0.125430123728, 0.041900625481, 2, 0},
        {0, 0, 0.0, 1.2, 0.0, 0.301194211912, 0.698805788088, 0, 1},
        {0, 0, 1.0, 2.0, 0.182584774930, 0.211712083962, 0.605703141108, 0, 1},
    };
    for (const ForecastCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.HomeMean << " - " << c.AwayMean);
        const MatchForecast f = ForecastScores(c.HomeMean, c.AwayMean);
        EXPECT_NEAR(f.HomeWin, c.HomeWin, 1e-12);
        EXPECT_NEAR(f.Draw, c.Draw, 1e-12);
        EXPECT_NEAR(f.AwayWin, c.AwayWin, 1e-12);
        EXPECT_EQ(f.LikelyHomeGoals, c.LikelyHome);
        EXPECT_EQ(f.LikelyAwayGoals, c.LikelyAway);
    }
}

// A pushed prediction is no evidence: neither its goals nor its game count
// (which fades the prior) enter the fit.
TEST(MatchModel, PredictedResultsAreNotFitted) {
    SeasonGames season = HandMadeSeason();
    const FitCase& c = kFitCases[1];
    const FittedModel before = FitMatchModel(season, c.Prior, c.Settings);
    season.Games[6].State = GameState::Predicted;
    season.Games[6].HomeGoals = 7;
    season.Games[6].AwayGoals = 0;
    const FittedModel after = FitMatchModel(season, c.Prior, c.Settings);
    EXPECT_EQ(before.Attack, after.Attack);
    EXPECT_EQ(before.Defence, after.Defence);
    EXPECT_EQ(before.Home, after.Home);
}

// Without a goal the league's means still hold the default's one game, so
// that the average club never vanishes: few goals expected, draws likely.
TEST(MatchModel, GoallessSeasonGivesFewGoalsNotNaN) {
    const SeasonGames season = test::MakeSeason(3, {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 0}});
    const FittedModel m = FitMatchModel(season);
    ASSERT_TRUE(m.Converged);
    const MatchForecast f = ForecastGame(m, 2, 0);
    EXPECT_GT(f.HomeGoals, 0);
    EXPECT_LT(f.HomeGoals + f.AwayGoals, 1.5);
    EXPECT_GT(f.Draw, f.HomeWin);
    EXPECT_NEAR(f.HomeWin + f.Draw + f.AwayWin, 1, 1e-12);
}

// The simulation draws each remaining game from the model's means with
// goal tables exact to 2^-32: the odds it plays out are the forecast's.
TEST(MatchModel, TheSimulationDrawsTheForecastOdds) {
    const SeasonGames season = test::GeneratedSeason(18, 20, 5);
    const FittedModel model = FitMatchModel(season);
    const SimulationInput in = BuildSimulationInput(season, model, {});
    ASSERT_GT(in.Remaining.size(), 100u);
    for (const SimulatedGame& g : in.Remaining) {
        const MatchForecast f = ForecastGame(model, g.Home, g.Away);
        ASSERT_EQ(g.HomeMean, f.HomeGoals);
        ASSERT_EQ(g.AwayMean, f.AwayGoals);
        const PoissonGoals home(g.HomeMean, in.GoalCap), away(g.AwayMean, in.GoalCap);
        double homeWin = 0, draw = 0, awayWin = 0;
        for (int32_t h = 0; h <= in.GoalCap; ++h)
            for (int32_t a = 0; a <= in.GoalCap; ++a)
                (h > a    ? homeWin
                 : h == a ? draw
                          : awayWin) += home.Probability(h) * away.Probability(a);
        EXPECT_NEAR(homeWin, f.HomeWin, 1e-8);
        EXPECT_NEAR(draw, f.Draw, 1e-8);
        EXPECT_NEAR(awayWin, f.AwayWin, 1e-8);
    }
}

}  // namespace
}  // namespace kicktab
