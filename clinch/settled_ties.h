// Points alone leave a club's place open among the clubs level with it; once
// none of them, nor any club that could still draw level, has a game left,
// goals and head-to-head have settled it, and the league's official order
// of the table is final for them. Both the clinch table and the coming
// matchday's conditions read that rule from here.
#pragma once

#include <cstdint>
#include <span>

#include "clinch/clinch.h"
#include "data/season_games.h"

namespace kicktab {

namespace clinch {

// Whether no result can change the club's place among the clubs level with
// it on points: it has no game left, and no club with a game left can end
// level with it.
bool LevelPlaceFinal(std::span<const int32_t> points, std::span<const int32_t> gamesLeft,
                     int32_t club);

}  // namespace clinch

// Narrows ComputeClinch(games, zoneMaxRanks)'s answers where that place is
// final: the club's best and worst rank become its rank in the official order
// of the current table (a range only where lots decide), and its zones
// follow as Guaranteed or Eliminated unless lots straddle the edge. Leaves a
// cancelled or mismatched table alone.
void SettleFinalTies(const SeasonGames& games, std::span<const int32_t> zoneMaxRanks,
                     ClinchTable& table);

}  // namespace kicktab
