#include "session/layout.h"

#include <algorithm>
#include <cstdio>

#include "session/view_commands.h"

namespace kicktab {

namespace {

std::string Format(const char* format, int value) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

void ApplyLayoutState(MainState& s) {
    int index = s.LayoutIndex;
    if (index < kLayoutOneGrid || index > kLayoutStacked) index = kLayoutOneGrid;
    if (index == kLayoutOneGrid) {
        s.ActiveGrid = 1;
    } else if (s.LayoutNo == kLayoutOneGrid) {
        // A second grid has just appeared: it is the one the user wants to fill next.
        s.ActiveGrid = 2;
    }
    s.LayoutNo = index;
    MarkActiveGrid(s);
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, " アクティブSG=%d  レイアウト番号：%d", s.ActiveGrid,
                  s.LayoutNo);
    s.MessageLine.Text = buffer;
}

std::pair<int, int> MeasureGrid(const MainState& s, int n) {
    const GridModel& grid = s.Pane(n).Grid;
    int width = 0;
    for (int c = 0; c < grid.ColCount(); ++c) width += grid.ColWidth(c);
    int height = 0;
    for (int r = 0; r < grid.RowCount(); ++r) height += grid.RowHeight(r);
    return {width + grid.ColCount() + 1, height + grid.RowCount() + 1};
}

FitResult FitSize(const MainState& s, const ScreenMetrics& screen, const WindowBars& bars) {
    FitResult fit;
    auto [w1, h1] = MeasureGrid(s, 1);
    h1 += bars.HeaderStrip1;
    fit.Pane1Width = w1;
    fit.Pane1Height = h1;

    int contentWidth = w1;
    int contentHeight = h1;
    if (s.LayoutIndex > kLayoutOneGrid) {
        auto [w2, h2] = MeasureGrid(s, 2);
        h2 += bars.HeaderStrip2;
        fit.Pane2Width = w2;
        fit.Pane2Height = h2;
        if (s.LayoutIndex == kLayoutSideBySide) {
            contentWidth = w1 + w2;
            contentHeight = std::max(h1, h2);
        } else {
            contentWidth = std::max(w1, w2);
            contentHeight = h1 + h2;
        }
    }

    const int width = contentWidth + screen.VScrollWidth + 2 * screen.Frame;
    if (width > screen.ScreenWidth) {
        fit.Width = screen.ScreenWidth;
        fit.MoveToTopLeft = true;
    } else {
        fit.Width = width;
    }
    const int height = contentHeight + screen.MenuBar + bars.TopBar + screen.Caption +
                       bars.MessageLine + screen.HScrollHeight + 2 * screen.Frame +
                       4 * bars.GridLineWidth;
    fit.Height = std::min(height, screen.ScreenHeight - screen.Caption);
    return fit;
}

void SetStartView(MainState& s) {
    // Only a view can be a start view: an empty grid <2> has none.
    const ViewId shown = s.Pane(s.ActiveGrid).View;
    if (shown == ViewId::None) {
        s.MessageLine.Text = "表示中の画面がないため、初期画面は変わりません";
        return;
    }
    if (s.Messages)
        s.Messages->ShowMessage(s.ActiveGrid == 2 ? "画面<2>を初期画面としてセットしました"
                                                  : "画面<1>を初期画面としてセットしました",
                                "初期画面の設定");
    s.StartView = shown;
    s.MessageLine.Text = "次回起動時に、初期画面として表示されます";
}

void EnlargeFont(MainState& s) {
    ++s.FontAdjust;
    s.MessageLine.Text =
        Format(" ◎Fontサイズを%+d調整します。再起動すると有効になります。", s.FontAdjust);
}

void ReduceFont(MainState& s) {
    --s.FontAdjust;
    s.MessageLine.Text =
        Format(" ◆Fontサイズを%+d調整します。再起動すると有効になります。", s.FontAdjust);
}

}  // namespace kicktab
