// The match model: attack and defence strengths of the clubs and the home
// advantage, fitted to the played results (never to predicted ones), with
// last season's strengths as a prior.
//
// Club i at home to club j scores Poisson goals with mean A_i * D_j * H,
// j scores Poisson goals with mean A_j * D_i, independently.
//
// The fit maximises the likelihood of the played games, each weighted by
// exp(-Decay * (M - m)) where m is its matchday and M the highest matchday
// played, together with virtual games against the league's average club,
// whose A and D are both sqrt(mean away goals), so that two average clubs
// meet with the league's mean home and away goals. At home and away alike,
// every club plays
//   - LeagueGames virtual games as an average club: it scores and concedes
//     the league's mean goals (the pull towards the league), and
//   - p_i = PriorGames / (1 + games played by i / PriorFade) virtual games
//     as its prior: it scores its prior attack times the mean goals and
//     concedes its prior defence times them (none without a prior).
// The league's mean home and away goals are those of the played games plus
// LeagueMeanGames virtual games at last season's means (with a prior) and
// one at kModelHomeGoals and kModelAwayGoals.
//
// The fit is the fixed-point iteration from A = D = sqrt(mean away goals),
// H = mean home / mean away goals: every A_i becomes the goals i scored
// over the sum of its exposures (D of the opponent, times H at home), then
// every D_i with the new A likewise, then H the home goals over the sum of
// A_home * D_away; real and virtual games alike. It stops when the largest
// relative change of a round is below kModelTolerance, or after
// kModelMaxRounds rounds. A ratio whose numerator is 0 is 0.
#pragma once

#include <cstdint>
#include <vector>

#include "data/season_games.h"
#include "outlook/model_settings.h"
#include "outlook/season_prior.h"

namespace kicktab {

struct FittedModel {
    std::vector<double> Attack;   // A, per club
    std::vector<double> Defence;  // D, per club (goals conceded: higher is weaker)
    double Home = 1;              // H
    double MeanHome = 0;          // the league's mean goals of the virtual games
    double MeanAway = 0;
    int32_t Rounds = 0;
    bool Converged = false;

    double HomeMean(int32_t home, int32_t away) const {
        return Attack[home] * Defence[away] * Home;
    }
    double AwayMean(int32_t home, int32_t away) const { return Attack[away] * Defence[home]; }
};

inline constexpr double kModelTolerance = 1e-10;
inline constexpr int32_t kModelMaxRounds = 1000;

// Fits the played games of season; games that HasValidGames would refuse
// are skipped. prior.Clubs is empty (no prior) or holds one entry per club
// of season, in its order.
FittedModel FitMatchModel(const SeasonGames& season, const SeasonPrior& prior = {},
                          const MatchModelSettings& settings = {});

}  // namespace kicktab
