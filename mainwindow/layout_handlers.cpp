// One or two grids, the active grid, fitting the window to the grids, the
// start view and the font steps for the next start.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStyle>

#include "mainwindow/main_window.h"
#include "session/layout.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

// The width of the splitter handle in pixels. It is set on the splitter and also taken out of
// panel 2's share, so the two sizes and the handle add up to the whole.
constexpr int kSplitterWidth = 3;

}  // namespace

void MainWindow::ConnectLayoutHandlers() {
    connect(c_.layoutBox, &QComboBox::activated, this, &MainWindow::ChooseLayout);
    connect(menu_.fitSize, &QAction::triggered, this, &MainWindow::FitSize);
    connect(menu_.setStartView, &QAction::triggered, this, &MainWindow::SetStartView);
    connect(menu_.enlargeFont, &QAction::triggered, this, &MainWindow::EnlargeFont);
    connect(menu_.reduceFont, &QAction::triggered, this, &MainWindow::ReduceFont);
}

// With one grid only panel 2 is hidden, and the orientation and sizes stay as they were. Any other
// index except side by side puts the panels one above the other.
void MainWindow::ArrangePanels(int index) {
    if (index == kLayoutOneGrid) {
        c_.Panel(2)->hide();  // the splitter's handle goes with it
        return;
    }
    c_.splitter->setOrientation(index == kLayoutSideBySide ? Qt::Horizontal : Qt::Vertical);
    c_.splitter->setHandleWidth(kSplitterWidth);
    c_.Panel(2)->show();
    const int whole = index == kLayoutSideBySide ? c_.gridArea->width() : c_.gridArea->height();
    // Panel 1 takes the lower half and panel 2 the rest less the handle: a 901-pixel area gives
    // 450 and 448. The max keeps panel 2 at zero when the area is too small, so an area of 2 gives
    // 1 and 0.
    const int half = whole / 2;
    c_.splitter->setSizes({half, std::max(0, whole - half - kSplitterWidth)});
}

void MainWindow::ChooseLayout(int index) {
    state_.LayoutIndex = index;
    ArrangePanels(index);
    ApplyLayoutState(state_);
    c_.Grid(1)->refresh();
    ShowState();
}

void MainWindow::FitSize() {
    ScreenMetrics screen;
    if (QScreen* shown = this->screen()) {
        screen.ScreenWidth = shown->geometry().width();
        screen.ScreenHeight = shown->geometry().height();
    }
    // The frame as the window manager draws it: sides and title bar.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // The frame is half the width difference, and the caption is what the height difference leaves
    // after a top and bottom frame. An outer 920×780 over an inner 904×746 gives frame 8 and
    // caption 18.
    screen.Frame = (outer.width() - inner.width()) / 2;
    screen.Caption = outer.height() - inner.height() - 2 * screen.Frame;
    screen.MenuBar = menuBar()->height();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    screen.HScrollHeight = scrollBar;
    screen.VScrollWidth = scrollBar;

    WindowBars bars;
    bars.TopBar = c_.topBar->height();
    bars.MessageLine = c_.messageLine->height();
    bars.HeaderStrip1 = c_.HeaderStrip(1)->height();
    bars.HeaderStrip2 = c_.HeaderStrip(2)->height();

    const FitResult fit = kicktab::FitSize(state_, screen, bars);
    // The fitted size is the outer size, but resize takes the inner one, so the frame and caption
    // come off again: 920×780 with frame 8 and caption 18 resizes to 904×746.
    resize(fit.Width - 2 * screen.Frame, fit.Height - screen.Caption - 2 * screen.Frame);
    if (fit.MoveToTopLeft) move(0, 0);
    // The splitter shares out its new size first; panel 1 then takes its
    // fitted size and panel 2 the rest.
    centralWidget()->layout()->activate();
    // Without activating the layouts, the splitter would still report its size from before the
    // resize.
    c_.gridArea->layout()->activate();
    // In the one-grid layout the sizes are left alone, since panel 2 is hidden.
    if (state_.LayoutIndex == kLayoutSideBySide) {
        const int whole = c_.splitter->width();
        c_.splitter->setSizes(
            {fit.Pane1Width, std::max(0, whole - fit.Pane1Width - kSplitterWidth)});
    } else if (state_.LayoutIndex == kLayoutStacked) {
        const int whole = c_.splitter->height();
        c_.splitter->setSizes(
            {fit.Pane1Height, std::max(0, whole - fit.Pane1Height - kSplitterWidth)});
    }
    ShowState();
}

void MainWindow::SetStartView() {
    kicktab::SetStartView(state_);
    ShowState();
}

void MainWindow::EnlargeFont() {
    kicktab::EnlargeFont(state_);
    ShowState();
}

void MainWindow::ReduceFont() {
    kicktab::ReduceFont(state_);
    ShowState();
}

}  // namespace kicktab
