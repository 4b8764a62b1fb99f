// View 70: games counted by goals scored (0, 1, 2, 3, 4 or more) and by goals
// conceded, and each club's goal totals.
#include <algorithm>
#include <cstdint>

#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// Counter 0 to 4 for 0, 1, 2, 3 and 4 or more goals.
int GoalBucket(int32_t goals) { return std::clamp<int32_t>(goals, 0, 4); }

}  // namespace

// For each club row p + 1, counts its games with a result by goals scored into columns 4 to 8 and
// by goals conceded into columns 9 to 13, then writes goals for, against and difference in columns
// 14 to 16.
void FillGoalCounts(const ViewFill& f) {
    WriteRowHeader(f);
    SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const int n = static_cast<int>(d.TeamL.size());
    for (int p = 0; p < n; ++p) {
        const TeamRec& t = *d.TeamL[p];
        int scored[5] = {};
        int conceded[5] = {};
        for (int32_t m = 1; m <= d.MaxMatchday && HasMatchday(t, m); ++m) {
            // A GoalsFor of -1 marks a game without result; without this skip GoalBucket would
            // clamp it into the 0-goals counter.
            if (t.GoalsFor[m] == -1) continue;
            ++scored[GoalBucket(t.GoalsFor[m])];
            ++conceded[GoalBucket(t.GoalsAgainst[m])];
        }
        const int r = p + 1;
        for (int k = 0; k < 5; ++k) {
            g.SetCell(4 + k, r, std::to_string(scored[k]));
            g.SetCell(9 + k, r, std::to_string(conceded[k]));
        }
        // Totals come from running-total slot 0, and are 0 when the club has no slot 0.
        const int64_t goalsFor = HasMatchday(t, 0) ? t.CumGoalsFor[0] : 0;
        const int64_t goalsAgainst = HasMatchday(t, 0) ? t.CumGoalsAgainst[0] : 0;
        g.SetCell(14, r, std::to_string(goalsFor));
        g.SetCell(15, r, std::to_string(goalsAgainst));
        g.SetCell(16, r, std::to_string(goalsFor - goalsAgainst));
    }
    f.Message.Text = Text(TextId::LegendGoalCounts);
    FitColumnWidths(f);
    g.SetColWidth(1, 0);
    g.SetFixedCols(4);
}

}  // namespace kicktab
