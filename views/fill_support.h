// Small pieces shared by the fill routines of the club-by-club views:
// bounds of the per-matchday arrays, number texts and result marks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables.h"

namespace kicktab::fill {

// Highest matchday whose slot every array of the record really has. A record
// created before MaxMatchday grew (or a hand-made one) may be shorter than
// MaxMatchday + 1; the views read only slots that exist.
inline int32_t LastSlot(const TeamRec& t, int32_t maxMatchday) {
    const std::size_t shortest = std::min({t.GameDate.size(), t.Opponent.size(),
                                           t.HomeAway.size(), t.Points.size(), t.GoalsFor.size(),
                                           t.GoalsAgainst.size(), t.Attendance.size()});
    const int64_t slots = static_cast<int64_t>(shortest) - 1;
    return static_cast<int32_t>(std::clamp<int64_t>(slots, 0, std::max(maxMatchday, 0)));
}

// Slot 0 of a running-total array, or 0 when the array is empty.
inline int32_t Slot0(const std::vector<int32_t>& values) {
    return values.empty() ? 0 : values[0];
}

inline std::string Num(int64_t n) { return std::to_string(n); }

// The result marks of the club-by-club views (UTF-8).
inline constexpr const char* kWinMark = "〇";
inline constexpr const char* kDrawMark = "△";
inline constexpr const char* kLossMark = "◆";

// Win, draw or loss mark for 3, 1 or 0 points; nullptr for anything else.
inline const char* ResultMark(int32_t points) {
    switch (points) {
        case 3:
            return kWinMark;
        case 1:
            return kDrawMark;
        case 0:
            return kLossMark;
        default:
            return nullptr;
    }
}

}  // namespace kicktab::fill
