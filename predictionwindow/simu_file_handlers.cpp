// Prediction window: saving and loading prediction files, the table as
// text and the window as a picture on the clipboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QPixmap>
#include <QPushButton>

#include "prediction/copy_text.h"
#include "prediction/prediction_load.h"
#include "predictionwindow/prediction_window.h"
#include "session/simu_words.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

// Turns the path's narrow string into a QString with QFile::decodeName, the reverse of the
// QFile::encodeName used when a chosen file comes back.
QString FolderText(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

// The selected filter is copied because QFileDialog writes the user's pick back through the
// pointer; only the chosen path is returned, and it is empty when the dialog is cancelled.
QString AskWithDialog(QWidget* parent, const OpenFileRequest& request) {
    QString selected = request.SelectedFilter;
    return QFileDialog::getOpenFileName(parent, request.Title, request.Folder, request.Filter,
                                        &selected);
}

}  // namespace

void PredictionWindow::ConnectFileHandlers() {
    connect(menu_.savePredictions, &QAction::triggered, this, [this] { SavePredictions(); });
    connect(menu_.openLastPredictions, &QAction::triggered, this,
            [this] { OpenLastPredictions(); });
    connect(menu_.copyCells, &QAction::triggered, this, [this] { CopyCells(); });
    connect(menu_.copyPicture, &QAction::triggered, this, [this] { CopyPicture(); });
    connect(c_.confirmButton, &QPushButton::clicked, this, [this] { ConfirmSaveName(); });
}

// TakeCurrentCell runs before anything reads the grid, as in the open and copy handlers.
void PredictionWindow::SavePredictions() {
    TakeCurrentCell();
    c_.saveNamePanel->move(c_.grid->pos());
    // The namespace qualifier is needed: unqualified, the name would find this member function
    // instead of the free one.
    const SaveOutcome saved =
        kicktab::SavePredictions(simu_, main_.Data, folder_, services_.Clock());
    // Both parts of the outcome go to the same message sink, the left-out entries first.
    Report(Messages(), saved.LeftOut);
    Report(Messages(), saved.Written);
    ShowState();
}

void PredictionWindow::ConfirmSaveName() {
    ConfirmSavedName(simu_);
    ShowState();
}

// When services_.OpenFile is set it replaces the file dialog, and it gets the same request.
void PredictionWindow::OpenLastPredictions() {
    TakeCurrentCell();
    OpenFileRequest request;
    request.Folder = FolderText(folder_);
    request.Title = QtText(TextId::SimuOpenTitle);
    request.Filter = QtFileFilter(QtText(TextId::SimuOpenFilter));
    // Takes the first entry of a ";;"-separated filter list, e.g. "A (*.a);;All (*)" gives "A
    // (*.a)".
    request.SelectedFilter = request.Filter.section(QStringLiteral(";;"), 0, 0);
    const QString chosen =
        services_.OpenFile ? services_.OpenFile(request) : AskWithDialog(this, request);
    // An empty answer means nothing was chosen: nothing is loaded and the state is not shown
    // again.
    if (chosen.isEmpty()) return;
    const std::filesystem::path path(QFile::encodeName(chosen).toStdString());
    Report(Messages(), LoadPredictionFile(simu_.Grid, main_.Data, path));
    ShowState();
}

void PredictionWindow::CopyCells() {
    TakeCurrentCell();
    // The selection's corners go to SimuSelection in the same order: left, top, right, bottom.
    const GridSelection sel = c_.grid->selection();
    // The table as the user reads it: clubs by their shown names.
    const std::string text = SimuCopyText(ShownSimuGrid(simu_.Grid),
                                          SimuSelection{sel.Left, sel.Top, sel.Right, sel.Bottom});
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromUtf8(text));
}

void PredictionWindow::CopyPicture() {
    // The client area: the menu bar and the frame are not part of the picture.
    const QPixmap picture = c_.client->grab();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setPixmap(picture);
    // Setting Info before ShowState lets the refreshed window show that the picture was copied.
    simu_.Info = SimuInfo::PictureCopied;
    ShowState();
}

}  // namespace kicktab
