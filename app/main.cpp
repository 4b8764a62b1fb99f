// Kicktab: the application, the program's folder and the windows.
#include <QApplication>
#include <QMessageBox>
#include <exception>

#include "app/command_line.h"
#include "app/first_paint_exit.h"
#include "data/program_folder.h"
#include "kicktab_version.h"
#include "mainwindow/main_window.h"

namespace {

// An exception that leaves a handler is shown, and the program goes on.
class KicktabApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            QMessageBox::critical(nullptr, QStringLiteral("Kicktab"),
                                  QString::fromUtf8(error.what()));
        } catch (...) {
            QMessageBox::critical(nullptr, QStringLiteral("Kicktab"),
                                  QStringLiteral("例外が発生しました"));
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("kicktab"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kicktab::kVersion));
    if (const auto status = kicktab::AnswerInfoOptions(argc, argv)) return *status;

    KicktabApplication app(argc, argv);
    const kicktab::StartOptions options = kicktab::ReadStartOptions(app);
    kicktab::FirstPaintExit firstPaint;
    if (options.QuitAfterFirstPaint) app.installEventFilter(&firstPaint);

    const kicktab::ResolvedFolder& folder = kicktab::ProgramFolder();
    kicktab::MainWindow mainWindow(folder.Path);
    if (folder.Created) mainWindow.SayFolderCreated();
    // The prediction window is created hidden by the main window, which owns it.
    mainWindow.show();
    // A message box of the start-up may have been the first window painted.
    if (firstPaint.Seen()) return 0;
    return app.exec();
}
