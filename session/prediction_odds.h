// The odds beside the prediction window's games, from the season shown and
// what the program knows of the season before: the same fit as view 112's
// and the rank outlook's.
#pragma once

#include <vector>

#include "prediction/simu_odds.h"
#include "session/main_state.h"

namespace kicktab {

// Every game still to play (pushed predictions are not in the table) with
// its odds in tenths that add up to 100.0 and its most likely score.
std::vector<SimuGameOdds> PredictionTableOdds(const MainState& s);

}  // namespace kicktab
