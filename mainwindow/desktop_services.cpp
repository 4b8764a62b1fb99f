/*
 * Connects the desktop service calls to Qt: the browser, the file dialogs, a Yes/No message box
 * and the season dialog. Each dialog call is modal and returns only when the user closes it.
 */
#include "mainwindow/desktop_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/qt_text.h"

namespace kicktab {

void QtDesktopServices::OpenUrl(const QUrl& url) {
    // The desktop's failure to open is not reported: the user sees no browser.
    QDesktopServices::openUrl(url);
}

QString QtDesktopServices::OpenFileName(QWidget* parent, const QString& title,
                                        const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtDesktopServices::SaveFileName(QWidget* parent, const QString& title, const QString& path,
                                        const QString& filter, QString* selectedFilter) {
    return QFileDialog::getSaveFileName(parent, title, path, filter, selectedFilter);
}

// No is the default button, so Enter declines the replace; the path is shown with the platform's
// separators.
bool QtDesktopServices::ConfirmReplace(QWidget* parent, const QString& title, const QString& path) {
    const QString text = QString::fromStdString(
        Format<TextId::PictureReplaceQuestion>(QDir::toNativeSeparators(path).toStdString()));
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool QtDesktopServices::ChooseSeason(QWidget* parent, SeasonChoice& choice,
                                     const std::function<QString(SeasonChoice)>& addressOf) {
    SeasonDialog dialog(choice, addressOf, parent);
    // On cancel, choice is left untouched, so the caller still holds its starting values.
    if (dialog.exec() != QDialog::Accepted) return false;
    choice = dialog.Choice();
    return true;
}

}  // namespace kicktab
