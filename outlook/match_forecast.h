// One game's forecast from the match model: the probability of each score
// up to the goal cap, and from it the probabilities of a home win, a draw
// and an away win, each side's expected goals and the most likely score.
// The simulation draws the same scores (ScoreTable), so that every view
// and every simulated season agree on a game's odds.
#pragma once

#include <array>
#include <cstdint>

#include "outlook/match_model.h"
#include "outlook/poisson_goals.h"

namespace kicktab {

// P(home goals, away goals) for 0..kGoalCap each, a side's goals above the
// cap counted as the cap: independent Poisson goals with the two means,
// then the draw adjustment: the scores 0-0, 1-0, 0-1 and 1-1 are
// multiplied by 1 - lm*rho, 1 + m*rho, 1 + l*rho and 1 - rho (l and m the
// means; a factor below 0 counts as 0, and the table is scaled back to sum
// 1). The adjustment keeps both means and the sum exactly when no factor
// is clamped.
class ScoreTable {
  public:
    static constexpr int32_t kSide = kGoalCap + 1;

    ScoreTable(double homeMean, double awayMean, double rho);

    double Probability(int32_t homeGoals, int32_t awayGoals) const {
        return p_[static_cast<std::size_t>(homeGoals) * kSide + awayGoals];
    }

  private:
    std::array<double, kSide * kSide> p_{};
};

struct MatchForecast {
    double HomeWin = 0;
    double Draw = 0;
    double AwayWin = 0;
    double HomeGoals = 0;  // expected goals of each side: the model's means
    double AwayGoals = 0;
    int32_t LikelyHomeGoals = 0;  // the most likely score (fewest goals first
    int32_t LikelyAwayGoals = 0;  // among equally likely ones)
};

// The forecast of a game between two means (rho: the draw adjustment).
MatchForecast ForecastScores(double homeMean, double awayMean, double rho);

// The forecast of home against away (club indexes of the fitted season).
MatchForecast ForecastGame(const FittedModel& model, int32_t home, int32_t away);

}  // namespace kicktab
