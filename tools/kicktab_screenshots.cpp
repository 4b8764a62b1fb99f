// Pictures of the windows for the documentation: builds the real main
// window on a program folder (the demo season), shows every view in one
// grid, the two-grid layouts, and the prediction window with a few
// predictions before and after they are pushed and with the rest filled by
// the most likely scores, and saves each as a PNG;
// besides them, view 90 saved whole as a picture file (GridPicture), as a
// user's saved picture looks. The analysis views (110, 111) are computed on
// the spot with 100000 runs from seed 1, so their pictures stay the same.
// Then the first start on an empty folder (the guide) and the season
// dialog of 「シーズンを選んで取得…」. Message boxes go to the standard error instead of blocking.
// With --lang en the same pictures are taken in English, with the clubs'
// English names.
// Usage: kicktab-screenshots [--lang en] PROGRAM_FOLDER OUTPUT_FOLDER
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/settings.h"
#include "mainwindow/main_window.h"
#include "mainwindow/season_dialog.h"
#include "predictionwindow/prediction_window.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "session/web_results.h"
#include "texts/language.h"
#include "texts/status_text.h"
#include "ui/picture_export.h"
#include "ui/string_grid.h"
#include "views/cell_renderer.h"
#include "views/shown_names.h"
#include "views/view_def.h"

namespace {

class PrintedMessages : public kicktab::MessageSink {
  public:
    void ShowMessage(std::string_view text, std::string_view caption) override {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
    }
};

// Few colours on screen: a palette picture keeps the files small.
bool SaveScreenshot(QWidget& window, const QString& folder, const QString& name) {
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

// A letter typed on the prediction table's current cell, as the keyboard would.
void TypeLetter(kicktab::StringGrid& grid, char letter) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::NoModifier,
                    QString(QChar(letter)));
    QApplication::sendEvent(&grid, &press);
}

// The grid of pane 1 as the picture file a user saves: every row and
// column, drawn as the window draws its cells, in the grid's font.
bool SaveGridPicture(kicktab::MainWindow& form, const QString& folder, const QString& name) {
    const kicktab::MainState& state = form.State();
    const kicktab::GridPane& pane = state.Pane(1);
    const std::string bytes = kicktab::GridPicture(
        pane.Grid,
        [&](kicktab::Canvas& canvas, int col, int row, const kicktab::CellRect& rect,
            kicktab::CellState cell) {
            kicktab::DrawGridCell(pane, state.CellUnit, canvas, col, row, rect, cell);
        },
        form.Controls().Grid(1)->gridFont(), kicktab::PictureFormat::Png);
    const QString path = QDir(folder).filePath(name);
    if (bytes.empty()) {
        std::fprintf(stderr, "cannot draw %s\n", qPrintable(path));
        return false;
    }
    const kicktab::Status saved = kicktab::SavePicture(path.toStdString(), bytes);
    if (!saved.Ok()) {
        std::fprintf(stderr, "%s\n", kicktab::StatusMessage(saved).Text.c_str());
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The outlook's runs and seed for the pictures: the program's default runs,
// and a fixed seed so that a new picture differs only where the code does.
constexpr int32_t kPictureRuns = kicktab::kDefaultSimulationRuns;
constexpr uint64_t kPictureSeed = 1;

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool english =
        argc == 5 && std::string(argv[1]) == "--lang" && std::string(argv[2]) == "en";
    if (argc != 3 && !english) {
        std::fprintf(stderr, "usage: %s [--lang en] PROGRAM_FOLDER OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    if (english) {
        // Before the window is built, so that its menus are English too.
        kicktab::SetLanguage(kicktab::Language::English);
        for (const kicktab::Status& problem : kicktab::InstallEnglishClubNamesOfThisRun())
            std::fprintf(stderr, "%s\n", kicktab::StatusMessage(problem).Text.c_str());
        argv += 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(output);

    PrintedMessages messages;
    kicktab::MainWindow form(std::filesystem::path(argv[1]), kicktab::FormServices{&messages});
    form.resize(1000, 760);
    form.show();
    QApplication::processEvents();

    const kicktab::MainMenu& menu = form.Menu();
    form.State().SimulationRuns = kPictureRuns;
    form.State().SimulationSeed = kPictureSeed;
    bool ok = true;
    auto shoot = [&](int view, const QString& name) {
        menu.views.at(kicktab::ViewId{view})->trigger();
        // The window would compute the analysis on a worker thread and show
        // it when done; here it is done before the grab.
        if (kicktab::FindView(kicktab::ViewId{view})->Analysis != kicktab::AnalysisNeed::None) {
            kicktab::CompleteAnalysis(form.State());
            form.ShowState();
        }
        ok = SaveScreenshot(form, output, name) && ok;
    };
    // Every view of the table, so that a new view gets its picture.
    for (const kicktab::ViewDef& def : kicktab::AllViews()) {
        const int view = kicktab::ViewNumber(def.Id);
        shoot(view, QStringLiteral("view%1.png").arg(view));
        if (view == 90)
            ok = SaveGridPicture(form, output, QStringLiteral("view90-saved.png")) && ok;
    }

    // Two grids side by side (the standings beside the matchday's games),
    // then stacked (rank history over the streak colours).
    menu.views.at(kicktab::ViewId{10})->trigger();
    form.ChooseLayout(1);
    shoot(30, QStringLiteral("two-grids-view10-view30.png"));
    form.ChooseLayout(2);
    form.GridClicked(1);
    menu.views.at(kicktab::ViewId{11})->trigger();
    form.GridClicked(2);
    shoot(60, QStringLiteral("stacked-view11-view60.png"));
    form.ChooseLayout(0);
    menu.views.at(kicktab::ViewId{10})->trigger();

    // The prediction window: the base team wins its games, two more are
    // predicted by letters; then the push, seen in the standings.
    form.ShowPredictions();
    kicktab::PredictionWindow& simu = *form.Predictions();
    // As tall as designed; wider when the window widened its columns to
    // longer (English) names.
    simu.resize(std::max(620, simu.width()), 640);
    QApplication::processEvents();
    simu.Menu().baseTeamWins->trigger();
    kicktab::StringGrid& table = *simu.Controls().grid;
    for (const auto& [row, letter] : {std::pair{2, 'D'}, std::pair{3, 'A'}}) {
        table.setCurrentCell(5, row);
        TypeLetter(table, letter);
    }
    ok = SaveScreenshot(simu, output, QStringLiteral("predictions.png")) && ok;
    simu.Controls().pushButton->click();
    ok = SaveScreenshot(form, output, QStringLiteral("view10-predicted.png")) && ok;
    // Every other open game at its most likely score, marked as filled.
    simu.Controls().fillButton->click();
    table.setCurrentCell(5, 1);
    ok = SaveScreenshot(simu, output, QStringLiteral("predictions-filled.png")) && ok;

    // The settings the window would write at close are not wanted here.
    simu.hide();
    form.hide();

    // The first start of a new user: an empty folder, no settings, no season.
    QTemporaryDir fresh;
    kicktab::MainWindow first(std::filesystem::path(fresh.path().toStdString()),
                              kicktab::FormServices{&messages});
    first.resize(1000, 760);
    // Without settings the window takes the locale's language: a new user's
    // English locale.
    if (english) qputenv("LC_ALL", "en_US.UTF-8");
    first.SayFolderCreated();
    first.show();
    ok = SaveScreenshot(first, output, QStringLiteral("first-start.png")) && ok;

    // The season dialog over it, at J1 2025, with the address it fetches.
    kicktab::SeasonDialog dialog({2025, 0}, [&first](kicktab::SeasonChoice c) {
        return QString::fromStdString(
            kicktab::SeasonResultsAddress(first.State(), c.Year, c.DivisionIndex));
    });
    dialog.show();
    ok = SaveScreenshot(dialog, output, QStringLiteral("season-dialog.png")) && ok;
    dialog.hide();
    first.hide();
    return ok ? 0 : 1;
}
