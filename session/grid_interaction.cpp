#include "session/grid_interaction.h"

#include <cstdio>

#include "data/cp932.h"
#include "data/text_field.h"
#include "session/view_commands.h"

namespace kicktab {

namespace {

// Column 0 is read as the row header "%02d %s" of at most this many bytes.
constexpr std::size_t kRowHeaderBytes = 20;

bool IsDataRow(const GridModel& g, int row) { return row >= 1 && row < g.RowCount(); }

// Steps shared by both kinds of click: the grid becomes target and active.
void ActivateGrid(MainState& s, int n) {
    s.TargetGrid = n == 2 ? 2 : 1;
    s.ActiveGrid = s.TargetGrid;
    MarkActiveGrid(s);
}

}  // namespace

std::string LineColorCaption(ViewId view, int row) {
    const ViewDef* def = FindView(view);
    if (def != nullptr && !def->OffersLineMarks) return kNoLineMarkCaption;
    char caption[64];
    std::snprintf(caption, sizeof caption, "%d行に色を付ける", row);
    return caption;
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
    s.TargetGrid = n == 2 ? 2 : 1;
    const GridModel& g = s.Target();
    if (!IsDataRow(g, row)) return false;

    const std::string header = FitField(Utf8ToCp932(g.Cell(0, row)), kRowHeaderBytes);
    const auto blank = header.find(' ');
    if (blank == std::string::npos) return false;
    // The name is read back into a club-name field; a longer text names no club.
    const std::string name = FitField(std::string_view(header).substr(blank + 1), kTeamNameBytes);
    if (name.empty()) return false;

    s.BaseTeam = name;
    s.BaseTeamLabel = "基準チーム： " + Cp932ToUtf8(name);
    s.MessageLine.FontColour = clBlue;
    s.MessageLine.FontSize = 10;
    char message[96];
    std::snprintf(message, sizeof message, " %d %d行目　基準チーム　選択完了", ViewNumber(view),
                  row);
    s.MessageLine.Text = message;

    if (def != nullptr && def->RebuildsOnBaseTeamPick) {
        s.ActiveGrid = s.TargetGrid;
        ChooseView(s, view);
    }
    // The views that mark the base team follow it in whichever grid shows them.
    const int32_t active = s.ActiveGrid;
    bool refilled = false;
    for (int shown = 1; shown <= (s.LayoutIndex != 0 ? 2 : 1); ++shown) {
        const ViewDef* other = FindView(s.Pane(shown).View);
        if (other == nullptr || !other->FollowsBaseTeam) continue;
        s.ActiveGrid = shown;
        ChooseView(s, other->Id);
        refilled = true;
    }
    if (refilled) {
        s.ActiveGrid = active;
        MarkActiveGrid(s);
    }
    return true;
}

bool MarkLine(MainState& s, const std::string& caption, int row) {
    if (caption == kNoLineMarkCaption) return false;
    GridModel& g = s.Target();
    if (!IsDataRow(g, row)) return false;
    g.SetCell(1, row, kLineMarkText);
    return true;
}

void ClearLineMarks(MainState& s) {
    s.TargetGrid = s.ActiveGrid == 2 ? 2 : 1;
    const ViewDef* def = FindView(s.TargetPane().View);
    if (def != nullptr && !def->PaintsLineMarks) return;
    GridModel& g = s.Target();
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(1, r, "");
}

}  // namespace kicktab
