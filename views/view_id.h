// The views by name. Each keeps the number the menus, the settings file
// ("SW=") and kicktab-table --view have always used for it.
#pragma once

#include <cstdint>
#include <optional>

namespace kicktab {

enum class ViewId : int32_t {
    None = 0,  // a grid that shows nothing yet
    LatestStandings = 10,
    RankHistory = 11,
    CumulativePoints = 12,
    CumulativeGoalsFor = 13,
    CumulativeGoalsAgainst = 14,
    CumulativeGoalDifference = 15,
    GoalMarks = 16,
    WinLossList = 20,
    MatchdayResults = 30,
    BaseTeamResults = 40,
    HeadToHead = 41,
    HomeAwayMarks = 50,
    HomeAwayGoals = 51,
    PlayOrderPoints = 60,
    StreakCounts = 61,
    GoalCounts = 70,
    MonthlyRecord = 90,
    Attendance = 100,
    AttendanceByOpponent = 101,
    RankOutlook = 110,
    ClinchTable = 111,
    GameOdds = 112,
    ComingConditions = 113,
    RankChart = 120,
    PointsChart = 121,
};

constexpr int32_t ViewNumber(ViewId view) { return static_cast<int32_t>(view); }

// The view a number names, or nothing for a number that names none.
std::optional<ViewId> ViewOfNumber(int32_t number);

}  // namespace kicktab
