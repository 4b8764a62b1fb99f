// Small helpers the view set-ups and fills share: sizes in CellUnit steps,
// result marks and safe per-matchday access.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/tables.h"
#include "views/view_def.h"

namespace kicktab {

// factor x CellUnit, a fraction truncated toward zero.
int Units(const ViewOptions& options, double factor);

// Result marks of a game's points: 3 win, 0 loss, any other value a draw.
inline constexpr std::string_view kWinMark = "〇";
inline constexpr std::string_view kDrawMark = "△";
inline constexpr std::string_view kLossMark = "◆";
std::string_view ResultMark(int32_t points);
// As ResultMark, but empty when the game has no result (-1).
std::string_view ResultMarkOrEmpty(int32_t points);

// True when every per-matchday array of the record has a slot m. Records are
// built with MaxMatchday + 1 slots; a view never trusts that blindly.
bool HasMatchday(const TeamRec& team, int32_t m);

}  // namespace kicktab
