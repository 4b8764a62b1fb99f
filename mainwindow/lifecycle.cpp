// Start-up and shut-down of the main window.
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QShowEvent>

#include "mainwindow/main_window.h"
#include "views/startup.h"

namespace kicktab {

void TForm1::ConnectLifecycleHandlers() {
    connect(menu_.N12, &QAction::triggered, this, &TForm1::N12Click);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The start-up runs once, when the window is first shown.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TForm1::FormShow() {
    ArrangeHeaderStrips(c_);
    c_.WebP->hide();
    const bool fileRead = kicktab::FormShow(state_, folder_);
    // After the start-up, whose views write the message line themselves.
    if (folderCreated_) ShowCreatedFolder(state_, folder_);
    ApplyGridFont();
    ArrangePanels(state_.LayoutIndex);
    // The top bar's colour tells the user that a result file was read.
    if (fileRead) fixPColour_ = FileReadBarColour;
    ShowState();
}

bool TForm1::ImportAndShow(TextSource source) {
    const bool found = kicktab::ImportAndShow(state_, folder_, source);
    ShowState();
    return found;
}

void TForm1::N12Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event) {
    // Settings are written however the window is closed; a failure has been
    // shown and the window closes all the same.
    WriteSettingsAtClose(state_, folder_);
    event->accept();
}

}  // namespace kicktab
