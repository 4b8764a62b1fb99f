#include "session/grid_interaction.h"

#include <cstdio>

#include "session/view_commands.h"
#include "views/shown_names.h"

namespace kicktab {

namespace {

bool IsDataRow(const GridModel& g, int row) { return row >= 1 && row < g.RowCount(); }

// Steps shared by both kinds of click: the grid becomes the active one.
void ActivateGrid(MainState& s, int n) {
    s.ActiveGrid = n == 2 ? 2 : 1;
    MarkActiveGrid(s);
}

}  // namespace

std::string LineColorCaption(ViewId view, int row) {
    const ViewDef* def = FindView(view);
    if (def != nullptr && !def->OffersLineMarks) return NoLineMarkCaption();
    return Format<TextId::MarkRow>(row);
}

std::string GridClick(MainState& s, int n, int row) {
    ActivateGrid(s, n);
    const ViewDef* def = FindView(s.Pane(n).View);
    s.MatchdayBoxVisible = def != nullptr && def->ShowsMatchdayBox;
    return LineColorCaption(s.Pane(n).View, row);
}

std::string GridFixedCellClick(MainState& s, int n, int row) {
    ActivateGrid(s, n);
    return LineColorCaption(s.Pane(n).View, row);
}

bool GridDblClick(MainState& s, int n, int row) {
    const ViewId view = s.Pane(n).View;
    const ViewDef* def = FindView(view);
    if (def != nullptr && !def->PicksBaseTeam) return false;
    if (!IsDataRow(s.Pane(n).Grid, row)) return false;
    // The club the row header routine wrote into this row.
    const std::string name = s.Pane(n).ClubOfRow(row);
    if (name.empty()) return false;

    s.BaseTeam = name;
    s.BaseTeamLabel = Format<TextId::BaseTeamLabel>(ShownClubName(name));
    s.MessageLine.FontColour = clBlue;
    s.MessageLine.FontSize = 10;
    s.MessageLine.Text = Format<TextId::BaseTeamPicked>(ViewNumber(view), row);

    // A view built around the base team is rebuilt at once, in a grid that
    // the double click makes the active one.
    if (def != nullptr && def->RebuildsOnBaseTeamPick) {
        ActivateGrid(s, n);
        ShowViewIn(s, n, view);
    }
    // The views that mark the base team follow it in whichever grid shows
    // them; the message line and the window's items stay the clicked grid's,
    // not those of the last pane filled again.
    const auto said = s.MessageLine;
    const bool matchdayBox = s.MatchdayBoxVisible, homeOnly = s.HomeOnlyItemVisible;
    for (int shown = 1; shown <= s.ShownGrids(); ++shown) {
        const ViewDef* other = FindView(s.Pane(shown).View);
        if (other != nullptr && other->FollowsBaseTeam) ShowViewIn(s, shown, other->Id);
    }
    s.MessageLine = said;
    s.MatchdayBoxVisible = matchdayBox;
    s.HomeOnlyItemVisible = homeOnly;
    return true;
}

bool ClickChartClub(MainState& s, int n, int32_t club) {
    GridPane& pane = s.Pane(n);
    if (!pane.Chart) return false;
    ChartData& chart = *pane.Chart;
    const bool onClub = club >= 0 && club < static_cast<int32_t>(chart.Clubs.size());
    const int32_t picked = onClub && club != chart.Highlighted ? club : -1;
    if (picked == chart.Highlighted) return false;
    chart.Highlighted = picked;
    pane.ChartHighlight = picked >= 0 ? chart.Clubs[picked].Club : std::string();
    return true;
}

bool MarkLine(MainState& s, int n, const std::string& caption, int row) {
    if (caption == NoLineMarkCaption()) return false;
    GridModel& g = s.Pane(n).Grid;
    if (!IsDataRow(g, row)) return false;
    g.SetCell(1, row, kLineMarkText);
    return true;
}

void ClearLineMarks(MainState& s) {
    GridPane& pane = s.Pane(s.ActiveGrid);
    const ViewDef* def = FindView(pane.View);
    if (def != nullptr && !def->PaintsLineMarks) return;
    GridModel& g = pane.Grid;
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(1, r, "");
}

}  // namespace kicktab
