// Numbers of the prediction table and file, read as atoi reads them but
// refused when they would not fit: a score that wraps or runs into the
// millions would overflow the season's running totals.
#pragma once

#include <cstdint>
#include <string_view>

namespace kicktab {

inline constexpr int32_t kMaxPredictedGoals = 999;

// atoi's reading (leading blanks, sign, digits up to the first non-digit, no
// digits give 0), refused when the digits are more than nine.
bool ReadBoundedNumber(std::string_view text, int32_t* value);

// A score: a bounded number from 0 to kMaxPredictedGoals.
bool ReadScore(std::string_view text, int32_t* goals);

}  // namespace kicktab
