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
#include "predictionwindow/simu_form.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

QString FolderText(const std::filesystem::path& folder) {
    return QFile::decodeName(QByteArray::fromStdString(folder.string()));
}

QString AskWithDialog(QWidget* parent, const OpenFileRequest& request) {
    QString selected = request.SelectedFilter;
    return QFileDialog::getOpenFileName(parent, request.Title, request.Folder, request.Filter,
                                        &selected);
}

}  // namespace

void TSimuF::ConnectFileHandlers() {
    connect(menu_.N6, &QAction::triggered, this, [this] { N6Click(); });
    connect(menu_.N3, &QAction::triggered, this, [this] { N3Click(); });
    connect(menu_.extCopy1, &QAction::triggered, this, [this] { extCopy1Click(); });
    connect(menu_.Copy1, &QAction::triggered, this, [this] { Copy1Click(); });
    connect(c_.Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void TSimuF::N6Click() {
    TakeCurrentCell();
    c_.Panel2->move(c_.StringGrid1->pos());
    SavePredictions(simu_, main_.Data, folder_, services_.Clock(), Messages());
    ShowState();
}

void TSimuF::Button3Click() {
    ConfirmSavedName(simu_);
    ShowState();
}

void TSimuF::N3Click() {
    TakeCurrentCell();
    OpenFileRequest request;
    request.Folder = FolderText(folder_);
    request.Title = QString::fromUtf8(kPredictionDialogTitle);
    request.Filter = QtFileFilter(QString::fromUtf8(kPredictionDialogFilter));
    request.SelectedFilter = request.Filter.section(QStringLiteral(";;"), 0, 0);
    const QString chosen =
        services_.OpenFile ? services_.OpenFile(request) : AskWithDialog(this, request);
    if (chosen.isEmpty()) return;
    const std::filesystem::path path(QFile::encodeName(chosen).toStdString());
    LoadPredictionFile(simu_.Grid, main_.Data, path, Messages());
    ShowState();
}

void TSimuF::extCopy1Click() {
    TakeCurrentCell();
    const GridSelection sel = c_.StringGrid1->selection();
    const std::string text =
        SimuCopyText(simu_.Grid, SimuSelection{sel.Left, sel.Top, sel.Right, sel.Bottom});
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromUtf8(text));
}

void TSimuF::Copy1Click() {
    // The client area: the menu bar and the frame are not part of the picture.
    const QPixmap picture = c_.Client->grab();
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setPixmap(picture);
    simu_.Label1 = "画面画像をクリップボードにCOPYしました";
    ShowState();
}

}  // namespace kicktab
