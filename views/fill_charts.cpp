// Views 120 "順位推移グラフ" and 121 "勝点推移グラフ": the pane shows a
// chart of view 11's ranks or view 12's running points; the grid behind it
// holds those numbers, for copying and for the text output.
#include "views/chart_data.h"
#include "views/fills.h"

namespace kicktab {

namespace {

constexpr const char* kRankChartLegend =
    " 太線：基準チーム　点線：予想を反映した部分　帯：優勝・上位・降格圏";
constexpr const char* kPointsChartLegend = " 太線：基準チーム　点線：予想を反映した部分";

}  // namespace

void FillRankChart(const ViewFill& f) {
    ViewFill ranks = f;
    ranks.View = ViewId::RankHistory;
    FillRankHistory(ranks);
    f.Message.Text = kRankChartLegend;
    f.Pane.Chart =
        BuildChartData(f.Data, f.Options.RunOnPastUnplayed, f.Options.BaseTeam, f.Options.Zones);
}

void FillPointsChart(const ViewFill& f) {
    ViewFill points = f;
    points.View = ViewId::CumulativePoints;
    FillCumulative(points);
    f.Message.Text = kPointsChartLegend;
    f.Pane.Chart =
        BuildChartData(f.Data, f.Options.RunOnPastUnplayed, f.Options.BaseTeam, f.Options.Zones);
}

}  // namespace kicktab
