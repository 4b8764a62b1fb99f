// Views 120 and 121, the rank and points charts: the pane shows a
// chart of view 11's ranks or view 12's running points; the grid behind it
// holds those numbers, for copying and for the text output. Both stand
// after the matchday box's matchday, as the analysis views do.
#include <algorithm>

#include "data/play_order.h"
#include "views/analysis_rows.h"
#include "views/chart_data.h"
#include "views/fills.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// The last matchday drawn: the box's, or the last one holding a pushed
// prediction when that is later, so that the what-if stays drawn (dashed).
int32_t LastDrawnMatchday(const SeasonData& d, int32_t asOf) {
    int32_t last = asOf;
    for (const auto& t : d.TeamL)
        for (int32_t m = last + 1; m <= d.MaxMatchday && HasMatchday(*t, m); ++m)
            if (t->ResultSource[m] == 1 && t->Points[m] != -1) last = m;
    return last;
}

// Row header, title and chart of either view, as of the box's matchday.
void FinishChart(const ViewFill& f, int32_t asOf, int32_t last) {
    f.Grid().SetCell(0, 0, AsOfText(asOf));
    f.Pane.Title = WithAsOfText(f.Pane.Title, asOf);
    f.Pane.Chart = BuildChartData(f.Data, f.Options.RunOnPastUnplayed, f.Options.BaseTeam,
                                  f.Options.Zones, last);
    f.Pane.Chart->Caption = WithAsOfText(f.Pane.Chart->Caption, asOf);
    HighlightClub(*f.Pane.Chart, f.Pane.ChartHighlight);
    // The fill's legend, without the message line's leading blank.
    const std::string& legend = f.Message.Text;
    f.Pane.Chart->Legend = legend.substr(std::min(legend.find_first_not_of(' '), legend.size()));
}

}  // namespace

void FillRankChart(const ViewFill& f) {
    const int32_t asOf = FollowedMatchday(f);
    const int32_t last = LastDrawnMatchday(f.Data, asOf);
    WriteRowHeader(f, last);
    GridModel& g = f.Grid();
    const auto& teams = f.Data.TeamL;
    for (std::size_t p = 0; p < teams.size(); ++p) {
        const TeamRec& t = *teams[p];
        for (int32_t k = 1; k <= last && HasMatchday(t, k); ++k)
            g.SetCell(3 + k, static_cast<int>(p) + 1, std::to_string(t.Rank[k]));
    }
    f.Message.Text = Text(TextId::LegendRankChart);
    FinishChart(f, asOf, last);
}

void FillPointsChart(const ViewFill& f) {
    const int32_t asOf = FollowedMatchday(f);
    const int32_t last = LastDrawnMatchday(f.Data, asOf);
    WriteRowHeader(f, last);
    GridModel& g = f.Grid();
    // View 12's running total in play order, later matchdays' games left out.
    ForEachClubsPlayOrder(f.Data, [&](std::size_t p, const TeamRec&, const PlayOrderList& games) {
        int32_t total = 0;
        int col = 4;
        for (const PlayOrderRec& game : games) {
            if (game.Matchday > last) continue;
            const bool hasResult = game.Points != -1;
            if (!hasResult && !f.Options.RunOnPastUnplayed) break;
            if (hasResult) total += game.Points;
            g.SetCell(col++, static_cast<int>(p) + 1, std::to_string(total));
        }
    });
    f.Message.Text = Text(TextId::LegendPointsChart);
    FinishChart(f, asOf, last);
}

}  // namespace kicktab
