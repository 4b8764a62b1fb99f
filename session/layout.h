// The main window's layout commands as plain routines: which grid is active
// after a change of layout, the window size that fits the grids, the start
// view for the next run and the font-size steps. The Qt window moves its
// panels; these routines decide the numbers and the messages.
#pragma once

#include <utility>

#include "session/main_state.h"

namespace kicktab {

// The entries of the layout box.
inline constexpr int kLayoutOneGrid = 0;
inline constexpr int kLayoutSideBySide = 1;
inline constexpr int kLayoutStacked = 2;

// State part of ApplyLayout for s.LayoutIndex: LayoutNo, ActiveGrid, the
// header colours and the message line. Leaving the
// one-grid layout makes grid <2> active; moving between the two two-grid
// layouts keeps the active grid; one grid always makes grid <1> active.
// An index outside the three entries is taken as the first.
void ApplyLayoutState(MainState& s);

// Pixel size of grid n's cells: every column width plus one pixel per grid
// line and one more, and the same for the rows.
std::pair<int, int> MeasureGrid(const MainState& s, int n);

// The desktop's sizes that the fit needs, in pixels.
struct ScreenMetrics {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    int Caption = 0;        // title bar height
    int MenuBar = 0;        // menu bar height
    int HScrollHeight = 0;  // height of a horizontal scroll bar
    int VScrollWidth = 0;   // width of a vertical scroll bar
    int Frame = 0;          // window frame thickness
};

// Heights of the window's own bars.
struct WindowBars {
    int TopBar = 0;
    int MessageLine = 0;
    int HeaderStrip1 = 0;
    int HeaderStrip2 = 0;
    int GridLineWidth = 1;
};

// Outcome of FitSizeClick. Width and Height are the window's outer size
// (frame and caption included). Pane sizes include the header strips.
struct FitResult {
    int Pane1Width = 0;
    int Pane1Height = 0;
    int Pane2Width = 0;  // 0 with one grid: grid <2> is not measured
    int Pane2Height = 0;
    int Width = 0;
    int Height = 0;
    bool MoveToTopLeft = false;  // the fitted width was wider than the screen
};

// Sizes the window to the grids of the current layout.
FitResult FitSize(const MainState& s, const ScreenMetrics& screen, const WindowBars& bars);

// "初期画面に設定する": the active grid's view becomes the start view, after a
// message box.
void SetStartView(MainState& s);

// "文字：大" / "文字：小": one font-size step for the next start.
void EnlargeFont(MainState& s);
void ReduceFont(MainState& s);

}  // namespace kicktab
