// Views 10 to 15: the latest table, rank history and running totals in the
// order each club played its games.
#include <string>

#include "data/play_order.h"
#include "views/fills.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

// Goals for, against and difference come from slot 0 and are written only when the club has it;
// wins, draws and losses are written for every row.
void FillLatestStandings(const ViewFill& f) {
    WriteRowHeader(f);
    GridModel& g = f.Grid();
    const auto& teams = f.Data.TeamL;
    for (std::size_t p = 0; p < teams.size(); ++p) {
        const TeamRec& t = *teams[p];
        const int r = static_cast<int>(p) + 1;
        if (HasMatchday(t, 0)) {
            g.SetCell(4, r, std::to_string(t.CumGoalsFor[0]));
            g.SetCell(5, r, std::to_string(t.CumGoalsAgainst[0]));
            g.SetCell(6, r, std::to_string(t.CumGoalsFor[0] - t.CumGoalsAgainst[0]));
        }
        g.SetCell(7, r, std::to_string(t.Wins));
        g.SetCell(8, r, std::to_string(t.Draws));
        g.SetCell(9, r, std::to_string(t.Losses));
    }
    g.SetRowCount(static_cast<int>(teams.size()) + 1);
}

void FillRankHistory(const ViewFill& f) {
    WriteRowHeader(f);
    GridModel& g = f.Grid();
    const auto& teams = f.Data.TeamL;
    const int32_t maxMatchday = f.Data.MaxMatchday;
    for (std::size_t p = 0; p < teams.size(); ++p) {
        const TeamRec& t = *teams[p];
        const int r = static_cast<int>(p) + 1;
        // Rank after matchday k goes to column 3 + k, so matchday 1 sits in column 4; the row ends
        // at the first matchday HasMatchday rejects.
        for (int32_t k = 1; k <= maxMatchday && HasMatchday(t, k); ++k)
            g.SetCell(3 + k, r, std::to_string(t.Rank[k]));
    }
    g.SetRowCount(static_cast<int>(teams.size()) + 1);
}

namespace {

struct CumulativeKind {
    ViewId View;
    TextId Legend;
};

// Maps each running-total view to its legend; FillCumulative looks its own view up here.
constexpr CumulativeKind kKinds[] = {
    {ViewId::CumulativePoints, TextId::LegendCumulativePoints},
    {ViewId::CumulativeGoalsFor, TextId::LegendCumulativeGoalsFor},
    {ViewId::CumulativeGoalsAgainst, TextId::LegendCumulativeGoalsAgainst},
    {ViewId::CumulativeGoalDifference, TextId::LegendCumulativeGoalDifference},
};

// Any view other than the first three, goal difference included, falls to the default and gets
// goals for minus goals against.
int32_t Quantity(ViewId view, const PlayOrderRec& game) {
    switch (view) {
        case ViewId::CumulativePoints:
            return game.Points;
        case ViewId::CumulativeGoalsFor:
            return game.GoalsFor;
        case ViewId::CumulativeGoalsAgainst:
            return game.GoalsAgainst;
        default:
            return game.GoalsFor - game.GoalsAgainst;
    }
}

}  // namespace

// Writes each club's running total of the view's quantity, one column per game in the club's play
// order, starting at column 4.
void FillCumulative(const ViewFill& f) {
    const ViewId view = f.View;
    WriteRowHeader(f);
    GridModel& g = f.Grid();
    const SeasonData& d = f.Data;
    ForEachClubsPlayOrder(d, [&](std::size_t p, const TeamRec&, const PlayOrderList& games) {
        const int r = static_cast<int>(p) + 1;
        // Each club's running total starts again from 0.
        int32_t total = 0;
        for (std::size_t j = 0; j < games.size(); ++j) {
            const PlayOrderRec& game = games[j];
            const bool hasResult = game.Points != -1;
            // Example: points 3, 1, -1, 0 give 3 and 4 in columns 4 and 5, then stop; with
            // RunOnPastUnplayed the unplayed game repeats the total, giving 3, 4, 4, 4 in columns
            // 4 to 7.
            if (!hasResult && !f.Options.RunOnPastUnplayed) break;
            if (hasResult) total += Quantity(view, game);
            g.SetCell(4 + static_cast<int>(j), r, std::to_string(total));
        }
    });
    g.SetRowCount(static_cast<int>(d.TeamL.size()) + 1);
    // A view missing from kKinds leaves the message text as it was.
    for (const auto& kind : kKinds)
        if (kind.View == view) f.Message.Text = Text(kind.Legend);
}

}  // namespace kicktab
