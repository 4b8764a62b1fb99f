// The table of views: one row per view, in the order of the menu.
#include <array>

#include "views/fills.h"
#include "views/points_chart.h"
#include "views/rank_chart.h"
#include "views/view_def.h"
#include "views/view_paint.h"

namespace kicktab {

namespace {

using W = ColumnWidth;
using H = HeaderText;
using S = Separator;
using R = ColCountRule;
using M = MatchdayHeaders;
using G = MenuGroup;
constexpr int kAll = kEveryLaterCol;

constexpr W kW10[] = {{0, 13}, {1, 0}};
constexpr W kW12[] = {{0, 10}, {1, 0}};
constexpr W kW60[] = {{0, 10}, {1, 0}, {3, 3}};
constexpr W kW16[] = {{0, 10}, {1, 0}, {6, 4}};
constexpr W kW20[] = {{0, 4}};
constexpr W kW30[] = {{0, 10}, {1, 6}};
constexpr W kW40[] = {{0, 10}, {1, 0}, {2, 3}, {3, 4.5}};
constexpr W kW41[] = {{0, 10}};
constexpr W kW70[] = {{0, 10}, {1, 0}, {8, 5}, {13, 5}};
constexpr W kW100[] = {{0, 10}, {1, 0}, {2, 3}, {3, 3}, {4, 9}};

constexpr H kH10[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "得点"},
                      {5, "失点"},    {6, "差"}, {7, "勝"},   {8, "分"},   {9, "敗"}};
constexpr H kHTeam[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}};
constexpr H kH16[] = {{0, "順.Team"}, {2, "Gm\n数"}, {3, "勝\n点"}, {6, "差"}};
constexpr H kH20[] = {{0, "節"}};
constexpr H kH30[] = {{0, "順.Team"}, {1, "前節"}};
constexpr H kH40[] = {{2, "勝点"}, {3, "通季"}};
constexpr H kH41[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "〇〇"},
                      {5, "◆◆"},      {6, "△△"}, {7, "上昇"}, {8, "下降"}};
constexpr H kH50[] = {{0, "順.Team"}, {1, "色"},       {2, "Gm数"},     {3, "勝点"},    {4, "Home"},
                      {5, "Away"},    {6, "勝-分-敗"}, {7, "Home勝敗"}, {8, "Away勝敗"}};
constexpr H kH51[] = {{0, "順.Team"}, {1, "色"},   {2, "Gm\n数"}, {3, "勝\n点"},
                      {4, "得\n失"},  {5, "Home"}, {6, "得\n失"}, {7, "Away"}};
constexpr H kH61[] = {{0, "順.Team"}, {1, "色"},    {2, "Gm数"},   {3, "勝点"},
                      {4, "2連勝"},   {5, "3連勝"}, {6, "4連勝"},  {7, "5以上"},
                      {8, "2連敗"},   {9, "3連敗"}, {10, "4連敗"}, {11, "5以上"}};
constexpr H kH70[] = {{0, "順.Team"}, {1, "色"},   {2, "Gm数"}, {3, "勝点"},   {4, "0得"},
                      {5, "1得"},     {6, "2得"},  {7, "3得"},  {8, "4以上"},  {9, "0失"},
                      {10, "1失"},    {11, "2失"}, {12, "3失"}, {13, "4以上"}, {14, "得点"},
                      {15, "失点"},   {16, "差"}};
constexpr H kH100[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "平均人数"}};

// Blue lines right of the columns that close a group; 0 keeps the pen's width.
constexpr S kS10[] = {{3, 3, 3}, {6, 6, 3}};
constexpr S kS16[] = {{3, 4, 0}};
constexpr S kSEvery[] = {{0, kAll, 0}};
constexpr S kS30[] = {{2, kAll, 0}};
constexpr S kS50[] = {{3, 3, 3}, {5, 5, 1}, {6, 6, 3}};
constexpr S kS51[] = {{3, 3, 3}, {4, 4, 1}, {5, 5, 3}, {6, 6, 1}, {7, kAll, 3}};
constexpr S kS61[] = {{3, 3, 3}, {7, 7, 3}};
constexpr S kS70[] = {{3, 3, 3}, {8, 8, 3}, {13, 13, 3}};
constexpr S kS90[] = {{4, kAll, 0}};
constexpr S kS100[] = {{4, 4, 0, clRed}, {5, kAll, 0}};

// A running-total view: per-matchday columns after the row header.
constexpr ViewDef Cumulative(ViewId id, std::string_view name, std::string_view caption,
                             std::string_view title, double width, ColumnWidth const (&widths)[2]) {
    return ViewDef{.Id = id,
                   .MenuName = name,
                   .MenuCaption = caption,
                   .Group = G::Standings,
                   .Title = title,
                   .DefaultColWidth = width,
                   .ColWidths = widths,
                   .FixedCols = 4,
                   .CountRule = R::MatchdaysPlus4,
                   .Headers = kHTeam,
                   .PerMatchday = M::TwoDigits,
                   .ShowsViewNumber = true,
                   .Fill = FillCumulative,
                   .Paint = PaintNumbersCentred};
}

// A view of the season analysis: its own columns, shaded cells, and the
// base team's row marked wherever it is shown.
constexpr ViewDef AnalysisView(ViewId id, std::string_view name, std::string_view caption,
                               FillFn fill, AnalysisNeed need) {
    return ViewDef{.Id = id,
                   .MenuName = name,
                   .MenuCaption = caption,
                   .Title = caption,
                   .DefaultColWidth = 6,
                   .ColWidths = kW10,
                   .Fill = fill,
                   .Paint = PaintShadedCentred,
                   .Analysis = need,
                   .FollowsBaseTeam = true};
}

const std::array kViews = {
    ViewDef{.Id = ViewId::LatestStandings,
            .MenuName = "S10",
            .MenuCaption = "最新順位",
            .Group = G::Standings,
            .Title = "最新順位",
            .DefaultColWidth = 6,
            .ColWidths = kW10,
            .FixedCols = 2,
            .CountRule = R::Fixed,
            .ColCount = 10,
            .Headers = kH10,
            .ShowsViewNumber = true,
            .Fill = FillLatestStandings,
            .Paint = PaintNumbersCentred,
            .Separators = kS10},
    ViewDef{.Id = ViewId::RankHistory,
            .MenuName = "S11",
            .MenuCaption = "順位推移",
            .Group = G::Standings,
            .Title = "順位推移",
            .DefaultColWidth = 4,
            .ColWidths = kW10,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kHTeam,
            .PerMatchday = M::TwoDigitsSetsu,
            .ShowsViewNumber = true,
            .Fill = FillRankHistory,
            .Paint = PaintNumbersCentred},
    Cumulative(ViewId::CumulativePoints, "S12", "勝点累計", "勝点累計", 3, kW12),
    Cumulative(ViewId::CumulativeGoalsFor, "S13", "得点累計", "得点累計", 3, kW12),
    Cumulative(ViewId::CumulativeGoalsAgainst, "S14", "失点累計", "失点累計", 3, kW12),
    [] {
        ViewDef v = Cumulative(ViewId::CumulativeGoalDifference, "S15", "得失点差累計",
                               "得失点差累計", 4, kW12);
        v.Paint = PaintGoalDifferences;
        return v;
    }(),
    ViewDef{.Id = ViewId::GoalMarks,
            .MenuName = "S16",
            .MenuCaption = "得失点マーク",
            .Group = G::Standings,
            .Title = "得失点マーク",
            .DefaultColWidth = 3,
            .ColWidths = kW16,
            .FixedCols = 2,
            .CountRule = R::Fixed,
            .ColCount = 7,
            .Headers = kH16,
            .TallRows = true,
            .Fill = FillResultMarks,
            .Paint = PaintGoalMarks,
            .Separators = kS16},
    ViewDef{.Id = ViewId::WinLossList,
            .MenuName = "N020",
            .MenuCaption = "勝敗一覧",
            .Title = "勝敗一覧",
            .DefaultColWidth = 15,
            .ColWidths = kW20,
            .FixedCols = 1,
            .Headers = kH20,
            .Fill = FillWinLossList,
            .Paint = PaintPlain,
            .Separators = kSEvery,
            .HasHomeOnlyItem = true,
            .OffersLineMarks = false,
            .PicksBaseTeam = false},
    ViewDef{.Id = ViewId::MatchdayResults,
            .MenuName = "N30",
            .MenuCaption = "対戦結果",
            .Title = "対戦結果",
            .DefaultColWidth = 6,
            .ColWidths = kW30,
            .FixedCols = 2,
            .Headers = kH30,
            .TallHeaderRow = true,
            .Fill = FillMatchdayResults,
            .Paint = PaintMatchdayResults,
            .Separators = kS30,
            .ShowsMatchdayBox = true,
            .OffersLineMarks = false,
            .PaintsLineMarks = false,
            .PaintsFixedEdge = false,
            .PicksBaseTeam = false},
    ViewDef{.Id = ViewId::BaseTeamResults,
            .MenuName = "S40",
            .MenuCaption = "基準チーム勝敗",
            .Group = G::Teams,
            .Title = "基準チーム　勝敗",
            .DefaultColWidth = 6.5,
            .ColWidths = kW40,
            .FixedCols = 4,
            .Headers = kH40,
            .Fill = FillBaseTeamResults,
            .Paint = PaintBaseTeamResults,
            .OffersLineMarks = false,
            .RebuildsOnBaseTeamPick = true},
    ViewDef{.Id = ViewId::HeadToHead,
            .MenuName = "S41",
            .MenuCaption = "全チーム対戦表",
            .Group = G::Teams,
            .Title = "全チーム対戦表",
            .ColWidths = kW41,
            .FixedCols = 4,
            .Headers = kH41,
            .Fill = FillHeadToHead,
            .Paint = PaintHeadToHead},
    ViewDef{.Id = ViewId::HomeAwayMarks,
            .MenuName = "S50",
            .MenuCaption = "マーク表示",
            .Group = G::HomeAway,
            .Title = "Home.Awayマーク",
            .DefaultColWidth = 7,
            .ColWidths = kW12,
            .FixedCols = 2,
            .Headers = kH50,
            .Fill = FillHomeAwayMarks,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kS50},
    ViewDef{.Id = ViewId::HomeAwayGoals,
            .MenuName = "S51",
            .MenuCaption = "得失点表示",
            .Group = G::HomeAway,
            .Title = "Home.Away得失点",
            .DefaultColWidth = 3,
            .ColWidths = kW12,
            .FixedCols = 2,
            .Headers = kH51,
            .TallRows = true,
            .Fill = FillHomeAwayGoals,
            .Paint = PaintHomeAwayGoals,
            .Separators = kS51},
    ViewDef{.Id = ViewId::PlayOrderPoints,
            .MenuName = "S60",
            .MenuCaption = "色表示",
            .Group = G::Streaks,
            .Title = "連勝連敗色表示",
            .DefaultColWidth = 2.5,
            .ColWidths = kW60,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kHTeam,
            .PerMatchday = M::TwoDigits,
            .ShowsViewNumber = true,
            .Fill = FillPlayOrderPoints,
            .Paint = PaintStreakColours},
    ViewDef{.Id = ViewId::StreakCounts,
            .MenuName = "S61",
            .MenuCaption = "回数表示",
            .Group = G::Streaks,
            .Title = "連勝連敗回数",
            .DefaultColWidth = 5,
            .ColWidths = kW41,
            .CountRule = R::Fixed,
            .ColCount = 12,
            .Headers = kH61,
            .Fill = FillStreakCounts,
            .Paint = PaintCountsCentred,
            .Separators = kS61},
    ViewDef{.Id = ViewId::GoalCounts,
            .MenuName = "N80",
            .MenuCaption = "得失点別試合数",
            .Title = "得失点別試合数",
            .DefaultColWidth = 4,
            .ColWidths = kW70,
            .CountRule = R::Fixed,
            .ColCount = 17,
            .Headers = kH70,
            .Fill = FillGoalCounts,
            .Paint = PaintCountsCentred,
            .Separators = kS70},
    ViewDef{.Id = ViewId::MonthlyRecord,
            .MenuName = "N90",
            .MenuCaption = "月別成績",
            .Title = "月別成績",
            .FixedCols = 2,
            .Fill = FillMonthlyRecord,
            .Paint = PaintMonthlyRecord,
            .Separators = kS90},
    ViewDef{.Id = ViewId::Attendance,
            .MenuName = "S100",
            .MenuCaption = "入場者数",
            .Group = G::Attendance,
            .Title = "入場観客数",
            .DefaultColWidth = 8,
            .ColWidths = kW100,
            .FixedCols = 5,
            .CountRule = R::Fixed,
            .ColCount = 6,
            .Headers = kH100,
            .Fill = FillAttendance,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kS100},
    ViewDef{.Id = ViewId::AttendanceByOpponent,
            .MenuName = "S101",
            .MenuCaption = "相手表示",
            .Group = G::Attendance,
            .Title = "入場観客数",
            .DefaultColWidth = 13,
            .ColWidths = kW100,
            .FixedCols = 5,
            .CountRule = R::Fixed,
            .ColCount = 6,
            .Headers = kH100,
            .Fill = FillAttendance,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kS100},
    AnalysisView(ViewId::RankOutlook, "S110", "順位予測", FillRankOutlook,
                 AnalysisNeed::ClinchAndOutlook),
    AnalysisView(ViewId::ClinchTable, "S111", "優勝・残留の条件", FillClinchTable,
                 AnalysisNeed::Clinch),
    ViewDef{.Id = ViewId::RankChart,
            .MenuName = "S120",
            .MenuCaption = "順位推移グラフ",
            .Title = "順位推移グラフ",
            .DefaultColWidth = 4,
            .ColWidths = kW10,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kHTeam,
            .PerMatchday = M::TwoDigitsSetsu,
            .Fill = FillRankChart,
            .Paint = PaintNumbersCentred,
            .DrawChart = DrawRankChart,
            .OffersLineMarks = false,
            .FollowsBaseTeam = true},
    [] {
        ViewDef v =
            Cumulative(ViewId::PointsChart, "S121", "勝点推移グラフ", "勝点推移グラフ", 3, kW12);
        v.Group = G::TopLevel;
        v.ShowsViewNumber = false;
        v.Fill = FillPointsChart;
        v.DrawChart = DrawPointsChart;
        v.OffersLineMarks = false;
        v.FollowsBaseTeam = true;
        return v;
    }(),
};

}  // namespace

std::span<const ViewDef> AllViews() { return kViews; }

const ViewDef* FindView(ViewId view) {
    for (const ViewDef& def : kViews)
        if (def.Id == view) return &def;
    return nullptr;
}

std::optional<ViewId> ViewOfNumber(int32_t number) {
    for (const ViewDef& def : kViews)
        if (ViewNumber(def.Id) == number) return def.Id;
    return std::nullopt;
}

}  // namespace kicktab
