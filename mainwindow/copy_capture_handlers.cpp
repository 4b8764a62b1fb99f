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
#include "views/copy_capture.h"
#include "views/result_files.h"

namespace kicktab {

namespace {

constexpr int kJpegQuality = 90;

// Shows the division label and the product name for the length of one
// capture, and puts the combo boxes back on every way out.
class CaptureDress {
  public:
    explicit CaptureDress(const MainControls& c) : c_(c) {
        c_.L123->setText(c_.ComboBox2->currentText());
        c_.L123->adjustSize();
        c_.L123->move(c_.ComboBox2->pos());
        c_.L123->raise();
        c_.L123->show();
        c_.ComboBox2->hide();
        c_.ComboBox1->hide();
        c_.Label3->move(c_.LabelMess->x() + c_.LabelMess->width() - c_.Label3->width() - 10,
                        c_.LabelMess->y());
        c_.Label3->raise();
        c_.Label3->show();
    }
    ~CaptureDress() {
        c_.L123->hide();
        c_.Label3->hide();
        c_.ComboBox1->show();
        c_.ComboBox2->show();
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

void TForm1::ConnectCopyCaptureHandlers() {
    connect(menu_.N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(menu_.HcopyF, &QAction::triggered, this, &TForm1::HcopyFClick);
    connect(menu_.HcopyC, &QAction::triggered, this, &TForm1::HcopyCClick);
    connect(menu_.Path1, &QAction::triggered, this, &TForm1::Path1Click);
    connect(menu_.EXEPath1, &QAction::triggered, this, &TForm1::EXEPath1Click);
    for (QAction* item : {menu_.N9, menu_.HcopyF, menu_.HcopyC, menu_.Path1, menu_.EXEPath1})
        item->setEnabled(true);
}

void TForm1::N9Click() {
    // The copy holds what a code page 932 program would put there: a
    // character it cannot hold is the substitute in the copy as well.
    const std::u16string text = Cp932ToUtf16(CopyAllCells(state_));
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void TForm1::HcopyFClick() { CaptureWindow(1); }

void TForm1::HcopyCClick() { CaptureWindow(2); }

void TForm1::CaptureWindow(int kind) {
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
        state_.LabelMess.Text = CaptureMessage(now);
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
        state_.LabelMess.Text = " 画面キャプチャをクリップボードにコピーしました";
        ShowState();
    }
}

void TForm1::Path1Click() {
    desktop_->OpenUrl(QUrl::fromLocalFile(QString::fromStdU16String(folder_.u16string())));
}

void TForm1::EXEPath1Click() {
    const std::string text = QCoreApplication::applicationFilePath().toStdString() + " \n  Ver " +
                             KICKTAB_PRODUCT_VERSION;
    if (state_.Messages) state_.Messages->ShowMessage(text, "Info");
}

}  // namespace kicktab
