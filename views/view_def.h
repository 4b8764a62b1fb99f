// A view is one definition: its menu item, its grid's set-up, its fill,
// how its cells are painted and the flags the window's commands read. The
// view commands, the renderer, the menus, the pop-up menu's rules and
// kicktab-table all read this table; nothing else knows a view by number.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "data/platform.h"
#include "data/tables.h"
#include "grid/canvas.h"
#include "outlook/season_prior.h"
#include "texts/text_id.h"
#include "views/cell_paint.h"
#include "views/chart_frame.h"
#include "views/grid_pane.h"
#include "views/label_state.h"
#include "views/season_analysis.h"
#include "views/view_id.h"

namespace kicktab {

// What the views read of the window's settings and boxes.
struct ViewOptions {
    int32_t CellUnit = 0;  // pixels of "0" in the grid font; every size is a multiple
    double TallRowFactor = 3.9;
    int32_t GridFontSize = 9;
    TextMeasure* Measure = nullptr;  // null: every text measures 0
    bool RunOnPastUnplayed = false;  // running totals go on past games without result
    bool HomeOnly = false;           // view 20 with home games only
    std::string BaseTeam;            // see IsNoBaseTeam
    int64_t SimulationRuns = 0;      // the outlook's runs and seed, for its header
    uint64_t SimulationSeed = 0;
    std::vector<Zone> Zones;  // the division's zones, for its clubs
    // What is known of the season before, for the match model's prior;
    // null when nothing is.
    const PreviousSeason* Previous = nullptr;
};

// One fill: the view, the season (the fill may sort TeamL), the options, the
// pane it fills and the message line. View 30 also brings the matchday box
// into range and writes back the number it shows.
struct ViewFill {
    ViewId View;
    SeasonData& Data;
    const ViewOptions& Options;
    GridPane& Pane;
    LabelState& Message;
    std::string& MatchdayBox;
    int PaneNumber;  // 1 or 2, as the message line names the grid
    // The clinch table and outlook of the season shown, when computed
    // (views that need them); null while they are not.
    const SeasonAnalysis* Analysis = nullptr;

    GridModel& Grid() const { return Pane.Grid; }
};
using FillFn = void (*)(const ViewFill&);

// The grid's set-up before a fill: widths in CellUnit steps, header texts.
struct HeaderText {
    int Col;
    TextId Text;
};
struct ColumnWidth {
    int Col;
    double Units;  // times CellUnit, truncated
};
enum class ColCountRule { Leave, Fixed, MatchdaysPlus4 };
// Headers of the per-matchday columns 3 + k, k = 1..MaxMatchday.
enum class MatchdayHeaders { None, TwoDigitsSetsu, TwoDigits };

inline constexpr double kLeaveWidth = -1;
inline constexpr int kLeaveFixedCols = -1;

// A blue (or red) line on the right edge of a column's cells: columns From
// to To. A width of 0 keeps the pen's current width (it carries over from
// cell to cell within one paint, as on the designed canvas).
struct Separator {
    int From;
    int To;
    int Width;
    Colour Pen = clBlue;
};
inline constexpr int kEveryLaterCol = std::numeric_limits<int>::max();

// A chart view draws its pane's chart data instead of showing the grid.
using ChartDrawFn = void (*)(Canvas& canvas, const ChartData& chart, const CellRect& area);
// The club (index into chart.Clubs) a click at point picks on the chart
// drawn in area; -1 for none.
using ChartHitFn = int32_t (*)(Canvas& canvas, const ChartData& chart, const CellRect& area,
                               CanvasPoint point);

// Where the view's item sits in the menu of views (TextId::MenuViews).
enum class MenuGroup { TopLevel, Standings, Teams, HomeAway, Streaks, Attendance };

// The caption of a group's submenu; "結果表示" itself for TopLevel.
std::string_view MenuGroupCaption(MenuGroup group);

struct ViewDef {
    ViewId Id;
    // The menu item: object name (kept for the tests and tools that find it),
    // caption and group.
    std::string_view MenuName;
    TextId MenuCaption;
    MenuGroup Group = MenuGroup::TopLevel;

    // Set-up.
    TextId Title;
    double DefaultColWidth = kLeaveWidth;
    std::span<const ColumnWidth> ColWidths = {};
    int FixedCols = kLeaveFixedCols;
    ColCountRule CountRule = ColCountRule::Leave;
    int ColCount = 0;
    std::span<const HeaderText> Headers = {};
    MatchdayHeaders PerMatchday = MatchdayHeaders::None;
    bool ShowsViewNumber = false;  // TextId::ViewNumberMessage in the message line
    bool TallRows = false;         // every row TallRowFactor x CellUnit high
    bool TallHeaderRow = false;    // row 0 TallRowFactor x CellUnit high

    FillFn Fill = nullptr;
    PaintFn Paint = nullptr;
    std::span<const Separator> Separators = {};
    ChartDrawFn DrawChart = nullptr;
    ChartFrameFn ChartLayout = nullptr;  // with DrawChart: where it lies, for its smallest size
    ChartHitFn ChartClubAt = nullptr;    // with DrawChart: a click highlights a club
    AnalysisNeed Analysis = AnalysisNeed::None;   // waited for: the view fills without it
    AnalysisNeed AlsoReads = AnalysisNeed::None;  // asked too, shown when there (a tool tip)

    // Flags.
    bool ShowsMatchdayBox = false;        // the box and its keys act on this view
    bool HasHomeOnlyItem = false;         // the pop-up item TextId::MenuHomeOnly
    bool OffersLineMarks = true;          // the pop-up item TextId::MarkRow
    bool PaintsLineMarks = true;          // column 1 holds marks, not data
    bool PaintsFixedEdge = true;          // the pink line left of the first scrolling column
    bool PicksBaseTeam = true;            // a double click on a row chooses the base team
    bool RebuildsOnBaseTeamPick = false;  // and the view follows the new base team at once
    bool FollowsBaseTeam = false;         // refilled in any shown grid when the base team changes
};

// Every view in menu order.
std::span<const ViewDef> AllViews();

// The definition of a view, or nullptr for ViewId::None.
const ViewDef* FindView(ViewId view);

}  // namespace kicktab
