// Kicktab: the application, the program's folder and the windows.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/command_line.h"
#include "app/desktop_session.h"
#include "app/first_paint_exit.h"
#include "data/program_folder.h"
#include "kicktab_version.h"
#include "mainwindow/main_window.h"
#include "texts/status_text.h"
#include "ui/program_icon.h"
#include "ui/qt_text.h"
#include "views/shown_names.h"

namespace {

// An exception that leaves a handler is shown, and the program goes on.
class KicktabApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::critical(nullptr, kicktab::QtText(kicktab::TextId::ExceptionCaption),
                                  QString::fromUtf8(error.what()));
        } catch (...) {
            QMessageBox::critical(nullptr, kicktab::QtText(kicktab::TextId::ExceptionCaption),
                                  kicktab::QtText(kicktab::TextId::UnknownException));
        }
        return false;
    }
};

QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The clubs' English names, read once; a line left out is told on the
// terminal, where the user who edited the file started the program.
void InstallClubNames() {
    for (const kicktab::Status& problem : kicktab::InstallEnglishClubNamesOfThisRun())
        std::fprintf(stderr, "kicktab: %s\n", kicktab::StatusMessage(problem).Text.c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("kicktab"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kicktab::kVersion));
    // The desktop finds the menu entry, its icon and its name by this id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kicktab::kDesktopId));

    // Everything that ends here does so before a display is needed.
    const kicktab::CommandLine command =
        kicktab::ParseCommandLine(Arguments(argc, argv), QDir::currentPath().toStdU16String());
    if (const int status = kicktab::AnswerCommandLine(command, argc, argv); status >= 0)
        return status;
    const kicktab::StartOptions& options = command.Options;

    std::optional<kicktab::DesktopSessionGuard> session(std::in_place);
    KicktabApplication app(argc, argv);
    session.reset();
    QGuiApplication::setWindowIcon(kicktab::ProgramIcon());
    kicktab::FirstPaintExit firstPaint;
    if (options.QuitAfterFirstPaint) app.installEventFilter(&firstPaint);

    InstallClubNames();
    const kicktab::ResolvedFolder& folder = kicktab::ProgramFolder();
    kicktab::MainWindow mainWindow(folder.Path);
    if (folder.Created) mainWindow.SayFolderCreated();
    if (!options.File.empty()) mainWindow.OpenAtStart(options.File);
    if (!options.Address.isEmpty()) mainWindow.ReadPageAtStart(options.Address);
    // The prediction window is created hidden by the main window, which owns it.
    mainWindow.show();
    // A message box of the start-up may have been the first window painted.
    if (firstPaint.Seen()) return 0;
    return app.exec();
}
