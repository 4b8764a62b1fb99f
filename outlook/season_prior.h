// Last season as the start of this one: each club's strengths at the end
// of last season, pulled towards the league, or a typical promoted club's
// (or relegated club's) strengths for a club new to the division.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/season_games.h"
#include "outlook/model_settings.h"

namespace kicktab {

// Where a club's prior comes from.
enum class PriorOrigin : uint8_t {
    None,          // no previous season was given
    SameDivision,  // it played last season's division: its own strengths
    Promoted,      // new to the division, not from the division above
    CameDown,      // it played the division above last season
};

// Strengths relative to the league's average club (1 = average). Defence
// counts goals conceded: above 1 is weaker.
struct ClubPrior {
    double Attack = 1;
    double Defence = 1;
    PriorOrigin Origin = PriorOrigin::None;

    friend bool operator==(const ClubPrior&, const ClubPrior&) = default;
};

struct SeasonPrior {
    // One per club of the new season, in its order; empty: no prior.
    std::vector<ClubPrior> Clubs;
    // The league's mean goals last season (the defaults without one).
    double MeanHome = kModelHomeGoals;
    double MeanAway = kModelAwayGoals;

    friend bool operator==(const SeasonPrior&, const SeasonPrior&) = default;
};

// What the program knows of the season before: the same division's games
// (their played results are read); when known, the clubs that played the
// division above that year, so that a club that came down is told from a
// promoted one; and that season's own prior, built the same way from the
// year before it, so that a chain of seasons carries its knowledge on.
// Club names are compared byte for byte with this season's.
struct PreviousSeason {
    SeasonGames Division;
    std::vector<std::string> DivisionAbove;
    SeasonPrior Prior;
};

// The prior for season's clubs: each club of previous.Division gets its
// end-of-season strengths (FitMatchModel of that season with its own
// prior) to the power PriorShrink, relative to that season's average club;
// the others the promoted or came-down strengths of the settings; then all
// are scaled so that their geometric mean over this season's clubs is 1. A
// previous season without a played game gives no prior (Clubs empty).
SeasonPrior BuildSeasonPrior(const SeasonGames& season, const PreviousSeason& previous,
                             const MatchModelSettings& settings = {});

}  // namespace kicktab
