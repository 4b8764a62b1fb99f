/*
 * Turns layout, window-fit, start-view and font-step commands into changes of MainState and its
 * message line. FitSize measures grid 1, and grid 2 only in a two-grid layout, through
 * MeasureGrid, then adds the desktop's and window's bars and clamps the result to the screen.
 * ApplyLayoutState reads LayoutNo before overwriting it, so it must see the previous layout.
 */
#include "session/layout.h"

#include <algorithm>
#include <cstdio>

#include "session/view_commands.h"
#include "texts/texts.h"

namespace kicktab {

namespace {

// A font step as the message line shows it: "+1", "-2", "+0".
std::string SignedStep(int step) { return (step < 0 ? "" : "+") + std::to_string(step); }

}  // namespace

void ApplyLayoutState(MainState& s) {
    int index = s.LayoutIndex;
    // An index such as 5 or -1 is treated as the one-grid layout, while s.LayoutIndex itself keeps
    // its value.
    if (index < kLayoutOneGrid || index > kLayoutStacked) index = kLayoutOneGrid;
    if (index == kLayoutOneGrid) {
        s.ActiveGrid = 1;
    } else if (s.LayoutNo == kLayoutOneGrid) {
        // A second grid has just appeared: it is the one the user wants to fill next.
        s.ActiveGrid = 2;
    }
    s.LayoutNo = index;
    MarkActiveGrid(s);
    s.MessageLine.Text = Format<TextId::LayoutMessage>(s.ActiveGrid, s.LayoutNo);
}

std::pair<int, int> MeasureGrid(const MainState& s, int n) {
    const GridModel& grid = s.Pane(n).Grid;
    int width = 0;
    for (int c = 0; c < grid.ColCount(); ++c) width += grid.ColWidth(c);
    int height = 0;
    for (int r = 0; r < grid.RowCount(); ++r) height += grid.RowHeight(r);
    // One pixel per grid line plus one: three columns of 50 give 150 + 3 + 1 = 154.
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
    // Any index above 0 other than side by side takes the stacked branch.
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

    // A single vertical scroll bar width is added, also when two grids stand side by side.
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
    // Capped at the screen height less one caption, e.g. 1080 - 30 = 1050.
    fit.Height = std::min(height, screen.ScreenHeight - screen.Caption);
    return fit;
}

void SetStartView(MainState& s) {
    // Only a view can be a start view: an empty grid <2> has none.
    const ViewId shown = s.Pane(s.ActiveGrid).View;
    if (shown == ViewId::None) {
        s.MessageLine.Text = Text(TextId::NoViewForStartView);
        return;
    }
    // Without a message sink no box is shown, but the start view is still set.
    if (s.Messages)
        s.Messages->ShowMessage(Format<TextId::StartViewSet>(s.ActiveGrid == 2 ? 2 : 1),
                                Text(TextId::StartViewCaption));
    s.StartView = shown;
    s.MessageLine.Text = Text(TextId::StartViewNextTime);
}

void EnlargeFont(MainState& s) {
    // FontAdjust has no bound here; SignedStep shows 2 as "+2", 0 as "+0" and -1 as "-1".
    ++s.FontAdjust;
    s.MessageLine.Text = Format<TextId::FontEnlarged>(SignedStep(s.FontAdjust));
}

void ReduceFont(MainState& s) {
    --s.FontAdjust;
    s.MessageLine.Text = Format<TextId::FontReduced>(SignedStep(s.FontAdjust));
}

}  // namespace kicktab
