// Which outcomes of the coming matchday settle a zone for one club: its
// games decided one at a time, the whole branch settled at once where the
// results so far already decide it, or can no longer lead to a decision.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "clinch/league_now.h"
#include "clinch/matchday_conditions.h"
#include "clinch/outcome_set.h"
#include "clinch/reach.h"

namespace kicktab::clinch {

// The league before the coming matchday.
struct MatchdayLeague {
    int32_t Clubs = 0;
    std::vector<int32_t> Points;      // from results
    std::vector<Pairing> Coming;      // the coming matchday's games without a result; A at home
    std::vector<Pairing> Later;       // every other game without a result
    std::vector<int32_t> LaterGames;  // per club: its games in Later
};

// For the club and each zone "rank <= k" of ks, none of them settled yet:
// the outcomes of the Coming games `games` (indexes; the first game the
// most significant digit of an outcome number) after which the club gets
// the verdict in the zone (see docs/outlook.md, "The coming matchday").
// The Coming games left out must be unable to matter to that verdict: both
// of their clubs end on the same side of the club, whatever happens, in
// the completions that decide it. Meaningless when stopped.
std::vector<OutcomeSet> ClassifyOutcomes(const MatchdayLeague& league, int32_t club,
                                         std::span<const int32_t> games,
                                         std::span<const int32_t> ks, ZoneVerdict verdict,
                                         StopCheck& stop);

// Whether only goals can decide "rank <= k" for the club, with these
// points and games still to play per club: the club has no game left, every
// club with a game left ends above it or below it whatever happens, and the
// clubs level with it straddle the zone's edge.
bool OnlyGoalsDecide(std::span<const int32_t> points, std::span<const int32_t> gamesLeft,
                     int32_t club, int32_t k);

}  // namespace kicktab::clinch
