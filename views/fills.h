// The fill routine of every view. Each writes only texts into the pane of
// its ViewFill; colours and lines are the renderer's.
#pragma once

#include "texts/texts.h"
#include "views/view_def.h"

namespace kicktab {

// Standings and running totals.
void FillLatestStandings(const ViewFill& f);  // 10
void FillRankHistory(const ViewFill& f);      // 11
void FillCumulative(const ViewFill& f);       // 12, 13, 14, 15 (by the view)
// Marks, win/loss list, matchday results.
void FillResultMarks(const ViewFill& f);      // 16
void FillWinLossList(const ViewFill& f);      // 20
void FillMatchdayResults(const ViewFill& f);  // 30
// Base team and all teams.
void FillBaseTeamResults(const ViewFill& f);  // 40
void FillHeadToHead(const ViewFill& f);       // 41
// Home/away and streaks.
void FillHomeAwayMarks(const ViewFill& f);    // 50
void FillHomeAwayGoals(const ViewFill& f);    // 51
void FillPlayOrderPoints(const ViewFill& f);  // 60
void FillStreakCounts(const ViewFill& f);     // 61
// Score counts, months, attendance.
void FillGoalCounts(const ViewFill& f);        // 70
void FillMonthlyRecord(const ViewFill& f);     // 90
void FillAttendance(const ViewFill& f);        // 100, 101 (by the view)
void FillRankOutlook(const ViewFill& f);       // 110
void FillGameOdds(const ViewFill& f);          // 112
void FillClinchTable(const ViewFill& f);       // 111
void FillComingConditions(const ViewFill& f);  // 113
void FillRankChart(const ViewFill& f);         // 120
void FillPointsChart(const ViewFill& f);       // 121

}  // namespace kicktab
