// Mouse interaction with the grids and the charts standing in for them, the pop-up menu's marks,
// "選択行解除" and "予想を取り消す". The plain routines decide; the handlers pass the grid and its
// row and show the state.
#include <QAction>

#include "mainwindow/main_window.h"
#include "prediction/push.h"
#include "session/grid_interaction.h"
#include "session/view_commands.h"
#include "ui/chart_widget.h"
#include "ui/string_grid.h"

namespace kicktab {

void MainWindow::ConnectInteractionHandlers() {
    for (int n = 1; n <= 2; ++n) {
        StringGrid* grid = c_.Grid(n);
        connect(grid, &StringGrid::cellClicked, this, [this, n](int, int) { GridClicked(n); });
        connect(grid, &StringGrid::fixedCellClicked, this,
                [this, n](int col, int row) { GridFixedCellClicked(n, col, row); });
        connect(grid, &StringGrid::cellDoubleClicked, this,
                [this, n](int, int) { GridDoubleClicked(n); });
        // A chart stands in for its grid: a click on it makes the pane active too.
        connect(c_.Pane(n).chart, &ChartWidget::pressed, this, [this, n] { GridClicked(n); });
        connect(c_.Pane(n).chart, &ChartWidget::clubClicked, this,
                [this, n](int club) { ChartClubClicked(n, club); });
    }
    connect(menu_.markLine, &QAction::triggered, this, &MainWindow::MarkLine);
    connect(menu_.clearLineColours, &QAction::triggered, this, &MainWindow::ClearLineMarks);
    connect(menu_.clearLineMarks, &QAction::triggered, this, &MainWindow::ClearLineMarks);
    connect(menu_.cancelPredictions, &QAction::triggered, this, &MainWindow::CancelPredictions);
    for (QAction* item :
         {menu_.markLine, menu_.clearLineColours, menu_.clearLineMarks, menu_.cancelPredictions})
        item->setEnabled(true);
}

void MainWindow::GridClicked(int grid) {
    const std::string caption = GridClick(state_, grid, c_.Grid(grid)->row());
    ShowLineMarkCaption(caption, c_.Grid(grid)->row());
    ShowState();
}

void MainWindow::GridFixedCellClicked(int grid, int col, int row) {
    // Only the row headers answer; the header row, its corner included, does
    // not (the current row could not move there, so the offer must not either).
    const GridModel* model = c_.Grid(grid)->model();
    if (!model || col >= model->FixedCols() || row < model->FixedRows()) return;
    const std::string caption = GridFixedCellClick(state_, grid, row);
    ShowLineMarkCaption(caption, row);
    c_.Grid(grid)->setRow(row);
    ShowState();
}

void MainWindow::GridDoubleClicked(int grid) {
    GridDblClick(state_, grid, c_.Grid(grid)->row());
    ShowState();
}

void MainWindow::ChartClubClicked(int grid, int club) {
    if (ClickChartClub(state_, grid, club)) c_.Pane(grid).chart->update();
}

void MainWindow::MarkLine() {
    // The pop-up's caption names a row of the grid last clicked, the active one.
    const int grid = state_.ActiveGrid == 2 ? 2 : 1;
    kicktab::MarkLine(state_, grid, menu_.markLine->text().toStdString(), c_.Grid(grid)->row());
    ShowState();
}

void MainWindow::ClearLineMarks() {
    kicktab::ClearLineMarks(state_);
    ShowState();
}

void MainWindow::CancelPredictions() {
    // The prediction window's own table keeps its scores; they can be pushed again.
    kicktab::CancelPredictions(state_.Data);
    kicktab::Redisplay(state_);
    ShowState();
}

}  // namespace kicktab
