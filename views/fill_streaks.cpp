// Views 60 and 61: winning and losing runs in play order. View 60 writes the
// points of every game and marks the games of a run of two or more; view 61
// counts the runs by length.
#include <string>
#include <vector>

#include "data/play_order.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// Counts of view 61: winning runs of 2, 3, 4, 5+ then losing runs of the same.
struct RunCounts {
    int c[8] = {};

    // Closes a run of the given length; single games are no run.
    void CloseRun(int length, int firstCounter) {
        if (length > 4)
            ++c[firstCounter + 3];
        else if (length > 1)
            ++c[firstCounter + length - 2];
    }
};

RunCounts CountRuns(const PlayOrderList& games) {
    RunCounts runs;
    int wins = 0;
    int losses = 0;
    for (const PlayOrderRec& e : games) {
        // A game without result neither extends nor ends a run.
        if (e.Points == -1) continue;
        if (e.Points == 3) ++wins;
        if (e.Points == 0) ++losses;
        if (e.Points != 3) {
            runs.CloseRun(wins, 0);
            wins = 0;
        }
        if (e.Points != 0) {
            runs.CloseRun(losses, 4);
            losses = 0;
        }
    }
    runs.CloseRun(wins, 0);
    runs.CloseRun(losses, 4);
    return runs;
}

}  // namespace

void FillPlayOrderPoints(const ViewFill& f) {
    WriteRowHeader(f);
    const SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const int n = static_cast<int>(d.TeamL.size());
    ForEachClubsPlayOrder(d, [&](std::size_t p, const TeamRec&, const PlayOrderList& games) {
        const int r = static_cast<int>(p) + 1;
        for (std::size_t i = 0; i < games.size(); ++i) {
            if (games[i].Points != -1)
                g.SetCell(static_cast<int>(i) + 4, r, std::to_string(games[i].Points));
        }
        // The renderer colours exactly these two texts: both games of every
        // neighbouring pair of wins (or of losses) are marked.
        for (std::size_t i = 1; i < games.size(); ++i) {
            const int32_t before = games[i - 1].Points;
            const int32_t now = games[i].Points;
            if ((before == 3 && now == 3) || (before == 0 && now == 0)) {
                const std::string marked(now == 3 ? kWinStreakText : kLossStreakText);
                g.SetCell(static_cast<int>(i) + 3, r, marked);
                g.SetCell(static_cast<int>(i) + 4, r, marked);
            }
        }
    });
    g.SetRowCount(n + 1);
    f.Message.Text = Text(TextId::LegendPlayOrderPoints);
}

void FillStreakCounts(const ViewFill& f) {
    WriteRowHeader(f);
    const SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    ForEachClubsPlayOrder(d, [&](std::size_t p, const TeamRec&, const PlayOrderList& games) {
        const RunCounts runs = CountRuns(games);
        const int r = static_cast<int>(p) + 1;
        for (int k = 0; k < 8; ++k)
            g.SetCell(4 + k, r, runs.c[k] == 0 ? std::string() : std::to_string(runs.c[k]));
    });
    f.Message.Text = Text(TextId::LegendStreakCounts);
    FitColumnWidths(f);
    g.SetColWidth(1, 0);
    g.SetFixedCols(4);
}

}  // namespace kicktab
