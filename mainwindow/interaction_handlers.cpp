// Mouse interaction with the grids, the pop-up menu's marks, "選択行解除"
// and "予想を取り消す". The plain routines decide; the handlers pass the
// grid and its row and show the state.
#include <QAction>

#include "prediction/push.h"
#include "mainwindow/main_window.h"
#include "ui/string_grid.h"
#include "views/grid_interaction.h"
#include "views/view_framework.h"

namespace kicktab {

void TForm1::ConnectInteractionHandlers() {
    for (int n = 1; n <= 2; ++n) {
        StringGrid* grid = c_.Grid(n);
        connect(grid, &StringGrid::cellClicked, this, [this, n](int, int) { StringGrid1Click(n); });
        connect(grid, &StringGrid::fixedCellClicked, this,
                [this, n](int col, int row) { StringGrid1FixedCellClick(n, col, row); });
        connect(grid, &StringGrid::cellDoubleClicked, this,
                [this, n](int, int) { StringGrid1DblClick(n); });
    }
    connect(menu_.LineColor, &QAction::triggered, this, &TForm1::LineColorClick);
    connect(menu_.LineColorCLR, &QAction::triggered, this, &TForm1::N5Click);
    connect(menu_.N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(menu_.N15, &QAction::triggered, this, &TForm1::N15Click);
    for (QAction* item : {menu_.LineColor, menu_.LineColorCLR, menu_.N5, menu_.N15})
        item->setEnabled(true);
}

void TForm1::StringGrid1Click(int grid) {
    const std::string caption = GridClick(state_, grid, c_.Grid(grid)->row());
    menu_.LineColor->setText(QString::fromStdString(caption));
    ShowState();
}

void TForm1::StringGrid1FixedCellClick(int grid, int col, int row) {
    // Only the row headers answer; the header row, its corner included, does
    // not (the current row could not move there, so the offer must not either).
    const GridModel* model = c_.Grid(grid)->model();
    if (!model || col >= model->FixedCols() || row < model->FixedRows()) return;
    const std::string caption = GridFixedCellClick(state_, grid, row);
    menu_.LineColor->setText(QString::fromStdString(caption));
    c_.Grid(grid)->setRow(row);
    ShowState();
}

void TForm1::StringGrid1DblClick(int grid) {
    GridDblClick(state_, grid, c_.Grid(grid)->row());
    ShowState();
}

void TForm1::LineColorClick() {
    const StringGrid* target = c_.Grid(state_.TargetGrid);
    kicktab::LineColorClick(state_, menu_.LineColor->text().toStdString(), target->row());
    ShowState();
}

void TForm1::N5Click() {
    ClearLineMarks(state_);
    ShowState();
}

void TForm1::N15Click() {
    // The prediction window's own table keeps its scores; they can be pushed again.
    CancelPredictions(state_.Data);
    kicktab::ReDispClick(state_);
    ShowState();
}

}  // namespace kicktab
