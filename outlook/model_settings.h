// What the match model can be tuned by. The defaults are the values that
// cross-validation over whole seasons chose, each season's games predicted
// from the games before them and each year held out in turn
// (docs/outlook.md, kicktab-evaluate --cross-validate); the program always
// uses them, only the evaluation tries others.
#pragma once

namespace kicktab {

// The league's mean goals when neither a played game nor last season says
// otherwise.
inline constexpr double kModelHomeGoals = 1.5;
inline constexpr double kModelAwayGoals = 1.1;

struct MatchModelSettings {
    // Virtual games against the league's average club, per club and venue:
    // the pull towards the league.
    double LeagueGames = 5.0;
    // The prior's virtual games per club and venue: PriorGames / (1 + games
    // the club has played / PriorFade). The fade is slow: last season still
    // counts for 5.8 games at the end of a 38-game season.
    double PriorGames = 8.0;
    double PriorFade = 100.0;
    // Last season's strengths enter as strength^PriorShrink: above 1 undoes
    // part of the pull that last season's own fit had.
    double PriorShrink = 1.3;
    // Strengths of a club new to the division, relative to the average club
    // (defence counts goals conceded: below 1 is stronger).
    double PromotedAttack = 0.8;
    double PromotedDefence = 1.0;
    double CameDownAttack = 1.1;
    double CameDownDefence = 0.8;
    // Virtual games at last season's mean goals in the league's means.
    double LeagueMeanGames = 400.0;
    // A game's weight is exp(-Decay * matchdays before the last played one).
    double Decay = 0.015;
};

}  // namespace kicktab
