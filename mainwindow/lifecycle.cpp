// Start-up and shut-down of the main window.
#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QShowEvent>
#include <QSignalBlocker>

#include "mainwindow/main_window.h"
#include "session/startup.h"

namespace kicktab {

void MainWindow::ConnectLifecycleHandlers() {
    connect(menu_.quit, &QAction::triggered, this, &MainWindow::Quit);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The start-up runs once, when the window is first shown.
    if (shown_) return;
    shown_ = true;
    StartUp();
}

void MainWindow::StartUp() {
    ArrangeHeaderStrips(c_);
    c_.pastePanel->hide();
    const std::optional<std::string> startFile = AdoptStartFile();
    const bool fileRead = kicktab::StartUp(state_, folder_, startFile ? &*startFile : nullptr);
    // The start-up chose the language: the captions built before it follow.
    ShowLanguage();
    // After the start-up, whose views write the message line themselves.
    if (folderCreated_) ShowCreatedFolder(state_, folder_);
    SayStartFileCopied();
    ApplyGridFont();
    ArrangePanels(state_.LayoutIndex);
    // The top bar's colour tells the user that a result file was read.
    if (fileRead) topBarColour_ = FileReadBarColour;
    guideWanted_ = state_.Data.GameL.empty();
    {
        const QSignalBlocker quiet(menu_.fetchOnStart);
        menu_.fetchOnStart->setChecked(state_.FetchOnStart);
    }
    ShowState();
    // A page named on the command line is the fetch of this start.
    if (!startAddress_.isEmpty())
        ReadResultsPage(startAddress_);
    else if (state_.FetchOnStart)
        FetchResults();
}

bool MainWindow::ImportAndShow(TextSource source) {
    const bool found = kicktab::ImportAndShow(state_, folder_, source);
    ShowState();
    return found;
}

void MainWindow::Quit() { close(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // Settings are written however the window is closed; a failure has been
    // shown and the window closes all the same.
    WriteSettingsAtClose(state_, folder_);
    event->accept();
}

}  // namespace kicktab
