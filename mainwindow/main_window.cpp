/*
 * Builds and tears down the main window. The constructor fills each missing desktop service with a
 * Qt service that the window owns, copies the services into the state, and builds the controls and
 * menus. It then binds both grids to the panes of the state for their data, tool tips and
 * painting, sets up the progress line and the analysis runner, and calls each Connect... group.
 * The destructor stops everything that reads the state before the state is destroyed, and
 * ApplyGridFont gives both grids the font size the state holds.
 */
#include "mainwindow/main_window.h"

#include <QMenuBar>

#include "mainwindow/analysis_runner.h"
#include "mainwindow/desktop_services.h"
#include "mainwindow/progress_line.h"
#include "mainwindow/results_fetch.h"
#include "predictionwindow/prediction_window.h"
#include "session/shown_analysis.h"
#include "ui/captions.h"
#include "ui/fonts.h"
#include "ui/program_icon.h"
#include "ui/qt_message_sink.h"
#include "ui/qt_text.h"
#include "ui/qt_text_measure.h"
#include "ui/string_grid.h"
#include "views/cell_renderer.h"

namespace kicktab {

namespace {

// The client area at construction; the menu bar's height is added when resizing, so the area under
// the bar keeps this size.
constexpr int kClientWidth = 907;
constexpr int kClientHeight = 749;

}  // namespace

MainWindow::MainWindow(std::filesystem::path programFolder, FormServices services, QWidget* parent)
    : QMainWindow(parent), folder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("Form1"));
    SetCaption(this, TextId::MainWindowTitle);
    setWindowIcon(ProgramIcon());
    setFont(DesignedFont("Tahoma", 11));
    PaintBackground(this, clBtnFace);

    // The assignment in parentheses keeps the new service in its own* member and passes its raw
    // pointer on; a service passed in is used as given and is not owned.
    if (!services.Messages)
        services.Messages = (ownMessages_ = std::make_unique<QtMessageSink>(this)).get();
    if (!services.Busy) services.Busy = (ownBusy_ = std::make_unique<QtBusyCursor>()).get();
    if (!services.Measure)
        services.Measure =
            (ownMeasure_ = std::make_unique<QtTextMeasure>(DesignedFont("ＭＳ 明朝", 12, true)))
                .get();
    if (!services.Desktop)
        services.Desktop = (ownDesktop_ = std::make_unique<QtDesktopServices>()).get();
    desktop_ = services.Desktop;
    state_.Messages = services.Messages;
    state_.Busy = services.Busy;
    state_.Measure = services.Measure;

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(central);
    c_ = BuildControls(central);
    menu_ = BuildMenus(menuBar(), this);

    for (int n = 1; n <= 2; ++n) {
        StringGrid* grid = c_.Grid(n);
        grid->setModel(&state_.Pane(n).Grid);
        grid->setContextMenu(menu_.gridPopup);
        grid->setCellToolTip([this, n](int, int row) {
            const GridPane& pane = state_.Pane(n);
            // A tip shows only on a data row that is the pane's BaseRow and has tip text, so a
            // BaseRow of 0 never shows one.
            if (row < 1 || row != pane.BaseRow || pane.BaseRowTip.empty()) return QString();
            return QString::fromStdString(pane.BaseRowTip);
        });
        grid->setDrawCell(
            [this, n](Canvas& canvas, int col, int row, const CellRect& rect, CellState cell) {
                DrawGridCell(state_.Pane(n), state_.CellUnit, canvas, col, row, rect, cell);
            });
    }

    progress_ = new ProgressLine(c_.analysisProgress, c_.analysisCancel, this);
    analysis_ = new AnalysisRunner(
        *progress_,
        [this](SeasonAnalysis analysis) {
            TakeAnalysis(state_, std::move(analysis));
            ShowState();
        },
        [this] {
            state_.MessageLine.Text = Text(TextId::AnalysisCancelled);
            ShowState();
        },
        this);

    // These calls run only after the controls and menus exist, since the groups connect to members
    // of c_ and menu_, and some of them enable items that BuildMenus left disabled.
    ConnectLifecycleHandlers();
    ConnectViewHandlers();
    ConnectLayoutHandlers();
    ConnectInteractionHandlers();
    ConnectFileHandlers();
    ConnectFetchHandlers();
    ConnectStartGuide();
    ConnectCopyCaptureHandlers();
    ConnectPredictionHandlers();
    ConnectPictureHandlers();
    ConnectLanguageHandlers();

    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() {
    // The grids paint from the state, the analysis reads a copy of it and
    // a download ends in it: stop them all before it goes.
    delete analysis_;
    // analysis_ is a child, but Qt deletes children only in QObject's destructor, which runs after
    // state_ is gone; deleting it here ends it first.
    analysis_ = nullptr;
    fetch_.reset();
    predictions_.reset();
    // The grids are children too and would outlive state_; a null model keeps them from reading
    // its panes.
    for (int n = 1; n <= 2; ++n) c_.Grid(n)->setModel(nullptr);
}

void MainWindow::ApplyGridFont() {
    for (int n = 1; n <= 2; ++n) {
        // Both grids start from grid 1's font, so they share its family; the size falls back to 9
        // when the state holds 0 or less.
        QFont font = c_.Grid(1)->gridFont();
        font.setPointSize(state_.GridFontSize > 0 ? state_.GridFontSize : 9);
        c_.Grid(n)->setGridFont(font);
    }
}

}  // namespace kicktab
