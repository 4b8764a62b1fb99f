// One club's games in the order they were played (games without result last).
#pragma once

#include "data/tables.h"

namespace kicktab {

// Builds data.PlayOrderL for data.CurrentTeam.
void BuildPlayOrder(SeasonData& data);

int ComparePlayOrder(const PlayOrderRec& a, const PlayOrderRec& b);
int CompareMonthTeam(const PlayOrderRec& a, const PlayOrderRec& b);

}  // namespace kicktab
