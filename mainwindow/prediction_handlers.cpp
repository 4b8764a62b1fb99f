// The prediction window, created hidden with the main window and opened
// from "予想画面表示". It shares the main window's season data and makes the
// main window show its state again after a push.
#include <QAction>

#include "mainwindow/main_window.h"
#include "predictionwindow/prediction_window.h"

namespace kicktab {

void MainWindow::ConnectPredictionHandlers() {
    SimuServices services;
    services.Messages = state_.Messages;
    predictions_ = std::make_unique<PredictionWindow>(
        state_, folder_, [this] { ShowState(); }, services, this);
    connect(menu_.showPredictions, &QAction::triggered, this, [this] { ShowPredictions(); });
    menu_.showPredictions->setEnabled(true);
}

void MainWindow::ShowPredictions() { predictions_->OpenOrRaise(); }

}  // namespace kicktab
