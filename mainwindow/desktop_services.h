// The desktop's services that the main window's file and info commands use:
// opening an address or a folder, and the open and save dialogs. The window gets
// the real ones; tests pass recording ones with prepared answers.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

#include "mainwindow/season_dialog.h"

class QWidget;

namespace kicktab {

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;
    // Hands the URL to the desktop (browser, file manager). No shell command
    // line is built from it.
    virtual void OpenUrl(const QUrl& url) = 0;
    // The chosen file's full path, or an empty text when cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                                 const QString& filter) = 0;
    // The file to write, as the save dialog names it, or an empty text when
    // cancelled. selectedFilter: in the filter chosen (first one by default),
    // out the one the user picked.
    virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& path,
                                 const QString& filter, QString* selectedFilter) = 0;
    // Asks whether the existing file at path may be replaced (the save
    // dialog asked about another name: the one typed, before an extension
    // was added); true when the user agrees.
    virtual bool ConfirmReplace(QWidget* parent, const QString& title, const QString& path) = 0;
    // The season dialog, started at choice; false when cancelled, else the
    // choice made. addressOf: the address a choice fetches, shown as it changes.
    virtual bool ChooseSeason(QWidget* parent, SeasonChoice& choice,
                              const std::function<QString(SeasonChoice)>& addressOf) = 0;
};

class QtDesktopServices : public DesktopServices {
  public:
    void OpenUrl(const QUrl& url) override;
    QString OpenFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& title, const QString& path,
                         const QString& filter, QString* selectedFilter) override;
    bool ConfirmReplace(QWidget* parent, const QString& title, const QString& path) override;
    bool ChooseSeason(QWidget* parent, SeasonChoice& choice,
                      const std::function<QString(SeasonChoice)>& addressOf) override;
};

}  // namespace kicktab
