// The fill routine of every view. Each writes only texts into the target
// grid (state.Target()); colours and lines are the renderer's.
#pragma once

#include "views/main_state.h"

namespace kicktab {

// Standings and running totals.
void FillLatestStandings(MainState& s);  // 10
void FillRankHistory(MainState& s);      // 11
void FillCumulative(MainState& s);       // 12, 13, 14, 15 (by CurrentView)
// Marks, win/loss list, matchday results.
void FillResultMarks(MainState& s);      // 16
void FillWinLossList(MainState& s);      // 20
void FillMatchdayResults(MainState& s);  // 30
// Base team and all teams.
void FillBaseTeamResults(MainState& s);  // 40
void FillHeadToHead(MainState& s);       // 41
// Home/away and streaks.
void FillHomeAwayMarks(MainState& s);    // 50
void FillHomeAwayGoals(MainState& s);    // 51
void FillPlayOrderPoints(MainState& s);  // 60
void FillStreakCounts(MainState& s);     // 61
// Score counts, months, attendance.
void FillGoalCounts(MainState& s);     // 70
void FillMonthlyRecord(MainState& s);  // 90
void FillAttendance(MainState& s);     // 100, 101 (by CurrentView)

}  // namespace kicktab
