// The first start's guide: while no season has been read, the grid area
// says what to do and offers the three ways to a season: this season from
// the web, a result file, or the sample season shipped with the program.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>

#include "data/adopted_file.h"
#include "mainwindow/main_window.h"
#include "session/result_files.h"
#include "texts/texts.h"

namespace kicktab {

namespace {

constexpr const char* kSampleName = "j1-2025.KTG";

// share/kicktab beside the executable's bin (an installed program, and the
// build folder, which holds a copy), else the system's data folders.
std::filesystem::path InstalledSampleFile() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kicktab/") + kSampleName;
    if (QFileInfo::exists(beside)) return QDir::cleanPath(beside).toStdString();
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                 QStringLiteral("kicktab/") + kSampleName);
    return (found.isEmpty() ? QDir::cleanPath(beside) : found).toStdString();
}

}  // namespace

void MainWindow::ConnectStartGuide() {
    if (sampleFile_.empty()) sampleFile_ = InstalledSampleFile();
    connect(c_.guideFetch, &QPushButton::clicked, this, &MainWindow::FetchResults);
    connect(c_.guideOpen, &QPushButton::clicked, this, &MainWindow::OpenResultFile);
    connect(c_.guideSample, &QPushButton::clicked, this, &MainWindow::TrySample);
}

void MainWindow::ShowStartGuide() {
    // Once a season is read the guide has done its work for this run.
    if (!state_.Data.GameL.empty()) guideWanted_ = false;
    const bool guide = guideWanted_ && c_.pastePanel->isHidden();
    c_.startGuide->setVisible(guide);
    c_.splitter->setVisible(!guide);
}

void MainWindow::TrySample() {
    AdoptedFile adopted;
    if (!AdoptResultFile(folder_, sampleFile_, &adopted).Ok()) {
        state_.MessageLine.Text = Format<TextId::SampleNotFound>(sampleFile_.string());
        ShowState();
        return;
    }
    state_.DivisionIndex = 0;  // the sample is a J1 season
    const bool imported = kicktab::OpenResultFile(state_, folder_, adopted.Name);
    if (imported) {
        topBarColour_ = FileReadBarColour;
        state_.MessageLine.Text = Format<TextId::SampleCopied>((folder_ / adopted.Name).string());
    }
    ShowState();
}

}  // namespace kicktab
