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

#include "mainwindow/desktop_services.h"
#include "mainwindow/main_window.h"
#include "session/result_files.h"
#include "ui/captions.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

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

void MainWindow::ConnectFileHandlers() {
    auto* label = new QLabel(c_.pastePanel);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(8, 8);
    SetCaption(label, TextId::PastePanelLabel);
    QPushButton* paste = AddPanelButton(c_.pastePanel, "PasteButton", QString(), 8);
    SetCaption(paste, TextId::PasteButton);
    QPushButton* cancel = AddPanelButton(c_.pastePanel, "PasteCancelButton", QString(), 104);
    SetCaption(cancel, TextId::CancelButton);
    // The same page read by the program itself, without the browser.
    QPushButton* fetch =
        AddPanelButton(c_.pastePanel, "FetchButton", QtText(TextId::PasteFetchButton), 200);
    SetCaption(fetch, TextId::PasteFetchButton);
    connect(fetch, &QPushButton::clicked, this, &MainWindow::FetchResults);
    connect(paste, &QPushButton::clicked, this, &MainWindow::PasteResults);
    connect(cancel, &QPushButton::clicked, this, &MainWindow::ClosePastePanel);

    connect(menu_.openWebPage, &QAction::triggered, this, &MainWindow::OpenWebPage);
    connect(menu_.openResultFile, &QAction::triggered, this, &MainWindow::OpenResultFile);
    connect(menu_.saveResultFileAs, &QAction::triggered, this, &MainWindow::SaveResultFileAs);
    connect(c_.divisionBox, &QComboBox::activated, this, &MainWindow::ChooseDivision);
    for (QAction* item : {menu_.openWebPage, menu_.openResultFile, menu_.saveResultFileAs})
        item->setEnabled(true);
}

void MainWindow::ShowPastePanel() {
    c_.pastePanel->show();
    ShowStartGuide();  // the panel stands in for the guide as for the grid
    c_.pastePanel->move(c_.Grid(1)->mapTo(centralWidget(), QPoint(0, 0)));
    c_.pastePanel->raise();
    c_.pastePanel->show();
    c_.Grid(1)->hide();
}

void MainWindow::OpenWebPage() {
    ShowPastePanel();
    const QString address = QString::fromStdString(state_.WebAddress).trimmed();
    const QUrl url = WebPageUrl(address);
    if (IsWebPage(url)) {
        desktop_->OpenUrl(url);
        return;
    }
    // The panel stays: the page can still be opened by hand and pasted.
    state_.MessageLine.Text = Format<TextId::WebAddressNotOpened>(state_.WebAddress);
    ShowState();
}

void MainWindow::PasteResults() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return;
    const QString text = data->text();
    const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    // The panel stays when the work file could not be written: nothing was
    // imported, and the paste can be tried again.
    if (PasteResultText(state_, folder_, utf16) != PasteOutcome::WorkFileFailed) {
        c_.Grid(1)->show();
        c_.pastePanel->hide();
    }
    ShowState();
}

void MainWindow::ClosePastePanel() {
    c_.Grid(1)->show();
    c_.pastePanel->hide();
    Redisplay();
}

void MainWindow::OpenResultFile() {
    const QString chosen = desktop_->OpenFileName(this, QtText(TextId::OpenResultTitle),
                                                  QString::fromStdU16String(folder_.u16string()),
                                                  QtText(TextId::OpenResultFilter));
    if (chosen.isEmpty()) return;
    kicktab::OpenResultFile(state_, folder_, QFileInfo(chosen).fileName().toStdString());
    ShowState();
}

void MainWindow::SaveResultFileAs() {
    SaveDatedCopy(state_, folder_, DateText(LocalNow()));
    ShowState();
}

void MainWindow::ChooseDivision(int index) {
    ChangeDivision(state_, folder_, index);
    ShowState();
}

}  // namespace kicktab
