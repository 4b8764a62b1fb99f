// The evaluation: its two scores on known odds, what each forecast may
// know (only games of earlier days), the early games, the plain rates, and
// the seasons read with their dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/outlook/outlook_fixture.h"
#include "tools/dated_seasons.h"
#include "tools/model_evaluation.h"

namespace kicktab {
namespace {

TEST(Evaluation, ScoresOfKnownOdds) {
    const double third = 1.0 / 3;
    const struct {
        Odds Forecast;
        Outcome Result;
        double Rps, LogLoss;
    } cases[] = {
        {{1, 0, 0}, kHomeWin, 0, 0},
        {{0, 0, 1}, kHomeWin, 1, -std::log(1e-15)},  // sure and wrong: the worst
        {{third, third, third}, kHomeWin, 5.0 / 18, std::log(3.0)},
        {{third, third, third}, kDraw, 1.0 / 9, std::log(3.0)},
        {{third, third, third}, kAwayWin, 5.0 / 18, std::log(3.0)},
        // A draw forecast beats an away win one when the home side wins:
        // the outcomes are ordered. ((0.2-1)^2 + (0.7-1)^2) / 2, and with
        // the draw's 0.5 at the away win ((0.2-1)^2 + (0.2-1)^2) / 2.
        {{0.2, 0.5, 0.3}, kHomeWin, 0.365, -std::log(0.2)},
        {{0.2, 0, 0.8}, kHomeWin, 0.64, -std::log(0.2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Forecast[0] << " " << c.Forecast[1] << " "
                                        << c.Forecast[2] << " outcome " << c.Result);
        EXPECT_NEAR(RankedProbabilityScore(c.Forecast, c.Result), c.Rps, 1e-12);
        EXPECT_NEAR(LogLoss(c.Forecast, c.Result), c.LogLoss, 1e-9);
    }
}

// Four clubs, six days of two games; the matchday is the day.
DatedSeason SmallSeason() {
    DatedSeason s;
    s.Year = 2030;
    s.Division = "J1";
    std::vector<test::GameLine> games;
    const int32_t pairs[6][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2},
                                 {1, 0, 3, 2}, {2, 0, 3, 1}, {3, 0, 2, 1}};
    const int32_t goals[12][2] = {{2, 0}, {1, 1}, {0, 1}, {3, 2}, {1, 0}, {0, 0},
                                  {2, 2}, {1, 0}, {0, 3}, {2, 1}, {1, 1}, {4, 0}};
    for (int32_t d = 0; d < 6; ++d)
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t g = 2 * d + k;
            games.push_back({pairs[d][2 * k], pairs[d][2 * k + 1], goals[g][0], goals[g][1]});
        }
    s.Games = test::MakeSeason(4, games);
    for (std::size_t g = 0; g < s.Games.Games.size(); ++g) {
        s.Games.Games[g].Matchday = static_cast<int32_t>(g / 2 + 1);
        s.Day.push_back(300401 + static_cast<int32_t>(g / 2));
    }
    return s;
}

TEST(Evaluation, ForecastsKnowOnlyTheGamesOfEarlierDays) {
    const DatedSeason season = SmallSeason();
    const std::vector<GameRecord> before = EvaluateSeason({&season, {}}, {}, true);
    ASSERT_EQ(before.size(), 12u);
    DatedSeason changed = season;
    changed.Games.Games[6].HomeGoals = 0;  // the first game of day 4: 2-2 becomes 0-5
    changed.Games.Games[6].AwayGoals = 5;
    const std::vector<GameRecord> after = EvaluateSeason({&changed, {}}, {}, true);
    for (std::size_t g = 0; g < 12; ++g) {
        SCOPED_TRACE(g);
        // Day 4's other game is forecast before the change is known.
        const bool knows = g >= 8;
        for (int32_t f = 0; f < kForecasters; ++f)
            EXPECT_EQ(before[g].Forecast[f] == after[g].Forecast[f], !knows) << f;
    }
    // The first day knows nothing: the model's league-wide odds for both
    // games, the plain rates even odds.
    EXPECT_EQ(before[0].Forecast[kModel], before[1].Forecast[kModel]);
    for (double p : before[0].Forecast[kPlainRates]) EXPECT_DOUBLE_EQ(p, 1.0 / 3);
}

TEST(Evaluation, EarlyGamesAndPlainRatesFromLastSeason) {
    const DatedSeason season = SmallSeason();
    // Last season: 5 home wins, 3 draws, 1 away win.
    DatedSeason last = season;
    last.Year = 2029;
    last.Games.Games.resize(9);
    const int32_t scores[9][2] = {{1, 0}, {2, 0}, {3, 1}, {1, 0}, {2, 1},
                                  {0, 0}, {1, 1}, {2, 2}, {0, 1}};
    for (int32_t g = 0; g < 9; ++g) {
        last.Games.Games[g].HomeGoals = scores[g][0];
        last.Games.Games[g].AwayGoals = scores[g][1];
    }
    const std::vector<GameRecord> r = EvaluateSeason({&season, {{&last, {}}}}, {}, true);
    // Each club plays every day: a game is early until both have 5 behind them.
    for (std::size_t g = 0; g < r.size(); ++g) EXPECT_EQ(r[g].Early, g < 10) << g;
    // Counts plus one: (6, 4, 2) / 12; then day 1's 2-0 and 1-1 join them.
    EXPECT_EQ(r[0].Forecast[kPlainRates], (Odds{6.0 / 12, 4.0 / 12, 2.0 / 12}));
    EXPECT_EQ(r[2].Forecast[kPlainRates], (Odds{7.0 / 14, 5.0 / 14, 2.0 / 14}));
}

TEST(Evaluation, ReadsEveryDivisionWithItsDays) {
    EXPECT_EQ(ReadGameDay("21/03/14"), 210314);
    EXPECT_EQ(ReadGameDay("99/99/99"), kUndecidedDay);
    EXPECT_EQ(ReadGameDay("21/3/14"), kUndecidedDay);

    std::vector<DatedSeason> seasons;
    ASSERT_TRUE(
        ReadDatedSeasons(std::string(KICKTAB_TEST_DATA_DIR) + "/evaluation/j3-2021.KTG", seasons)
            .Ok());
    ASSERT_EQ(seasons.size(), 1u);
    EXPECT_EQ(seasons[0].Year, 2021);
    EXPECT_EQ(seasons[0].Division, "J3");
    EXPECT_EQ(seasons[0].Games.Clubs.size(), 15u);
    ASSERT_EQ(seasons[0].Day.size(), 210u);
    const auto [first, last] = std::minmax_element(seasons[0].Day.begin(), seasons[0].Day.end());
    EXPECT_EQ(*first, 210314);
    EXPECT_EQ(*last, 211205);
    EXPECT_FALSE(ReadDatedSeasons("/nonexistent/all-2021.KTG", seasons).Ok());
}

}  // namespace
}  // namespace kicktab
