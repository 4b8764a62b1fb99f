// Views 120 and 121, the rank and points charts: the pane shows a
// chart of view 11's ranks or view 12's running points; the grid behind it
// holds those numbers, for copying and for the text output.
#include "views/chart_data.h"
#include "views/fills.h"

namespace kicktab {

void FillRankChart(const ViewFill& f) {
    ViewFill ranks = f;
    ranks.View = ViewId::RankHistory;
    FillRankHistory(ranks);
    f.Message.Text = Text(TextId::LegendRankChart);
    f.Pane.Chart =
        BuildChartData(f.Data, f.Options.RunOnPastUnplayed, f.Options.BaseTeam, f.Options.Zones);
}

void FillPointsChart(const ViewFill& f) {
    ViewFill points = f;
    points.View = ViewId::CumulativePoints;
    FillCumulative(points);
    f.Message.Text = Text(TextId::LegendPointsChart);
    f.Pane.Chart =
        BuildChartData(f.Data, f.Options.RunOnPastUnplayed, f.Options.BaseTeam, f.Options.Zones);
}

}  // namespace kicktab
