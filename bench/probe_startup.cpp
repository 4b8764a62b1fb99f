// Start-up probe: from the start of main to the first paint of grid <1>
// showing the standings of a 22-club season. Prints milliseconds.
// Usage: kicktab-probe-startup [runs-in-this-process, default 1]
// Runs on the offscreen platform unless a platform is set.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "mainwindow/main_window.h"
#include "tools/season_gen.h"
#include "ui/string_grid.h"

namespace {

// Lets the first paint of the grid's viewport run, then notes the time.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(const kicktab::StringGrid* grid) : grid_(grid) {}
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || painted) return false;
        if (grid_->model() == nullptr || grid_->model()->Cell(0, 1).empty()) return false;
        watched->removeEventFilter(this);
        const bool handled = watched->event(event);
        painted = true;
        QCoreApplication::exit(0);
        return handled;
    }

  private:
    const kicktab::StringGrid* grid_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    // The program folder is prepared before the clock matters: a season file
    // and the settings that name it, as a user's folder would hold them.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("kicktab-probe-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    kicktab::gen::SeasonGenOptions options;
    options.Clubs = 22;
    WriteFile(folder / "2026KT.KTG", kicktab::gen::GenerateSeasonText(options));
    WriteFile(folder / "Kicktab.ini", "FILE=2026KT.KTG\r\nSW=10\r\n");
    const qint64 prepared = clock.elapsed();

    QApplication app(argc, argv);
    const qint64 appReady = clock.elapsed() - prepared;
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer windowClock;
        windowClock.start();
        kicktab::MainWindow form(folder);
        const qint64 built = windowClock.elapsed();
        FirstPaint probe(form.Controls().Grid(1));
        form.Controls().Grid(1)->viewport()->installEventFilter(&probe);
        form.show();
        if (!probe.painted) app.exec();
        const qint64 total = run == 0 ? clock.elapsed() - prepared : windowClock.elapsed();
        std::printf(
            "%s: %lld ms to the first painted standings (%s; application %lld ms, "
            "window built %lld ms)\n",
            run == 0 ? "start" : "window", static_cast<long long>(total),
            probe.painted ? "painted" : "NOT painted",
            static_cast<long long>(run == 0 ? appReady : 0), static_cast<long long>(built));
        form.close();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
