// Pictures of the main window for the documentation: builds the real window
// on a program folder (the demo season), chooses views and saves each as a
// PNG. Message boxes go to the standard error instead of blocking.
// Usage: kicktab-screenshots PROGRAM_FOLDER OUTPUT_FOLDER
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <string>

#include "mainwindow/main_window.h"
#include "ui/string_grid.h"

namespace {

class PrintedMessages : public kicktab::MessageSink {
  public:
    void ShowMessage(std::string_view text, std::string_view caption) override {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
    }
};

// Few colours on screen: a palette picture keeps the files small.
bool SavePicture(QWidget& window, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QImage picture = window.grab().toImage().convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = QDir(folder).filePath(name);
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    PrintedMessages messages;
    kicktab::TForm1 form(std::filesystem::path(argv[1]), kicktab::FormServices{&messages});
    form.show();
    QApplication::processEvents();

    const kicktab::MainMenu& menu = form.Menu();
    bool ok = true;
    auto shoot = [&](int view, const QString& name) {
        menu.Views.at(view)->trigger();
        ok = SavePicture(form, output, name) && ok;
    };
    shoot(10, QStringLiteral("view10.png"));
    // The third club of the standings becomes the base team of view 40.
    form.Controls().StringGrid1->setCurrentCell(3, 3);
    form.StringGrid1DblClick(1);
    shoot(11, QStringLiteral("view11.png"));
    shoot(20, QStringLiteral("view20.png"));
    shoot(30, QStringLiteral("view30.png"));
    shoot(40, QStringLiteral("view40.png"));
    shoot(41, QStringLiteral("view41.png"));
    shoot(60, QStringLiteral("view60.png"));

    // Two grids side by side: the standings beside the matchday's games.
    menu.Views.at(10)->trigger();
    form.ComboBox1Click(1);
    shoot(30, QStringLiteral("two-grids-view10-view30.png"));

    // The settings the window would write at close are not wanted here.
    form.hide();
    return ok ? 0 : 1;
}
