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

// n in at least two digits ("07", "12"), as matchday columns show it.
std::string TwoDigits(int n);

// Result marks of a game's points: 3 win, 0 loss, any other value a draw.
// They are symbols rather than words, and view 41 counts a pairing by
// comparing the very text its cells hold, so they stay here as data.
inline constexpr std::string_view kWinMark = "〇";
inline constexpr std::string_view kDrawMark = "△";
inline constexpr std::string_view kLossMark = "◆";
std::string_view ResultMark(int32_t points);
// As ResultMark, but empty when the game has no result (-1).
std::string_view ResultMarkOrEmpty(int32_t points);

// The matchday the box names, brought into 1..maxMatchday (0 when the
// season has no matchday): the matchday view 30 shows and the one the
// analysis views stand after.
int32_t MatchdayInRange(int32_t maxMatchday, std::string_view box);
// The matchday the analysis views and charts stand after: as MatchdayInRange,
// but a box without a number means the season as it stands (its last
// matchday with a result).
int32_t AsOfMatchdayInRange(const SeasonData& data, std::string_view box);

// True when every per-matchday array of the record has a slot m. Records are
// built with MaxMatchday + 1 slots; a view never trusts that blindly.
bool HasMatchday(const TeamRec& team, int32_t m);

}  // namespace kicktab
