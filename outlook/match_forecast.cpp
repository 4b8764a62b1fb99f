#include "outlook/match_forecast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "outlook/poisson_goals.h"

namespace kicktab {
namespace {

using Goals = std::array<double, kGoalCap + 1>;

// P(goals = k) for k = 0..kGoalCap, the tail above the cap in the last.
Goals CappedPoisson(double mean) {
    Goals p{};
    double term = std::exp(-mean), below = 0;
    for (int32_t k = 0; k < kGoalCap; ++k) {
        p[k] = term;
        below += term;
        term *= mean / (k + 1);
    }
    p[kGoalCap] = std::max(0.0, 1.0 - below);
    return p;
}

// The most likely goal count; the fewer goals when two are equally likely
// (a whole-number mean m makes m - 1 and m so).
int32_t MostLikely(const Goals& p) {
    return static_cast<int32_t>(std::max_element(p.begin(), p.end()) - p.begin());
}

}  // namespace

MatchForecast ForecastScores(double homeMean, double awayMean) {
    const Goals home = CappedPoisson(homeMean), away = CappedPoisson(awayMean);
    MatchForecast f;
    f.HomeGoals = homeMean;
    f.AwayGoals = awayMean;
    // P(other side scores fewer than k) as k goes up.
    double awayBelow = 0, homeBelow = 0;
    for (int32_t k = 0; k <= kGoalCap; ++k) {
        f.HomeWin += home[k] * awayBelow;
        f.AwayWin += away[k] * homeBelow;
        f.Draw += home[k] * away[k];
        awayBelow += away[k];
        homeBelow += home[k];
    }
    // Independent sides: the most likely score is each side's most likely goals.
    f.LikelyHomeGoals = MostLikely(home);
    f.LikelyAwayGoals = MostLikely(away);
    return f;
}

MatchForecast ForecastGame(const FittedModel& model, int32_t home, int32_t away) {
    return ForecastScores(model.HomeMean(home, away), model.AwayMean(home, away));
}

}  // namespace kicktab
