// The match model: attack and defence strengths of the clubs and the home
// advantage, fitted to the played results (never to predicted ones), with
// last season's strengths as a prior.
//
// Club i at home to club j scores Poisson goals with mean A_i * D_j * H,
// j scores Poisson goals with mean A_j * D_i; a draw adjustment (Rho, see
// match_forecast.h) then moves probability between the four lowest scores.
//
// The fit is the maximum likelihood of the played games, each weighted by
// how recent it is, and of virtual games: every club plays W_i virtual
// home and W_i virtual away games against the league's average club, whose
// A and D are both sqrt(mean away goals), so that two average clubs meet
// with the league's mean home and away goals. In them club i scores and
// concedes the league's mean goals times its prior strengths (1, 1 without
// a prior). W_i is the pull towards the league plus the prior's weight,
// which fades as the club plays:
//   W_i = LeagueGames + PriorGames / (1 + games played by i / PriorFade).
// The league's mean goals are those of the played games plus
// LeagueMeanGames virtual games at last season's means.
#pragma once

#include <cstdint>
#include <vector>

#include "data/season_games.h"
#include "outlook/model_settings.h"
#include "outlook/season_prior.h"

namespace kicktab {

struct FittedModel {
    std::vector<double> Attack;    // A, per club
    std::vector<double> Defence;   // D, per club (goals conceded: higher is weaker)
    std::vector<double> ClubHome;  // per club, times H at its home games (1 unless fitted)
    double Home = 1;               // H
    double Rho = 0;                // the draw adjustment
    double MeanHome = 0;           // the league's mean goals the virtual games use
    double MeanAway = 0;
    int32_t Rounds = 0;
    bool Converged = false;

    double HomeMean(int32_t home, int32_t away) const {
        return Attack[home] * Defence[away] * Home * ClubHome[home];
    }
    double AwayMean(int32_t home, int32_t away) const { return Attack[away] * Defence[home]; }
};

inline constexpr double kModelTolerance = 1e-10;
inline constexpr int32_t kModelMaxRounds = 1000;

// Fits the played games of season (invalid ones skipped) with the prior
// (SeasonPrior{} or NoPrior(season) for none). The prior's clubs must be
// season's clubs, in the same order.
FittedModel FitMatchModel(const SeasonGames& season, const SeasonPrior& prior,
                          const MatchModelSettings& settings = {});

// The fit without any prior.
FittedModel FitMatchModel(const SeasonGames& season, const MatchModelSettings& settings = {});

}  // namespace kicktab
