/*
 * Small values shared by the view set-ups and fills: pixel sizes as multiples of CellUnit, numbers
 * in two digits, result marks from a game's points, and a matchday held inside the season. It also
 * checks that a team record has a slot for a matchday in every per-matchday array.
 */
#include "views/view_support.h"

#include <algorithm>
#include <cstdio>

#include "data/numbers.h"

namespace kicktab {

int Units(const ViewOptions& options, double factor) {
    return static_cast<int>(factor * options.CellUnit);
}

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string_view ResultMark(int32_t points) {
    if (points == 3) return kWinMark;
    if (points == 0) return kLossMark;
    return kDrawMark;
}

std::string_view ResultMarkOrEmpty(int32_t points) {
    return points == -1 ? std::string_view() : ResultMark(points);
}

int32_t MatchdayInRange(int32_t maxMatchday, std::string_view box) {
    // The early return keeps std::clamp from ever getting an upper bound below its lower bound of
    // 1.
    if (maxMatchday < 1) return 0;
    // With 34 matchdays, a read value of 40 gives 34, and 0 or less gives 1.
    return std::clamp(ReadNumber(box), 1, maxMatchday);
}

int32_t AsOfMatchdayInRange(const SeasonData& data, std::string_view box) {
    // Unlike MatchdayInRange, this path can give 0, for a season with no game played yet.
    if (!StartsWithNumber(box)) return std::clamp(data.LastPlayedMatchday, 0, data.MaxMatchday);
    return MatchdayInRange(data.MaxMatchday, box);
}

bool HasMatchday(const TeamRec& t, int32_t m) {
    if (m < 0) return false;
    const auto need = static_cast<std::size_t>(m);
    const std::size_t sizes[] = {
        t.GameDate.size(),    t.GameNo.size(),     t.Opponent.size(),    t.HomeAway.size(),
        t.KickOff.size(),     t.Points.size(),     t.GoalsFor.size(),    t.GoalsAgainst.size(),
        t.Rank.size(),        t.CumPoints.size(),  t.CumGoalsFor.size(), t.CumGoalsAgainst.size(),
        t.CumGoalDiff.size(), t.Attendance.size(), t.ResultSource.size()};
    // The smallest array decides. If every array has 35 slots but Attendance has 34, matchday 34
    // counts as missing.
    return need < *std::min_element(std::begin(sizes), std::end(sizes));
}

}  // namespace kicktab
