#include "views/view_support.h"

#include <algorithm>

namespace kicktab {

int Units(const ViewOptions& options, double factor) {
    return static_cast<int>(factor * options.CellUnit);
}

std::string_view ResultMark(int32_t points) {
    if (points == 3) return kWinMark;
    if (points == 0) return kLossMark;
    return kDrawMark;
}

std::string_view ResultMarkOrEmpty(int32_t points) {
    return points == -1 ? std::string_view() : ResultMark(points);
}

bool HasMatchday(const TeamRec& t, int32_t m) {
    if (m < 0) return false;
    const auto need = static_cast<std::size_t>(m);
    const std::size_t sizes[] = {
        t.GameDate.size(),    t.GameNo.size(),     t.Opponent.size(),    t.HomeAway.size(),
        t.KickOff.size(),     t.Points.size(),     t.GoalsFor.size(),    t.GoalsAgainst.size(),
        t.Rank.size(),        t.CumPoints.size(),  t.CumGoalsFor.size(), t.CumGoalsAgainst.size(),
        t.CumGoalDiff.size(), t.Attendance.size(), t.ResultSource.size()};
    return need < *std::min_element(std::begin(sizes), std::end(sizes));
}

}  // namespace kicktab
