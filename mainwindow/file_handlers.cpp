// Result files and pasting: the paste panel and the results page, the paste
// itself, opening another result file, the dated copy and the division box.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>

#include "data/cp932.h"
#include "mainwindow/desktop_services.h"
#include "mainwindow/main_window.h"
#include "ui/fonts.h"
#include "ui/string_grid.h"
#include "views/result_files.h"

namespace kicktab {

namespace {

const QString kOpenTitle = QStringLiteral("読込む結果Fileを指定");
const QString kOpenFilter = QStringLiteral("結果File (*.KTG);;TEXT (*.txt);;全てのファイル (*.*)");

QPushButton* AddPanelButton(QFrame* panel, const char* name, const QString& caption, int x) {
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(QString::fromLatin1(name));
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(x, 36, 88, 28);
    return button;
}

// Only a web page is handed to the desktop: an address from the settings
// file must not make it open a local file or start another program.
bool IsWebPage(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

// An address typed as a browser takes it, without a scheme, is a secure web page.
QUrl WebPageUrl(const QString& address) {
    const QString full =
        address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address;
    return QUrl(full, QUrl::StrictMode);
}

}  // namespace

void TForm1::ConnectFileHandlers() {
    auto* label = new QLabel(QStringLiteral("Webサイトを貼り付ける"), c_.WebP);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(8, 8);
    label->adjustSize();
    QPushButton* paste = AddPanelButton(c_.WebP, "Button1", QStringLiteral("貼付け"), 8);
    QPushButton* cancel = AddPanelButton(c_.WebP, "Button2", QStringLiteral("キャンセル"), 104);
    connect(paste, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(cancel, &QPushButton::clicked, this, &TForm1::Button2Click);

    connect(menu_.Web1, &QAction::triggered, this, &TForm1::Web1Click);
    connect(menu_.F2inp, &QAction::triggered, this, &TForm1::F2inpClick);
    connect(menu_.F2out, &QAction::triggered, this, &TForm1::F2outClick);
    connect(c_.ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Click);
    for (QAction* item : {menu_.Web1, menu_.F2inp, menu_.F2out}) item->setEnabled(true);
}

void TForm1::Web1Click() {
    c_.WebP->move(c_.StringGrid1->mapTo(centralWidget(), QPoint(0, 0)));
    c_.WebP->raise();
    c_.WebP->show();
    c_.StringGrid1->hide();

    const QString address = QString::fromStdString(Cp932ToUtf8(state_.WebAddress)).trimmed();
    const QUrl url = WebPageUrl(address);
    if (IsWebPage(url)) {
        desktop_->OpenUrl(url);
        return;
    }
    // The panel stays: the page can still be opened by hand and pasted.
    state_.LabelMess.Text = " Webアドレスを開けません：" + Cp932ToUtf8(state_.WebAddress);
    ShowState();
}

void TForm1::Button1Click() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    const QString text = data->text();
    const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    // The panel stays when the work file could not be written: nothing was
    // imported, and the paste can be tried again.
    if (PasteResultText(state_, folder_, utf16) != PasteOutcome::WorkFileFailed) {
        c_.StringGrid1->show();
        c_.WebP->hide();
    }
    ShowState();
}

void TForm1::Button2Click() {
    c_.StringGrid1->show();
    c_.WebP->hide();
    ReDispClick();
}

void TForm1::F2inpClick() {
    const QString chosen = desktop_->OpenFileName(
        this, kOpenTitle, QString::fromStdU16String(folder_.u16string()), kOpenFilter);
    if (chosen.isEmpty()) return;
    const std::u16string name = QFileInfo(chosen).fileName().toStdU16String();
    OpenResultFile(state_, folder_, Utf16ToCp932(name));
    ShowState();
}

void TForm1::F2outClick() {
    SaveDatedCopy(state_, folder_, DateText(LocalNow()));
    ShowState();
}

void TForm1::ComboBox2Click(int index) {
    ChangeDivision(state_, folder_, index);
    ShowState();
}

}  // namespace kicktab
