// The prediction window, created hidden with the main window and opened
// from "予想画面表示". It shares the main window's season data and makes the
// main window show its state again after a push.
#include <QAction>

#include "mainwindow/main_window.h"
#include "predictionwindow/simu_form.h"

namespace kicktab {

void TForm1::ConnectPredictionHandlers() {
    SimuServices services;
    services.Messages = state_.Messages;
    simuF_ = std::make_unique<TSimuF>(
        state_, folder_, [this] { ShowState(); }, services, this);
    connect(menu_.N14, &QAction::triggered, this, [this] { N14Click(); });
    menu_.N14->setEnabled(true);
}

void TForm1::N14Click() { simuF_->OpenOrRaise(); }

}  // namespace kicktab
