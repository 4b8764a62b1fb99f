#include "outlook/match_forecast.h"

#include <algorithm>
#include <cmath>

namespace kicktab {
namespace {

// P(goals = k) for k = 0..kGoalCap, the tail above the cap in the last.
std::array<double, ScoreTable::kSide> CappedPoisson(double mean) {
    std::array<double, ScoreTable::kSide> p{};
    double term = std::exp(-mean), below = 0;
    for (int32_t k = 0; k < kGoalCap; ++k) {
        p[k] = term;
        below += term;
        term *= mean / (k + 1);
    }
    p[kGoalCap] = std::max(0.0, 1.0 - below);
    return p;
}

}  // namespace

ScoreTable::ScoreTable(double homeMean, double awayMean, double rho) {
    const auto home = CappedPoisson(homeMean), away = CappedPoisson(awayMean);
    for (int32_t h = 0; h < kSide; ++h)
        for (int32_t a = 0; a < kSide; ++a) p_[h * kSide + a] = home[h] * away[a];
    if (rho == 0) return;
    const double factor[4] = {1 - homeMean * awayMean * rho, 1 + homeMean * rho, 1 + awayMean * rho,
                              1 - rho};
    const std::size_t cell[4] = {0, 1, kSide, kSide + 1};  // 0-0, 0-1, 1-0, 1-1
    double sum = 1;
    for (int32_t i = 0; i < 4; ++i) {
        const double before = p_[cell[i]];
        p_[cell[i]] *= std::max(0.0, factor[i]);
        sum += p_[cell[i]] - before;
    }
    if (std::fabs(sum - 1) > 1e-15)
        for (double& p : p_) p /= sum;
}

MatchForecast ForecastScores(double homeMean, double awayMean, double rho) {
    const ScoreTable table(homeMean, awayMean, rho);
    MatchForecast f;
    f.HomeGoals = homeMean;
    f.AwayGoals = awayMean;
    double best = -1;
    for (int32_t total = 0; total <= 2 * kGoalCap; ++total)
        for (int32_t h = std::max(0, total - kGoalCap); h <= std::min(total, kGoalCap); ++h) {
            const int32_t a = total - h;
            const double p = table.Probability(h, a);
            (h > a ? f.HomeWin : h == a ? f.Draw : f.AwayWin) += p;
            if (p > best) best = p, f.LikelyHomeGoals = h, f.LikelyAwayGoals = a;
        }
    return f;
}

MatchForecast ForecastGame(const FittedModel& model, int32_t home, int32_t away) {
    return ForecastScores(model.HomeMean(home, away), model.AwayMean(home, away), model.Rho);
}

}  // namespace kicktab
