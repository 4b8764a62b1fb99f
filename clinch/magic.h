// The magic number (マジック) of a club that is self-reliant but not yet
// guaranteed in a zone "rank <= k".
#pragma once

#include <cstdint>

#include "clinch/league_now.h"
#include "clinch/reach.h"

namespace kicktab::clinch {

// The smallest gain p that the club's games can give it such that every
// completion in which it gains at least p points leaves fewer than k other
// clubs level with it or above. Only for a club with games left that is
// self-reliant but not guaranteed in the zone: the answer then lies in
// 1 .. 3 * games, and is 3 * games when only winning every game will do.
int32_t MagicNumber(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop);

}  // namespace kicktab::clinch
