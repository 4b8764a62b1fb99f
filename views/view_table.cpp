// The table of views: one row per view, in the order of the menu.
#include <array>

#include "texts/texts.h"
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
using T = TextId;
// A separator whose To is kAll reaches every column from From on, however many columns the view
// gets.
constexpr int kAll = kEveryLaterCol;

// Column widths in CellUnit steps. Column 0 holds rank and club, column 1
// the line marks (width 0 where a view hides them).
constexpr W kWideNameWidths[] = {{0, 13}, {1, 0}};
// The club column is 10 units wide, and the line-mark column is hidden at width 0.
constexpr W kNameWidths[] = {{0, 10}, {1, 0}};
// Column 3, the points column of the row header, is narrowed to 3 units.
constexpr W kPlayOrderWidths[] = {{0, 10}, {1, 0}, {3, 3}};
// Column 6 holds the goal difference, which PaintGoalMarks right-aligns, so it gets 4 units.
constexpr W kGoalMarkWidths[] = {{0, 10}, {1, 0}, {6, 4}};
// Only the matchday column 0 is sized, at 4 units.
constexpr W kWinLossListWidths[] = {{0, 4}};
// Column 1 is 6 units wide here because view 30 puts the previous matchday in it, not line marks.
constexpr W kMatchdayResultWidths[] = {{0, 10}, {1, 6}};
// Widths are truncated after multiplying: with a CellUnit of 7 pixels, the 4.5-unit season column
// is 31 pixels wide.
constexpr W kBaseTeamWidths[] = {{0, 10}, {1, 0}, {2, 3}, {3, 4.5}};
// Only column 0 is listed, so column 1 is not set to 0 here. Views 41 and 61 use this list.
constexpr W kNameAndMarkWidths[] = {{0, 10}};
// Columns 8 and 13 are the two four-or-more columns, widened to 5 units.
constexpr W kGoalCountWidths[] = {{0, 10}, {1, 0}, {8, 5}, {13, 5}};
constexpr W kConditionWidths[] = {{0, 13}};
// The analysis views get a 15-unit name column.
constexpr W kAnalysisNameWidths[] = {{0, 15}, {1, 0}};
// Column 4, the average attendance, gets 9 units.
constexpr W kAttendanceWidths[] = {{0, 10}, {1, 0}, {2, 3}, {3, 3}, {4, 9}};
constexpr W kGameOddsWidths[] = {{0, 4}};

// Header texts of row 0.
constexpr H kStandingsHeaders[] = {{0, T::HeaderRankTeam},       {1, T::HeaderColour},
                                   {2, T::HeaderGames},          {3, T::HeaderPoints},
                                   {4, T::HeaderGoalsFor},       {5, T::HeaderGoalsAgainst},
                                   {6, T::HeaderGoalDifference}, {7, T::HeaderWins},
                                   {8, T::HeaderDraws},          {9, T::HeaderLosses}};
// These are the four columns WriteRowHeader fills. The per-matchday columns after them take their
// headers from PerMatchday.
constexpr H kRowHeaderHeaders[] = {
    {0, T::HeaderRankTeam}, {1, T::HeaderColour}, {2, T::HeaderGames}, {3, T::HeaderPoints}};
// Columns 1, 4 and 5 get no header from this list. Games and points use the tall texts that suit
// the view's tall rows.
constexpr H kGoalMarkHeaders[] = {{0, T::HeaderRankTeam},
                                  {2, T::HeaderGamesTall},
                                  {3, T::HeaderPointsTall},
                                  {6, T::HeaderGoalDifference}};
constexpr H kWinLossListHeaders[] = {{0, T::HeaderMatchday}};
constexpr H kMatchdayResultHeaders[] = {{0, T::HeaderRankTeam}, {1, T::HeaderPreviousMatchday}};
constexpr H kBaseTeamHeaders[] = {{2, T::HeaderPoints}, {3, T::HeaderSeason}};
// Nine headers for columns 0 to 8, the same range in which PaintHeadToHead centres columns 2 to 8.
constexpr H kHeadToHeadHeaders[] = {
    {0, T::HeaderRankTeam},  {1, T::HeaderColour},   {2, T::HeaderGames},
    {3, T::HeaderPoints},    {4, T::HeaderWonTwice}, {5, T::HeaderLostTwice},
    {6, T::HeaderDrewTwice}, {7, T::HeaderBetter},   {8, T::HeaderWorse}};
constexpr H kHomeAwayMarkHeaders[] = {
    {0, T::HeaderRankTeam},    {1, T::HeaderColour},     {2, T::HeaderGames},
    {3, T::HeaderPoints},      {4, T::HeaderHome},       {5, T::HeaderAway},
    {6, T::HeaderWinDrawLoss}, {7, T::HeaderHomeRecord}, {8, T::HeaderAwayRecord}};
// Eight headers: a goals column, then Home, then a goals column, then Away. kHomeAwayGoalLines
// separates them.
constexpr H kHomeAwayGoalHeaders[] = {{0, T::HeaderRankTeam},       {1, T::HeaderColour},
                                      {2, T::HeaderGamesTall},      {3, T::HeaderPointsTall},
                                      {4, T::HeaderForAgainstTall}, {5, T::HeaderHome},
                                      {6, T::HeaderForAgainstTall}, {7, T::HeaderAway}};
// Twelve headers for columns 0 to 11, matching view 61's fixed count of 12. HeaderFivePlus closes
// both the win group and the loss group.
constexpr H kStreakCountHeaders[] = {
    {0, T::HeaderRankTeam},    {1, T::HeaderColour},       {2, T::HeaderGames},
    {3, T::HeaderPoints},      {4, T::HeaderWinStreak2},   {5, T::HeaderWinStreak3},
    {6, T::HeaderWinStreak4},  {7, T::HeaderFivePlus},     {8, T::HeaderLossStreak2},
    {9, T::HeaderLossStreak3}, {10, T::HeaderLossStreak4}, {11, T::HeaderFivePlus}};
// Seventeen headers for columns 0 to 16, matching view 70's fixed count of 17. HeaderFourPlus
// closes the scored group and the conceded group.
constexpr H kGoalCountHeaders[] = {
    {0, T::HeaderRankTeam},      {1, T::HeaderColour},         {2, T::HeaderGames},
    {3, T::HeaderPoints},        {4, T::HeaderScored0},        {5, T::HeaderScored1},
    {6, T::HeaderScored2},       {7, T::HeaderScored3},        {8, T::HeaderFourPlus},
    {9, T::HeaderConceded0},     {10, T::HeaderConceded1},     {11, T::HeaderConceded2},
    {12, T::HeaderConceded3},    {13, T::HeaderFourPlus},      {14, T::HeaderGoalsFor},
    {15, T::HeaderGoalsAgainst}, {16, T::HeaderGoalDifference}};
// Five headers, while the attendance views have six columns, so column 5 gets no text from this
// list.
constexpr H kAttendanceHeaders[] = {{0, T::HeaderRankTeam},
                                    {1, T::HeaderColour},
                                    {2, T::HeaderGames},
                                    {3, T::HeaderPoints},
                                    {4, T::HeaderAverageAttendance}};

// Blue lines right of the columns that close a group; 0 keeps the pen's width.
constexpr S kStandingsLines[] = {{3, 3, 3}, {6, 6, 3}};
// Width 0 draws columns 3 and 4 with whatever width the pen already has within that paint.
constexpr S kGoalMarkLines[] = {{3, 4, 0}};
constexpr S kEveryColumnLines[] = {{0, kAll, 0}};
// From column 2 on, view 30's game columns, all ruled.
constexpr S kMatchdayResultLines[] = {{2, kAll, 0}};
// Thick lines after points (3) and after the record (6), and a thin one after away (5).
constexpr S kHomeAwayMarkLines[] = {{3, 3, 3}, {5, 5, 1}, {6, 6, 3}};
// Thin lines after the goals columns 4 and 6, and thick ones after points, after home, and from
// column 7 on.
constexpr S kHomeAwayGoalLines[] = {{3, 3, 3}, {4, 4, 1}, {5, 5, 3}, {6, 6, 1}, {7, kAll, 3}};
// Column 7, the first five-plus column, divides the win streaks from the loss streaks.
constexpr S kStreakCountLines[] = {{3, 3, 3}, {7, 7, 3}};
// Lines after points and after each four-or-more column (8, 13).
constexpr S kGoalCountLines[] = {{3, 3, 3}, {8, 8, 3}, {13, 13, 3}};
constexpr S kMonthlyLines[] = {{4, kAll, 0}};
// A red line follows the average attendance in column 4. Blue lines follow each column from 5 on,
// at the pen's current width.
constexpr S kAttendanceLines[] = {{4, 4, 0, clRed}, {5, kAll, 0}};

// A running-total view: per-matchday columns after the row header.
constexpr ViewDef Cumulative(ViewId id, std::string_view name, TextId caption, TextId title,
                             double width, ColumnWidth const (&widths)[2]) {
    // Running-total defaults: four fixed columns and MaxMatchday + 4 columns in all (38 for 34
    // matchdays), with two-digit matchday headers and the view number in the message line. widths
    // must be exactly two entries.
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
constexpr ViewDef AnalysisView(ViewId id, std::string_view name, TextId caption, TextId title,
                               FillFn fill, AnalysisNeed need) {
    // Analysis defaults: no group, so top level; FixedCols and CountRule are left alone; the view
    // waits for need, shows the matchday box and follows the base team.
    return ViewDef{.Id = id,
                   .MenuName = name,
                   .MenuCaption = caption,
                   .Title = title,
                   .DefaultColWidth = 6,
                   .ColWidths = kAnalysisNameWidths,
                   .Fill = fill,
                   .Paint = PaintShadedCentred,
                   .Analysis = need,
                   .ShowsMatchdayBox = true,
                   .FollowsBaseTeam = true};
}

// The array's size comes from its rows, and their order is the menu order; view 112 sits before
// 111. Each ViewId except None appears once, so the linear searches below find at most one row.
const std::array kViews = {
    ViewDef{.Id = ViewId::LatestStandings,
            .MenuName = "S10",
            .MenuCaption = T::ViewMenuLatestStandings,
            .Group = G::Standings,
            .Title = T::ViewTitleLatestStandings,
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
            .MenuCaption = T::ViewMenuRankHistory,
            .Group = G::Standings,
            .Title = T::ViewTitleRankHistory,
            .DefaultColWidth = 4,
            .ColWidths = kWideNameWidths,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kRowHeaderHeaders,
            .PerMatchday = M::TwoDigitsSetsu,
            .ShowsViewNumber = true,
            .Fill = FillRankHistory,
            .Paint = PaintNumbersCentred},
    Cumulative(ViewId::CumulativePoints, "S12", T::ViewMenuCumulativePoints,
               T::ViewTitleCumulativePoints, 3, kNameWidths),
    Cumulative(ViewId::CumulativeGoalsFor, "S13", T::ViewMenuCumulativeGoalsFor,
               T::ViewTitleCumulativeGoalsFor, 3, kNameWidths),
    Cumulative(ViewId::CumulativeGoalsAgainst, "S14", T::ViewMenuCumulativeGoalsAgainst,
               T::ViewTitleCumulativeGoalsAgainst, 3, kNameWidths),
    [] {
        // Starts from the running-total defaults and changes only the paint, so that signed
        // differences are right-aligned.
        ViewDef v =
            Cumulative(ViewId::CumulativeGoalDifference, "S15", T::ViewMenuCumulativeGoalDifference,
                       T::ViewTitleCumulativeGoalDifference, 4, kNameWidths);
        v.Paint = PaintGoalDifferences;
        return v;
    }(),
    ViewDef{.Id = ViewId::GoalMarks,
            .MenuName = "S16",
            .MenuCaption = T::ViewMenuGoalMarks,
            .Group = G::Standings,
            .Title = T::ViewTitleGoalMarks,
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
            .MenuCaption = T::ViewMenuWinLossList,
            .Title = T::ViewTitleWinLossList,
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
            .MenuCaption = T::ViewMenuMatchdayResults,
            .Title = T::ViewTitleMatchdayResults,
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
            .MenuCaption = T::ViewMenuBaseTeamResults,
            .Group = G::Teams,
            .Title = T::ViewTitleBaseTeamResults,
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
            .MenuCaption = T::ViewMenuHeadToHead,
            .Group = G::Teams,
            .Title = T::ViewTitleHeadToHead,
            .ColWidths = kNameAndMarkWidths,
            .FixedCols = 4,
            .Headers = kHeadToHeadHeaders,
            .Fill = FillHeadToHead,
            .Paint = PaintHeadToHead},
    ViewDef{.Id = ViewId::HomeAwayMarks,
            .MenuName = "S50",
            .MenuCaption = T::ViewMenuHomeAwayMarks,
            .Group = G::HomeAway,
            .Title = T::ViewTitleHomeAwayMarks,
            .DefaultColWidth = 7,
            .ColWidths = kNameWidths,
            .FixedCols = 2,
            .Headers = kHomeAwayMarkHeaders,
            .Fill = FillHomeAwayMarks,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kHomeAwayMarkLines},
    ViewDef{.Id = ViewId::HomeAwayGoals,
            .MenuName = "S51",
            .MenuCaption = T::ViewMenuHomeAwayGoals,
            .Group = G::HomeAway,
            .Title = T::ViewTitleHomeAwayGoals,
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
            .MenuCaption = T::ViewMenuPlayOrderPoints,
            .Group = G::Streaks,
            .Title = T::ViewTitlePlayOrderPoints,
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
            .MenuCaption = T::ViewMenuStreakCounts,
            .Group = G::Streaks,
            .Title = T::ViewTitleStreakCounts,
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
            .MenuCaption = T::ViewMenuGoalCounts,
            .Title = T::ViewTitleGoalCounts,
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
            .MenuCaption = T::ViewMenuMonthlyRecord,
            .Title = T::ViewTitleMonthlyRecord,
            .FixedCols = 2,
            .Fill = FillMonthlyRecord,
            .Paint = PaintMonthlyRecord,
            .Separators = kMonthlyLines},
    ViewDef{.Id = ViewId::Attendance,
            .MenuName = "S100",
            .MenuCaption = T::ViewMenuAttendance,
            .Group = G::Attendance,
            .Title = T::ViewTitleAttendance,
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
            .MenuCaption = T::ViewMenuAttendanceByOpponent,
            .Group = G::Attendance,
            .Title = T::ViewTitleAttendanceByOpponent,
            .DefaultColWidth = 13,
            .ColWidths = kAttendanceWidths,
            .FixedCols = 5,
            .CountRule = R::Fixed,
            .ColCount = 6,
            .Headers = kAttendanceHeaders,
            .Fill = FillAttendance,
            .Paint = PaintGamesAndPointsCentred,
            .Separators = kAttendanceLines},
    AnalysisView(ViewId::RankOutlook, "S110", T::ViewMenuRankOutlook, T::ViewTitleRankOutlook,
                 FillRankOutlook, AnalysisNeed::ClinchAndOutlook),
    ViewDef{.Id = ViewId::GameOdds,
            .MenuName = "S112",
            .MenuCaption = T::ViewMenuGameOdds,
            .Title = T::ViewTitleGameOdds,
            .DefaultColWidth = 6,
            .ColWidths = kGameOddsWidths,
            .Fill = FillGameOdds,
            .Paint = PaintGameOdds,
            .ShowsMatchdayBox = true,
            .OffersLineMarks = false,
            .PaintsLineMarks = false,
            .PicksBaseTeam = false,
            .FollowsBaseTeam = true},
    [] {
        // Built as an analysis view that waits for the clinch table only.
        ViewDef v = AnalysisView(ViewId::ClinchTable, "S111", T::ViewMenuClinchTable,
                                 T::ViewTitleClinchTable, FillClinchTable, AnalysisNeed::Clinch);
        v.AlsoReads = AnalysisNeed::Conditions;  // the base team's row's tool tip
        return v;
    }(),
    ViewDef{.Id = ViewId::ComingConditions,
            .MenuName = "S113",
            .MenuCaption = T::ViewMenuComingConditions,
            .Title = T::ViewTitleComingConditions,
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
            .MenuCaption = T::ViewMenuRankChart,
            .Title = T::ViewTitleRankChart,
            .DefaultColWidth = 4,
            .ColWidths = kWideNameWidths,
            .FixedCols = 4,
            .CountRule = R::MatchdaysPlus4,
            .Headers = kRowHeaderHeaders,
            .PerMatchday = M::TwoDigitsSetsu,
            .Fill = FillRankChart,
            .Paint = PaintNumbersCentred,
            .DrawChart = DrawRankChart,
            .ChartLayout = RankChartFrame,
            .ChartClubAt = RankChartClubAt,
            .ShowsMatchdayBox = true,
            .OffersLineMarks = false,
            .FollowsBaseTeam = true},
    [] {
        // Starts as a running total, keeping its column count, matchday headers and centred paint.
        // It then moves to the top level, drops the view number and draws a chart. Unlike view
        // 120, it sets no ChartClubAt.
        ViewDef v = Cumulative(ViewId::PointsChart, "S121", T::ViewMenuPointsChart,
                               T::ViewTitlePointsChart, 3, kNameWidths);
        v.Group = G::TopLevel;
        v.ShowsViewNumber = false;
        v.Fill = FillPointsChart;
        v.DrawChart = DrawPointsChart;
        v.ChartLayout = PointsChartFrame;
        v.ShowsMatchdayBox = true;
        v.OffersLineMarks = false;
        v.FollowsBaseTeam = true;
        return v;
    }(),
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run.
std::span<const ViewDef> AllViews() { return kViews; }

std::string_view MenuGroupCaption(MenuGroup group) {
    // TopLevel breaks out of the switch to the final return, the caption of the views menu itself.
    switch (group) {
        case G::TopLevel:
            break;
        case G::Standings:
            return Text(TextId::MenuGroupStandings);
        case G::Teams:
            return Text(TextId::MenuGroupTeams);
        case G::HomeAway:
            return Text(TextId::MenuGroupHomeAway);
        case G::Streaks:
            return Text(TextId::MenuGroupStreaks);
        case G::Attendance:
            return Text(TextId::MenuGroupAttendance);
    }
    return Text(TextId::MenuViews);
}

// None has no row, so it gives nullptr, as does any number cast to ViewId that the table lacks.
const ViewDef* FindView(ViewId view) {
    for (const ViewDef& def : kViews)
        if (def.Id == view) return &def;
    return nullptr;
}

// 0 and any number without a row, such as 52 or 80, give nothing.
std::optional<ViewId> ViewOfNumber(int32_t number) {
    for (const ViewDef& def : kViews)
        if (ViewNumber(def.Id) == number) return def.Id;
    return std::nullopt;
}

}  // namespace kicktab
