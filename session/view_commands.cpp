#include "session/view_commands.h"

#include <cstdio>

#include "data/cp932.h"
#include "session/shown_analysis.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

void WriteMatchdayHeaders(GridModel& g, int32_t maxMatchday, MatchdayHeaders kind) {
    if (kind == MatchdayHeaders::None) return;
    const char* format = kind == MatchdayHeaders::TwoDigitsSetsu ? "%02d節" : "%02d";
    char text[32];
    for (int k = 1; k <= maxMatchday; ++k) {
        std::snprintf(text, sizeof text, format, k);
        g.SetCell(3 + k, 0, text);
    }
}

// The steps of a view's set-up on the target grid, in the designed order.
void ApplySetUp(MainState& s, const ViewDef& v) {
    GridPane& pane = s.TargetPane();
    GridModel& g = pane.Grid;
    const ViewOptions options = OptionsOf(s);
    pane.Title.assign(v.Title);
    pane.Chart.reset();
    pane.Shades.clear();
    if (v.DefaultColWidth >= 0) g.SetDefaultColWidth(Units(options, v.DefaultColWidth));
    for (const auto& w : v.ColWidths) g.SetColWidth(w.Col, Units(options, w.Units));
    if (v.FixedCols >= 0) g.SetFixedCols(v.FixedCols);
    for (const auto& h : v.Headers) g.SetCell(h.Col, 0, h.Text);
    WriteMatchdayHeaders(g, s.Data.MaxMatchday, v.PerMatchday);
    if (v.TallRows) g.SetDefaultRowHeight(Units(options, s.TallRowFactor));
    if (v.TallHeaderRow) g.SetRowHeight(0, Units(options, s.TallRowFactor));
    if (v.ShowsMatchdayBox) s.MatchdayBoxVisible = true;
    if (v.HasHomeOnlyItem) s.HomeOnlyItemVisible = true;
    if (v.ShowsViewNumber) s.MessageLine.Text = "  SW:" + std::to_string(ViewNumber(v.Id));
    // The count comes last, so that the fixed columns and widths above are
    // already in place when the per-matchday columns appear.
    if (v.CountRule == ColCountRule::Fixed) g.SetColCount(v.ColCount);
    if (v.CountRule == ColCountRule::MatchdaysPlus4) g.SetColCount(s.Data.MaxMatchday + 4);
}

// Sets up and fills grid n for its own view.
void ShowPane(MainState& s, int n) {
    s.ActiveGrid = n;
    SetUpGrid(s, s.Pane(n).View);
    FillGrid(s, s.Pane(n).View);
}

}  // namespace

void ChooseView(MainState& s, ViewId view, bool homeOnly) {
    if (homeOnly) s.HomeOnly = 1;
    s.Pane(s.ActiveGrid).View = view;
    SetUpGrid(s, view);
    FillGrid(s, view);
}

ViewOptions OptionsOf(const MainState& s) {
    ViewOptions o;
    o.CellUnit = s.CellUnit;
    o.TallRowFactor = s.TallRowFactor;
    o.GridFontSize = s.GridFontSize;
    o.Measure = s.Measure;
    o.RunOnPastUnplayed = s.RunOnPastUnplayed != 0;
    o.HomeOnly = s.HomeOnly != 0;
    o.BaseTeam = s.BaseTeam;
    o.SimulationRuns = s.SimulationRuns;
    o.SimulationSeed = s.SimulationSeed;
    o.Zones = ZonesOfDivision(s, static_cast<int32_t>(s.Data.TeamL.size()));
    return o;
}

ViewFill FillOf(MainState& s, ViewId view, ViewOptions& options) {
    options = OptionsOf(s);
    const ViewDef* def = FindView(view);
    const SeasonAnalysis* analysis = nullptr;
    if (def != nullptr && def->Analysis != AnalysisNeed::None)
        analysis = CurrentAnalysis(s, def->Analysis == AnalysisNeed::ClinchAndOutlook);
    return ViewFill{view,           s.Data,        options,
                    s.TargetPane(), s.MessageLine, s.MatchdayBoxText,
                    s.TargetGrid,   analysis};
}

void SetUpGrid(MainState& s, ViewId view) {
    s.HomeOnlyItemVisible = false;
    s.TargetGrid = s.ActiveGrid == 2 ? 2 : 1;
    MarkActiveGrid(s);
    s.Target().SetDefaultRowHeight(Units(OptionsOf(s), 2.2));
    s.MatchdayBoxVisible = false;
    s.BaseTeamLabel = "基準チーム： " + Cp932ToUtf8(s.BaseTeam);
    s.MessageLine.FontColour = clBlue;
    s.MessageLine.FontSize = 10;
    if (const ViewDef* def = FindView(view)) ApplySetUp(s, *def);
}

void FillGrid(MainState& s, ViewId view) {
    const ViewDef* def = FindView(view);
    if (def == nullptr || def->Fill == nullptr) return;
    ViewOptions options;
    def->Fill(FillOf(s, view, options));
    // "Homeのみ" lasts for one display.
    if (def->HasHomeOnlyItem) s.HomeOnly = 0;
}

void MarkActiveGrid(MainState& s) {
    if (s.ActiveGrid != 1 && s.ActiveGrid != 2) return;
    for (int n = 1; n <= 2; ++n)
        s.Pane(n).HeaderColour = n == s.ActiveGrid ? ActiveHeaderColour : clBtnFace;
}

void Redisplay(MainState& s) {
    const int32_t active = s.ActiveGrid;
    ShowPane(s, 1);
    if (s.LayoutIndex != 0) ShowPane(s, 2);
    s.ActiveGrid = active;
    MarkActiveGrid(s);
}

const ViewDef* MatchdayBoxView(const MainState& s) {
    for (int n = 1; n <= (s.LayoutIndex != 0 ? 2 : 1); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def && def->ShowsMatchdayBox) return def;
    }
    return nullptr;
}

namespace {

// The matchday box changed: every shown grid whose view follows the box is
// set up and filled again; the active grid stays.
void FollowMatchdayBox(MainState& s) {
    const int32_t active = s.ActiveGrid;
    for (int n = 1; n <= (s.LayoutIndex != 0 ? 2 : 1); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def && def->ShowsMatchdayBox) ShowPane(s, n);
    }
    s.ActiveGrid = active;
    MarkActiveGrid(s);
}

}  // namespace

void StepMatchday(MainState& s, MatchdayKey key) {
    if (MatchdayBoxView(s) == nullptr) return;
    int32_t n = s.Data.ShownMatchday;
    if (key == MatchdayKey::NextF12 && n < s.Data.MaxMatchday) ++n;
    if (key == MatchdayKey::PreviousF11 && n > 1) --n;
    s.MatchdayBoxText = std::to_string(n);
    FollowMatchdayBox(s);
}

void ConfirmMatchdayBox(MainState& s, char key) {
    if (key != '\r') return;
    if (MatchdayBoxView(s) == nullptr) return;
    FollowMatchdayBox(s);
}

}  // namespace kicktab
