// One or two grids, the active grid, fitting the window to the grids, the
// start view and the font steps for the next start.
#include <QAction>
#include <QLayout>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStyle>

#include "mainwindow/main_window.h"
#include "ui/string_grid.h"
#include "views/layout.h"

namespace kicktab {

namespace {

constexpr int kSplitterWidth = 3;

}  // namespace

void TForm1::ConnectLayoutHandlers() {
    connect(c_.ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Click);
    connect(menu_.FitSize, &QAction::triggered, this, &TForm1::FitSizeClick);
    connect(menu_.N8, &QAction::triggered, this, &TForm1::N8Click);
    connect(menu_.N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(menu_.N4, &QAction::triggered, this, &TForm1::N4Click);
}

void TForm1::ArrangePanels(int index) {
    if (index == kLayoutOneGrid) {
        c_.Panel2->hide();  // the splitter's handle goes with it
        return;
    }
    c_.Splitter1->setOrientation(index == kLayoutSideBySide ? Qt::Horizontal : Qt::Vertical);
    c_.Splitter1->setHandleWidth(kSplitterWidth);
    c_.Panel2->show();
    const int whole = index == kLayoutSideBySide ? c_.BackP->width() : c_.BackP->height();
    const int half = whole / 2;
    c_.Splitter1->setSizes({half, std::max(0, whole - half - kSplitterWidth)});
}

void TForm1::ComboBox1Click(int index) {
    state_.LayoutIndex = index;
    ArrangePanels(index);
    ApplyLayoutState(state_);
    c_.StringGrid1->refresh();
    ShowState();
}

void TForm1::FitSizeClick() {
    ScreenMetrics screen;
    if (QScreen* shown = this->screen()) {
        screen.ScreenWidth = shown->geometry().width();
        screen.ScreenHeight = shown->geometry().height();
    }
    // The frame as the window manager draws it: sides and title bar.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    screen.Frame = (outer.width() - inner.width()) / 2;
    screen.Caption = outer.height() - inner.height() - 2 * screen.Frame;
    screen.MenuBar = menuBar()->height();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    screen.HScrollHeight = scrollBar;
    screen.VScrollWidth = scrollBar;

    WindowBars bars;
    bars.FixP = c_.FixP->height();
    bars.LabelMess = c_.LabelMess->height();
    bars.SubP1 = c_.SubP1->height();
    bars.SubP2 = c_.SubP2->height();

    const FitResult fit = FitSize(state_, screen, bars);
    resize(fit.Width - 2 * screen.Frame, fit.Height - screen.Caption - 2 * screen.Frame);
    if (fit.MoveToTopLeft) move(0, 0);
    // The splitter shares out its new size first; panel 1 then takes its
    // fitted size and panel 2 the rest.
    centralWidget()->layout()->activate();
    c_.BackP->layout()->activate();
    if (state_.LayoutIndex == kLayoutSideBySide) {
        const int whole = c_.Splitter1->width();
        c_.Splitter1->setSizes({fit.Panel1Width, std::max(0, whole - fit.Panel1Width - kSplitterWidth)});
    } else if (state_.LayoutIndex == kLayoutStacked) {
        const int whole = c_.Splitter1->height();
        c_.Splitter1->setSizes({fit.Panel1Height, std::max(0, whole - fit.Panel1Height - kSplitterWidth)});
    }
    ShowState();
}

void TForm1::N8Click() {
    kicktab::N8Click(state_);
    ShowState();
}

void TForm1::N3Click() {
    kicktab::N3Click(state_);
    ShowState();
}

void TForm1::N4Click() {
    kicktab::N4Click(state_);
    ShowState();
}

}  // namespace kicktab
