#include "views/grid_interaction.h"

#include <cstdio>

#include "data/cp932.h"
#include "data/text_field.h"
#include "views/fills.h"
#include "views/view_framework.h"

namespace kicktab {

namespace {

// Column 0 is read as the row header "%02d %s" of at most this many bytes.
constexpr std::size_t kRowHeaderBytes = 20;

bool OffersNoMarking(int view) { return view == 20 || view == 30 || view == 40; }

bool IsDataRow(const GridModel& g, int row) { return row >= 1 && row < g.RowCount(); }

// Steps shared by both kinds of click: the grid becomes target and active,
// and CurrentView becomes its view, as painting the grid would leave it.
void ActivateGrid(MainState& s, int n) {
    s.TargetGrid = n == 2 ? 2 : 1;
    s.ActiveGrid = s.TargetGrid;
    MarkActiveGrid(s);
    s.CurrentView = ViewOfGrid(s, s.ActiveGrid);
}

}  // namespace

int ViewOfGrid(const MainState& s, int n) { return n == 2 ? s.sw2 : s.sw1; }

std::string LineColorCaption(int view, int row) {
    if (OffersNoMarking(view)) return kNoLineMarkCaption;
    char caption[64];
    std::snprintf(caption, sizeof caption, "%d行に色を付ける", row);
    return caption;
}

std::string GridClick(MainState& s, int n, int row) {
    ActivateGrid(s, n);
    s.Panel3Visible = ViewOfGrid(s, s.ActiveGrid) == 30;
    return LineColorCaption(s.CurrentView, row);
}

std::string GridFixedCellClick(MainState& s, int n, int row) {
    ActivateGrid(s, n);
    return LineColorCaption(s.CurrentView, row);
}

bool GridDblClick(MainState& s, int n, int row) {
    const int view = ViewOfGrid(s, n);
    s.CurrentView = view;
    if (view == 20 || view == 30) return false;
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
    s.LabelSeleTeam = "基準チーム： " + Cp932ToUtf8(name);
    s.LabelMess.FontColour = clBlue;
    s.LabelMess.FontSize = 10;
    char message[96];
    std::snprintf(message, sizeof message, " %d %d行目　基準チーム　選択完了", view, row);
    s.LabelMess.Text = message;

    if (view == 40) {
        // The base-team table follows the new club at once, in the same grid.
        s.ActiveGrid = s.TargetGrid;
        RememberView(s);
        SetUpGrid(s);
        FillBaseTeamResults(s);
    }
    return true;
}

bool LineColorClick(MainState& s, const std::string& caption, int row) {
    if (caption == kNoLineMarkCaption) return false;
    GridModel& g = s.Target();
    if (!IsDataRow(g, row)) return false;
    g.SetCell(1, row, "1");
    return true;
}

void ClearLineMarks(MainState& s) {
    const int n = s.ActiveGrid == 1 ? 1 : 2;
    s.TargetGrid = n;
    if (ViewOfGrid(s, n) == 30) return;
    GridModel& g = s.Target();
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(1, r, "");
}

}  // namespace kicktab
