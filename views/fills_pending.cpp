// Temporary: fill routines not written yet. Each moves to its own file when
// it is written; this file goes when it is empty.
#include "views/fills.h"

namespace kicktab {

void FillBaseTeamResults(MainState&) {}
void FillAllTeamsTable(MainState&) {}
void FillHomeAwayMarks(MainState&) {}
void FillHomeAwayGoals(MainState&) {}
void FillStreakColours(MainState&) {}
void FillStreakCounts(MainState&) {}
void FillScoreCounts(MainState&) {}
void FillMonthly(MainState&) {}
void FillAttendance(MainState&) {}

}  // namespace kicktab
