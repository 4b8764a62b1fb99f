// Copy, capture and info: all cells of the active grid to the clipboard,
// the window as a JPEG file or a clipboard picture, the program's folder and
// its version.
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLabel>

#include "data/cp932.h"
#include "mainwindow/desktop_services.h"
#include "mainwindow/main_window.h"
#include "session/copy_capture.h"
#include "session/result_files.h"
#include "texts/texts.h"

namespace kicktab {

namespace {

constexpr int kJpegQuality = 90;

// Shows the division label and the product name for the length of one
// capture, and puts the combo boxes back on every way out.
class CaptureDress {
  public:
    explicit CaptureDress(const MainControls& c) : c_(c) {
        c_.boxesInCapture->setText(c_.divisionBox->currentText());
        c_.boxesInCapture->adjustSize();
        c_.boxesInCapture->move(c_.divisionBox->pos());
        c_.boxesInCapture->raise();
        c_.boxesInCapture->show();
        c_.divisionBox->hide();
        c_.layoutBox->hide();
        c_.productName->move(
            c_.messageLine->x() + c_.messageLine->width() - c_.productName->width() - 10,
            c_.messageLine->y());
        c_.productName->raise();
        c_.productName->show();
    }
    ~CaptureDress() {
        c_.boxesInCapture->hide();
        c_.productName->hide();
        c_.layoutBox->show();
        c_.divisionBox->show();
    }
    CaptureDress(const CaptureDress&) = delete;
    CaptureDress& operator=(const CaptureDress&) = delete;

  private:
    const MainControls& c_;
};

// The JPEG bytes of a picture, or an empty array with the encoder's error.
QByteArray EncodeJpeg(const QImage& picture, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(picture)) {
        *error = writer.errorString();
        return {};
    }
    return bytes;
}

}  // namespace

void MainWindow::ConnectCopyCaptureHandlers() {
    connect(menu_.copyAllCells, &QAction::triggered, this, &MainWindow::CopyAllCells);
    connect(menu_.captureToFile, &QAction::triggered, this, &MainWindow::CaptureToFile);
    connect(menu_.captureToClipboard, &QAction::triggered, this, &MainWindow::CaptureToClipboard);
    connect(menu_.openProgramFolder, &QAction::triggered, this, &MainWindow::OpenProgramFolder);
    connect(menu_.showProgramPath, &QAction::triggered, this, &MainWindow::ShowProgramPath);
    for (QAction* item : {menu_.copyAllCells, menu_.captureToFile, menu_.captureToClipboard,
                          menu_.openProgramFolder, menu_.showProgramPath})
        item->setEnabled(true);
}

void MainWindow::CopyAllCells() {
    // The copy holds what a code page 932 program would put there: a
    // character it cannot hold is the substitute in the copy as well.
    const std::u16string text = Cp932ToUtf16(kicktab::CopyAllCells(state_));
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void MainWindow::CaptureToFile() { CaptureWindow(1); }

void MainWindow::CaptureToClipboard() { CaptureWindow(2); }

void MainWindow::CaptureWindow(int kind) {
    QImage picture;
    {
        const CaptureDress dress(c_);
        // The window's outer size; the client area is painted at the top left.
        picture = QImage(frameGeometry().size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        centralWidget()->render(&picture, QPoint(0, 0));
    }
    if (kind == 1) {
        const std::tm now = LocalNow();
        // The message line names the file before it is written.
        state_.MessageLine.Text = CaptureMessage(now);
        ShowState();
        QString error;
        const QByteArray jpeg = EncodeJpeg(picture, &error);
        const std::filesystem::path path = CapturePath(folder_, CaptureStamp(now));
        if (jpeg.isEmpty()) {
            if (state_.Messages) state_.Messages->ShowMessage(error.toStdString(), path.string());
            return;
        }
        SaveCapture(state_, path, std::string_view(jpeg.constData(), jpeg.size()));
    } else if (kind == 2) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(picture);
        state_.MessageLine.Text = Text(TextId::CaptureCopied);
        ShowState();
    }
}

void MainWindow::OpenProgramFolder() {
    desktop_->OpenUrl(QUrl::fromLocalFile(QString::fromStdU16String(folder_.u16string())));
}

void MainWindow::ShowProgramPath() {
    const std::string text = Format<TextId::ProgramPathMessage>(
        QCoreApplication::applicationFilePath().toStdString(), KICKTAB_PRODUCT_VERSION);
    if (state_.Messages) state_.Messages->ShowMessage(text, Text(TextId::InfoCaption));
}

}  // namespace kicktab
