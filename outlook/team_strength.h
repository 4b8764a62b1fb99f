// The reference model: attack and defence strengths of the clubs and the
// home advantage as the rank outlook fitted them before the match model
// (match_model.h) took its place. Only the evaluation (kicktab-evaluate)
// uses it, to measure the match model against it; the program does not.
// Fitted to the played results (never to predicted ones).
//
// Model: the goals of club i at home to club j are Poisson with mean
// A_i * D_j * H; the goals of j in that game, Poisson with mean A_j * D_i.
// The fit is the maximum likelihood of these independent Poisson goals,
// shrunk towards the league by virtual games: every club plays one virtual
// home and one virtual away game against a virtual average club whose A and
// D are 1 and are not fitted. In both, the home side scores the league's
// mean home goals and the away side its mean away goals over the played
// games (1.5 and 1.1 when none was played). The virtual games are games
// like the others: the home side's mean has the factor H in them too. The
// virtual club fixes the scale that A and D otherwise share.
#pragma once

#include <cstdint>
#include <vector>

#include "data/season_games.h"

namespace kicktab {

struct TeamStrengths {
    std::vector<double> Attack;   // A, per club
    std::vector<double> Defence;  // D, per club (goals conceded: higher is weaker)
    double Home = 1;              // H
    int32_t Rounds = 0;           // rounds of the fixed-point iteration
    bool Converged = false;       // largest relative change fell below the tolerance

    double HomeMean(int32_t home, int32_t away) const {
        return Attack[home] * Defence[away] * Home;
    }
    double AwayMean(int32_t home, int32_t away) const { return Attack[away] * Defence[home]; }
};

// Mean goals of the virtual games when no game was played.
inline constexpr double kDefaultHomeGoals = 1.5;
inline constexpr double kDefaultAwayGoals = 1.1;
inline constexpr double kFitTolerance = 1e-10;
inline constexpr int32_t kMaxFitRounds = 1000;

// The fixed-point iteration from A = D = H = 1: each round sets every A to
// its goals scored over the sum, across its games, of D_opponent * H (at
// home) or D_opponent (away); then every D, with the new A, to its goals
// conceded over the sum of A_opponent * H (opponent at home) or A_opponent;
// then H to all home goals over the sum of A_home * D_away. It stops when
// the largest relative change |new - old| / max(|new|, |old|) of a round
// is below kFitTolerance, or after kMaxFitRounds rounds. A ratio whose
// numerator is 0 is 0 (no home goal at all gives H = 0). Games that
// HasValidGames would refuse are skipped.
TeamStrengths FitStrengths(const SeasonGames& season);

}  // namespace kicktab
