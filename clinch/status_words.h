// The words the view and the tools show for a zone status, so that both
// say the same thing.
#pragma once

#include <string_view>

#include "clinch/clinch.h"

namespace kicktab {

// UTF-8. Top zones: 確定, 自力, 他力, 消滅. The bottom zone, whose status is
// about staying out of it: 残留確定, 自力残留, 他力, 降格確定.
std::string_view ZoneStatusWord(ClinchStatus status, bool bottomZone);

}  // namespace kicktab
