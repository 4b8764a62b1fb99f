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

// Column widths in CellUnit steps. Column 0 holds rank and club, column 1
// the line marks (width 0 where a view hides them).
constexpr W kWideNameWidths[] = {{0, 13}, {1, 0}};
constexpr W kNameWidths[] = {{0, 10}, {1, 0}};
constexpr W kPlayOrderWidths[] = {{0, 10}, {1, 0}, {3, 3}};
constexpr W kGoalMarkWidths[] = {{0, 10}, {1, 0}, {6, 4}};
constexpr W kWinLossListWidths[] = {{0, 4}};
constexpr W kMatchdayResultWidths[] = {{0, 10}, {1, 6}};
constexpr W kBaseTeamWidths[] = {{0, 10}, {1, 0}, {2, 3}, {3, 4.5}};
constexpr W kNameAndMarkWidths[] = {{0, 10}};
constexpr W kGoalCountWidths[] = {{0, 10}, {1, 0}, {8, 5}, {13, 5}};
constexpr W kConditionWidths[] = {{0, 13}};
constexpr W kAnalysisNameWidths[] = {{0, 15}, {1, 0}};
constexpr W kAttendanceWidths[] = {{0, 10}, {1, 0}, {2, 3}, {3, 3}, {4, 9}};

// Header texts of row 0.
constexpr H kStandingsHeaders[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "得点"},
                                   {5, "失点"},    {6, "差"}, {7, "勝"},   {8, "分"},   {9, "敗"}};
constexpr H kRowHeaderHeaders[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}};
constexpr H kGoalMarkHeaders[] = {{0, "順.Team"}, {2, "Gm\n数"}, {3, "勝\n点"}, {6, "差"}};
constexpr H kWinLossListHeaders[] = {{0, "節"}};
constexpr H kMatchdayResultHeaders[] = {{0, "順.Team"}, {1, "前節"}};
constexpr H kBaseTeamHeaders[] = {{2, "勝点"}, {3, "通季"}};
constexpr H kHeadToHeadHeaders[] = {{0, "順.Team"}, {1, "色"},   {2, "Gm数"},
                                    {3, "勝点"},    {4, "〇〇"}, {5, "◆◆"},
                                    {6, "△△"},      {7, "上昇"}, {8, "下降"}};
constexpr H kHomeAwayMarkHeaders[] = {{0, "順.Team"},  {1, "色"},       {2, "Gm数"},
                                      {3, "勝点"},     {4, "Home"},     {5, "Away"},
                                      {6, "勝-分-敗"}, {7, "Home勝敗"}, {8, "Away勝敗"}};
constexpr H kHomeAwayGoalHeaders[] = {{0, "順.Team"}, {1, "色"},   {2, "Gm\n数"}, {3, "勝\n点"},
                                      {4, "得\n失"},  {5, "Home"}, {6, "得\n失"}, {7, "Away"}};
constexpr H kStreakCountHeaders[] = {{0, "順.Team"}, {1, "色"},    {2, "Gm数"},   {3, "勝点"},
                                     {4, "2連勝"},   {5, "3連勝"}, {6, "4連勝"},  {7, "5以上"},
                                     {8, "2連敗"},   {9, "3連敗"}, {10, "4連敗"}, {11, "5以上"}};
constexpr H kGoalCountHeaders[] = {
    {0, "順.Team"}, {1, "色"},     {2, "Gm数"},  {3, "勝点"},  {4, "0得"},  {5, "1得"},
    {6, "2得"},     {7, "3得"},    {8, "4以上"}, {9, "0失"},   {10, "1失"}, {11, "2失"},
    {12, "3失"},    {13, "4以上"}, {14, "得点"}, {15, "失点"}, {16, "差"}};
constexpr H kAttendanceHeaders[] = {
    {0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "平均人数"}};

// Blue lines right of the columns that close a group; 0 keeps the pen's width.
constexpr S kStandingsLines[] = {{3, 3, 3}, {6, 6, 3}};
constexpr S kGoalMarkLines[] = {{3, 4, 0}};
constexpr S kEveryColumnLines[] = {{0, kAll, 0}};
constexpr S kMatchdayResultLines[] = {{2, kAll, 0}};
constexpr S kHomeAwayMarkLines[] = {{3, 3, 3}, {5, 5, 1}, {6, 6, 3}};
constexpr S kHomeAwayGoalLines[] = {{3, 3, 3}, {4, 4, 1}, {5, 5, 3}, {6, 6, 1}, {7, kAll, 3}};
constexpr S kStreakCountLines[] = {{3, 3, 3}, {7, 7, 3}};
constexpr S kGoalCountLines[] = {{3, 3, 3}, {8, 8, 3}, {13, 13, 3}};
constexpr S kMonthlyLines[] = {{4, kAll, 0}};
constexpr S kAttendanceLines[] = {{4, 4, 0, clRed}, {5, kAll, 0}};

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
                   .Headers = kRowHeaderHeaders,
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
                   .ColWidths = kAnalysisNameWidths,
                   .Fill = fill,
                   .Paint = PaintShadedCentred,
                   .Analysis = need,
                   .ShowsMatchdayBox = true,
                   .FollowsBaseTeam = true};
}

const std::array kViews = {
    ViewDef{.Id = ViewId::LatestStandings,
            .MenuName = "S10",
            .MenuCaption = "最新順位",
            .Group = G::Standings,
            .Title = "最新順位",
            .DefaultColWidth = 6,
            .ColWidths = kWideNameWidths,
            .FixedCols = 2,
            .CountRule = R::Fixed,
            .ColCount = 10,
            .Headers = kStandingsHeaders,
            .ShowsViewNumber = true,
            .Fill = FillLatestStandings,
            .Paint = PaintNumbersCentred,
            .Separators = kStandingsLines},
    ViewDef{.Id = ViewId::RankHistory,
            .MenuName = "S11",
            .MenuCaption = "順位推移",
            .Group = G::Standings,
            .Title = "順位推移",
            .DefaultColWidth = 4,
            .ColWidths = kWideNameWidths,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kRowHeaderHeaders,
            .PerMatchday = M::TwoDigitsSetsu,
            .ShowsViewNumber = true,
            .Fill = FillRankHistory,
            .Paint = PaintNumbersCentred},
    Cumulative(ViewId::CumulativePoints, "S12", "勝点累計", "勝点累計", 3, kNameWidths),
    Cumulative(ViewId::CumulativeGoalsFor, "S13", "得点累計", "得点累計", 3, kNameWidths),
    Cumulative(ViewId::CumulativeGoalsAgainst, "S14", "失点累計", "失点累計", 3, kNameWidths),
    [] {
        ViewDef v = Cumulative(ViewId::CumulativeGoalDifference, "S15", "得失点差累計",
                               "得失点差累計", 4, kNameWidths);
        v.Paint = PaintGoalDifferences;
        return v;
    }(),
    ViewDef{.Id = ViewId::GoalMarks,
            .MenuName = "S16",
            .MenuCaption = "得失点マーク",
            .Group = G::Standings,
            .Title = "得失点マーク",
            .DefaultColWidth = 3,
            .ColWidths = kGoalMarkWidths,
            .FixedCols = 2,
            .CountRule = R::Fixed,
            .ColCount = 7,
            .Headers = kGoalMarkHeaders,
            .TallRows = true,
            .Fill = FillResultMarks,
            .Paint = PaintGoalMarks,
            .Separators = kGoalMarkLines},
    ViewDef{.Id = ViewId::WinLossList,
            .MenuName = "N020",
            .MenuCaption = "勝敗一覧",
            .Title = "勝敗一覧",
            .DefaultColWidth = 15,
            .ColWidths = kWinLossListWidths,
            .FixedCols = 1,
            .Headers = kWinLossListHeaders,
            .Fill = FillWinLossList,
            .Paint = PaintPlain,
            .Separators = kEveryColumnLines,
            .HasHomeOnlyItem = true,
            .OffersLineMarks = false,
            .PicksBaseTeam = false},
    ViewDef{.Id = ViewId::MatchdayResults,
            .MenuName = "N30",
            .MenuCaption = "対戦結果",
            .Title = "対戦結果",
            .DefaultColWidth = 6,
            .ColWidths = kMatchdayResultWidths,
            .FixedCols = 2,
            .Headers = kMatchdayResultHeaders,
            .TallHeaderRow = true,
            .Fill = FillMatchdayResults,
            .Paint = PaintMatchdayResults,
            .Separators = kMatchdayResultLines,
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
            .ColWidths = kBaseTeamWidths,
            .FixedCols = 4,
            .Headers = kBaseTeamHeaders,
            .Fill = FillBaseTeamResults,
            .Paint = PaintBaseTeamResults,
            .OffersLineMarks = false,
            .RebuildsOnBaseTeamPick = true},
    ViewDef{.Id = ViewId::HeadToHead,
            .MenuName = "S41",
            .MenuCaption = "全チーム対戦表",
            .Group = G::Teams,
            .Title = "全チーム対戦表",
            .ColWidths = kNameAndMarkWidths,
            .FixedCols = 4,
            .Headers = kHeadToHeadHeaders,
            .Fill = FillHeadToHead,
            .Paint = PaintHeadToHead},
    ViewDef{.Id = ViewId::HomeAwayMarks,
            .MenuName = "S50",
            .MenuCaption = "マーク表示",
            .Group = G::HomeAway,
            .Title = "Home.Awayマーク",
            .DefaultColWidth = 7,
            .ColWidths = kNameWidths,
            .FixedCols = 2,
            .Headers = kHomeAwayMarkHeaders,
            .Fill = FillHomeAwayMarks,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kHomeAwayMarkLines},
    ViewDef{.Id = ViewId::HomeAwayGoals,
            .MenuName = "S51",
            .MenuCaption = "得失点表示",
            .Group = G::HomeAway,
            .Title = "Home.Away得失点",
            .DefaultColWidth = 3,
            .ColWidths = kNameWidths,
            .FixedCols = 2,
            .Headers = kHomeAwayGoalHeaders,
            .TallRows = true,
            .Fill = FillHomeAwayGoals,
            .Paint = PaintHomeAwayGoals,
            .Separators = kHomeAwayGoalLines},
    ViewDef{.Id = ViewId::PlayOrderPoints,
            .MenuName = "S60",
            .MenuCaption = "色表示",
            .Group = G::Streaks,
            .Title = "連勝連敗色表示",
            .DefaultColWidth = 2.5,
            .ColWidths = kPlayOrderWidths,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kRowHeaderHeaders,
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
            .ColWidths = kNameAndMarkWidths,
            .CountRule = R::Fixed,
            .ColCount = 12,
            .Headers = kStreakCountHeaders,
            .Fill = FillStreakCounts,
            .Paint = PaintCountsCentred,
            .Separators = kStreakCountLines},
    ViewDef{.Id = ViewId::GoalCounts,
            .MenuName = "N80",
            .MenuCaption = "得失点別試合数",
            .Title = "得失点別試合数",
            .DefaultColWidth = 4,
            .ColWidths = kGoalCountWidths,
            .CountRule = R::Fixed,
            .ColCount = 17,
            .Headers = kGoalCountHeaders,
            .Fill = FillGoalCounts,
            .Paint = PaintCountsCentred,
            .Separators = kGoalCountLines},
    ViewDef{.Id = ViewId::MonthlyRecord,
            .MenuName = "N90",
            .MenuCaption = "月別成績",
            .Title = "月別成績",
            .FixedCols = 2,
            .Fill = FillMonthlyRecord,
            .Paint = PaintMonthlyRecord,
            .Separators = kMonthlyLines},
    ViewDef{.Id = ViewId::Attendance,
            .MenuName = "S100",
            .MenuCaption = "入場者数",
            .Group = G::Attendance,
            .Title = "入場観客数",
            .DefaultColWidth = 8,
            .ColWidths = kAttendanceWidths,
            .FixedCols = 5,
            .CountRule = R::Fixed,
            .ColCount = 6,
            .Headers = kAttendanceHeaders,
            .Fill = FillAttendance,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kAttendanceLines},
    ViewDef{.Id = ViewId::AttendanceByOpponent,
            .MenuName = "S101",
            .MenuCaption = "相手表示",
            .Group = G::Attendance,
            .Title = "入場観客数",
            .DefaultColWidth = 13,
            .ColWidths = kAttendanceWidths,
            .FixedCols = 5,
            .CountRule = R::Fixed,
            .ColCount = 6,
            .Headers = kAttendanceHeaders,
            .Fill = FillAttendance,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kAttendanceLines},
    AnalysisView(ViewId::RankOutlook, "S110", "順位予測", FillRankOutlook,
                 AnalysisNeed::ClinchAndOutlook),
    [] {
        ViewDef v = AnalysisView(ViewId::ClinchTable, "S111", "優勝・残留の条件", FillClinchTable,
                                 AnalysisNeed::Clinch);
        v.AlsoReads = AnalysisNeed::Conditions;  // the base team's row's tool tip
        return v;
    }(),
    ViewDef{.Id = ViewId::ComingConditions,
            .MenuName = "S113",
            .MenuCaption = "今節の条件",
            .Title = "今節の条件",
            .DefaultColWidth = 6,
            .ColWidths = kConditionWidths,
            .Fill = FillComingConditions,
            .Paint = PaintShaded,
            .Analysis = AnalysisNeed::Conditions,
            .ShowsMatchdayBox = true,
            .OffersLineMarks = false,
            .PaintsLineMarks = false,
            .PaintsFixedEdge = false,
            .PicksBaseTeam = false,
            .FollowsBaseTeam = true},
    ViewDef{.Id = ViewId::RankChart,
            .MenuName = "S120",
            .MenuCaption = "順位推移グラフ",
            .Title = "順位推移グラフ",
            .DefaultColWidth = 4,
            .ColWidths = kWideNameWidths,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kRowHeaderHeaders,
            .PerMatchday = M::TwoDigitsSetsu,
            .Fill = FillRankChart,
            .Paint = PaintNumbersCentred,
            .DrawChart = DrawRankChart,
            .ShowsMatchdayBox = true,
            .OffersLineMarks = false,
            .FollowsBaseTeam = true},
    [] {
        ViewDef v = Cumulative(ViewId::PointsChart, "S121", "勝点推移グラフ", "勝点推移グラフ", 3,
                               kNameWidths);
        v.Group = G::TopLevel;
        v.ShowsViewNumber = false;
        v.Fill = FillPointsChart;
        v.DrawChart = DrawPointsChart;
        v.ShowsMatchdayBox = true;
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
