// Shows the plain state on the controls after a handler has run.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "mainwindow/analysis_runner.h"
#include "mainwindow/main_window.h"
#include "session/shown_analysis.h"
#include "ui/chart_widget.h"
#include "ui/string_grid.h"
#include "views/view_def.h"

namespace kicktab {

namespace {

void SetLabel(QLabel* label, const std::string& utf8) {
    const QString text = QString::fromStdString(utf8);
    if (label->text() == text) return;
    label->setText(text);
    label->adjustSize();
}

// Programmatic index changes must not run the boxes' own handlers.
void SetIndex(QComboBox* box, int index) {
    if (box->currentIndex() == index) return;
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
}

}  // namespace

void MainWindow::ShowPaneChart(int n) {
    const GridPane& pane = state_.Pane(n);
    const ViewDef* def = FindView(pane.View);
    const bool chart = def != nullptr && def->DrawChart != nullptr && pane.Chart.has_value();
    ChartWidget* widget = c_.Pane(n).chart;
    if (chart) {
        const ChartDrawFn draw = def->DrawChart;
        widget->setDraw([this, n, draw](Canvas& canvas, const CellRect& area) {
            const GridPane& shown = state_.Pane(n);
            if (shown.Chart) draw(canvas, *shown.Chart, area);
        });
        // A click on a club highlights it where the chart can find one.
        ChartWidget::HitFn clubAt;
        if (def->ChartClubAt != nullptr)
            clubAt = [this, n, hit = def->ChartClubAt](Canvas& canvas, const CellRect& area,
                                                       CanvasPoint point) {
                const GridPane& shown = state_.Pane(n);
                return shown.Chart ? hit(canvas, *shown.Chart, area, point) : -1;
            };
        widget->setHit(std::move(clubAt));
    }
    // While the paste panel stands in for grid <1>, the grid stays hidden
    // and keeps its room; a chart takes the grid's room instead.
    const bool pasting = n == 1 && c_.pastePanel->isVisible();
    StringGrid* grid = c_.Grid(n);
    QSizePolicy policy = grid->sizePolicy();
    policy.setRetainSizeWhenHidden(!chart || pasting);
    grid->setSizePolicy(policy);
    widget->setVisible(chart && !pasting);
    if (!pasting) grid->setVisible(!chart);
}

void MainWindow::ShowMessageLine() {
    const LabelState& line = state_.MessageLine;
    c_.messageLine->setText(QString::fromStdString(line.Text));
    PaintText(c_.messageLine, line.FontColour);
    QFont messFont = c_.messageLine->font();
    if (line.FontSize > 0 && messFont.pointSize() != line.FontSize) {
        messFont.setPointSize(line.FontSize);
        c_.messageLine->setFont(messFont);
    }
}

void MainWindow::ShowState() {
    const MainState& s = state_;
    PaintBackground(c_.topBar, topBarColour_);
    SetLabel(c_.seasonLabel, s.SeasonLabel);
    // The division box follows the season label, which sizes itself to its
    // text, once an import has named the season; until then it keeps its place.
    if (!s.SeasonLabel.empty())
        c_.divisionBox->move(c_.seasonLabel->x() + c_.seasonLabel->width() + 3,
                             c_.divisionBox->y());
    SetIndex(c_.divisionBox, s.DivisionIndex);
    SetIndex(c_.layoutBox, s.LayoutIndex);

    c_.matchdayPanel->setVisible(s.MatchdayBoxVisible);
    const QString matchday = QString::fromStdString(s.MatchdayBoxText);
    if (c_.matchdayBox->text() != matchday) c_.matchdayBox->setText(matchday);
    SetLabel(c_.baseTeamLabel, s.BaseTeamLabel);
    SetLabel(c_.fileLabel, s.FileLabel);

    for (int n = 1; n <= 2; ++n) {
        PaintBackground(c_.HeaderStrip(n), s.Pane(n).HeaderColour);
        SetLabel(c_.PaneTitle(n), s.Pane(n).Title);
        ShowPaneChart(n);
    }

    ShowMessageLine();
    ShowStartGuide();

    menu_.homeOnly->setVisible(s.HomeOnlyItemVisible);
    // Views that read the clinch table or the outlook get it off this thread.
    if (analysis_) analysis_->Want(PendingAnalysis(state_));
    c_.Grid(1)->refresh();
    c_.Grid(2)->refresh();
}

}  // namespace kicktab
