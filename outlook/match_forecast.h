// One game's forecast from the match model: the probabilities of a home
// win, a draw and an away win, each side's expected goals and the most
// likely score. The goals are those the simulation draws: independent
// Poisson goals, a side's goals above kGoalCap counted as the cap, so that
// every view and every simulated season agree on a game's odds.
#pragma once

#include <cstdint>

#include "outlook/match_model.h"

namespace kicktab {

struct MatchForecast {
    double HomeWin = 0;
    double Draw = 0;
    double AwayWin = 0;
    double HomeGoals = 0;  // expected goals of each side: the model's means
    double AwayGoals = 0;
    // The most likely score; among equally likely ones the one with fewer
    // goals, then fewer home goals.
    int32_t LikelyHomeGoals = 0;
    int32_t LikelyAwayGoals = 0;
};

// The forecast of a game between sides with these mean goals (finite, >= 0).
MatchForecast ForecastScores(double homeMean, double awayMean);

// The forecast of home against away (club indexes of the fitted season).
MatchForecast ForecastGame(const FittedModel& model, int32_t home, int32_t away);

}  // namespace kicktab
