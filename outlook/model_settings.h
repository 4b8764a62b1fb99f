// What the match model can be tuned by. The defaults are the values the
// evaluation chose by cross-validation over whole seasons, each season's
// games predicted from the games before them (docs/outlook.md); the
// program always uses them, only the evaluation tries others.
#pragma once

namespace kicktab {

// The league's mean goals when neither a played game nor last season says
// otherwise.
inline constexpr double kModelHomeGoals = 1.5;
inline constexpr double kModelAwayGoals = 1.1;

struct MatchModelSettings {
    // Virtual games against the league's average club, per club and venue:
    // the pull towards the league.
    double LeagueGames = 3.0;
    // The prior's virtual games per venue before a club's first game; the
    // weight halves after PriorFade games.
    double PriorGames = 12.0;
    double PriorFade = 8.0;
    // Last season's strengths enter as strength^PriorShrink (1 keeps them).
    double PriorShrink = 0.7;
    // Strengths of a club new to the division, relative to the average club.
    double PromotedAttack = 0.85;
    double PromotedDefence = 1.15;
    double CameDownAttack = 1.1;
    double CameDownDefence = 0.9;
    // Virtual games at last season's mean goals in the league's means.
    double LeagueMeanGames = 100.0;
    // A game's weight is exp(-Decay * matchdays before the last played one).
    double Decay = 0.0;
};

}  // namespace kicktab
