#include "session/view_commands.h"

#include <string>
#include <string_view>

#include "session/shown_analysis.h"
#include "texts/texts.h"
#include "views/fit_texts.h"
#include "views/pane_setup.h"
#include "views/shown_names.h"

namespace kicktab {

namespace {

// Grid numbers other than 2 mean grid <1>, as MainState::Pane reads them.
int GridNumber(int grid) { return grid == 2 ? 2 : 1; }

// The matchday box changed: every shown grid whose view follows the box is
// set up and filled again.
void FollowMatchdayBox(MainState& s) {
    for (int n = 1; n <= s.ShownGrids(); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def && def->ShowsMatchdayBox) ShowViewIn(s, n, def->Id);
    }
}

}  // namespace

void ChooseView(MainState& s, ViewId view, bool homeOnly) {
    if (homeOnly) s.HomeOnly = 1;
    ShowViewIn(s, s.ActiveGrid, view);
}

void ShowViewIn(MainState& s, int grid, ViewId view) {
    s.Pane(grid).View = view;
    SetUpGrid(s, grid, view);
    FillGrid(s, grid, view);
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
    o.Previous = s.Previous ? &*s.Previous : nullptr;
    return o;
}

ViewFill FillOf(MainState& s, int grid, ViewId view, ViewOptions& options) {
    options = OptionsOf(s);
    const ViewDef* def = FindView(view);
    const SeasonAnalysis* analysis = nullptr;
    bool outdated = false;
    if (def != nullptr && def->Analysis != AnalysisNeed::None) {
        analysis = CurrentAnalysis(s, def->Analysis);
        if (analysis == nullptr) {
            analysis = OutdatedAnalysis(s, def->Analysis);
            outdated = analysis != nullptr;
        }
    }
    const int n = GridNumber(grid);
    s.Pane(n).AnalysisOutdated = outdated;
    return ViewFill{view, s.Data,  options, s.Pane(n), s.MessageLine, s.MatchdayBoxText,
                    n,    analysis};
}

void SetUpGrid(MainState& s, int grid, ViewId view) {
    s.HomeOnlyItemVisible = false;
    MarkActiveGrid(s);
    s.MatchdayBoxVisible = false;
    s.BaseTeamLabel = Format<TextId::BaseTeamLabel>(ShownClubName(s.BaseTeam));
    s.MessageLine.FontColour = clBlue;
    s.MessageLine.FontSize = 10;
    SetUpPane(s.Pane(grid), view, OptionsOf(s), s.Data.MaxMatchday);
    s.Pane(grid).AnalysisOutdated = false;  // until a fill shows an earlier analysis
    const ViewDef* def = FindView(view);
    if (def == nullptr) return;
    if (def->ShowsMatchdayBox) s.MatchdayBoxVisible = true;
    if (def->HasHomeOnlyItem) s.HomeOnlyItemVisible = true;
    // The views that say so name themselves in the message line by their
    // number, the number of the settings' "SW=" and of kicktab-table --view.
    if (def->ShowsViewNumber)
        s.MessageLine.Text = Format<TextId::ViewNumberMessage>(ViewNumber(def->Id));
}

void FillGrid(MainState& s, int grid, ViewId view) {
    const ViewDef* def = FindView(view);
    if (def == nullptr || def->Fill == nullptr) return;
    ViewOptions options;
    const ViewFill fill = FillOf(s, grid, view, options);
    def->Fill(fill);
    // The table's widths are minimums: texts longer than those they were
    // made for (another language, a larger font step) widen their columns.
    if (options.Measure != nullptr)
        WidenColumnsToPaintedTexts(fill.Pane, options.CellUnit, *options.Measure,
                                   options.GridFontSize);
    // Earlier numbers greyed: the line says the new ones are on their way.
    if (s.Pane(GridNumber(grid)).AnalysisOutdated) s.MessageLine.Text = Text(TextId::AnalysisWait);
    // "Homeのみ" lasts for one display.
    if (def->HasHomeOnlyItem) s.HomeOnly = 0;
}

void MarkActiveGrid(MainState& s) {
    if (s.ActiveGrid != 1 && s.ActiveGrid != 2) return;
    for (int n = 1; n <= 2; ++n)
        s.Pane(n).HeaderColour = n == s.ActiveGrid ? ActiveHeaderColour : clBtnFace;
}

void Redisplay(MainState& s) {
    for (int n = 1; n <= s.ShownGrids(); ++n) ShowViewIn(s, n, s.Pane(n).View);
}

const ViewDef* MatchdayBoxView(const MainState& s) {
    for (int n = 1; n <= s.ShownGrids(); ++n) {
        const ViewDef* def = FindView(s.Pane(n).View);
        if (def && def->ShowsMatchdayBox) return def;
    }
    return nullptr;
}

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
