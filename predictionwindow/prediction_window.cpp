/*
 * Builds and runs the prediction window, a non-modal top-level QMainWindow that works on its own
 * SimuState. The constructor fills in default services and builds the controls and menu. It then
 * points the grid at simu_.Grid and wires the handler groups. Handlers copy the grid's current
 * cell into simu_ through TakeCurrentCell, change the state, and call ShowState, which pushes
 * labels, panels and the current cell back to the widgets. Qt events feed the show, activation and
 * grid-resize handlers.
 */
#include "predictionwindow/prediction_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "prediction/simu_odds.h"
#include "session/simu_words.h"
#include "texts/texts.h"
#include "ui/captions.h"
#include "ui/fonts.h"
#include "ui/qt_message_sink.h"
#include "ui/qt_text.h"
#include "ui/string_grid.h"
#include "views/shown_names.h"

namespace kicktab {

// Pairs are taken two at a time: "a|*.a|b|*.b" becomes "a (*.a);;b (*.b)". A trailing name without
// a pattern is dropped.
QString QtFileFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

// The grid gets its model only after BuildSimuControls has created it, and the handlers are
// connected last so they never see a half-built window.
PredictionWindow::PredictionWindow(MainState& mainState, std::filesystem::path programFolder,
                                   std::function<void()> mainShowState, SimuServices services,
                                   QWidget* parent)
    : QMainWindow(parent),
      main_(mainState),
      folder_(std::move(programFolder)),
      mainShowState_(std::move(mainShowState)),
      services_(std::move(services)) {
    setObjectName(QStringLiteral("SimuF"));
    // A window of its own even with a parent, and never modal.
    setWindowFlag(Qt::Window, true);
    setWindowModality(Qt::NonModal);
    setFont(DesignedFont(QStringLiteral("Tahoma"), 11));
    // A null sink in the services is replaced by a QtMessageSink that the window owns;
    // ownMessages_ keeps it alive as long as the window.
    messages_ = services_.Messages;
    if (!messages_) {
        ownMessages_ = std::make_unique<QtMessageSink>(this);
        messages_ = ownMessages_.get();
    }
    if (!services_.Clock) services_.Clock = LocalFileStamp;

    c_ = BuildSimuControls(this);
    menu_ = BuildSimuMenu(this);
    resize(481, 584 + menuBar()->sizeHint().height());
    simu_.Words = SimuTableWords();
    c_.grid->setModel(&simu_.Grid);
    c_.grid->installEventFilter(this);
    ConnectShowHandlers();
    ConnectEntryHandlers();
    ConnectFileHandlers();
}

PredictionWindow::~PredictionWindow() {
    // The grid must not outlive the model it points into.
    c_.grid->setModel(nullptr);
}

void PredictionWindow::OpenOrRaise() {
    // An already visible window is only restored and raised. It does not go through show() again,
    // so showEvent and FillOnShow do not rebuild its table.
    if (isVisible()) {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

void PredictionWindow::ShowState() {
    // Edited fills are dropped before the grid repaints, so no stale fill colour is drawn.
    ForgetEditedFills(simu_);
    setWindowTitle(simu_.Filled ? QString::fromStdString(
                                      Format<TextId::SimuCaption>(simu_.Division, simu_.Season))
                                : QString());
    c_.infoLine->setText(QtText(simu_.Info == SimuInfo::PictureCopied ? TextId::SimuPictureCopied
                                                                      : TextId::SimuInfoTopClubs));
    c_.infoLine->adjustSize();
    ShowBaseTeam();
    c_.saveNameLine1->setText(QString::fromUtf8(simu_.SaveFolderLabel));
    c_.saveNameLine2->setText(QString::fromUtf8(simu_.SaveNameLabel));
    c_.saveNamePanel->setVisible(simu_.SaveNamePanelVisible);
    if (simu_.SaveNamePanelVisible) c_.saveNamePanel->raise();
    c_.pushButton->setEnabled(simu_.PushEnabled);
    StringGrid& grid = *c_.grid;
    grid.refresh();
    // The grid is moved only when its current cell differs from simu_.Row and simu_.Col.
    if (grid.row() != simu_.Row || grid.col() != simu_.Col)
        grid.setCurrentCell(simu_.Col, simu_.Row);
    grid.viewport()->update();
}

void PredictionWindow::ShowLanguage() {
    ReapplyCaptions(this);
    c_.helpMemo->setPlainText(QtText(TextId::SimuHelp));
    simu_.Words = SimuTableWords();
    // A filled table gets every word-bearing cell rewritten and its columns widened, and the
    // window may grow to SimuWidth. An empty grid with rows gets only its headers.
    if (simu_.Filled) {
        ShowSimuWords(simu_);
        WidenColumnsToShownTexts();
        if (width() < simu_.SimuWidth) resize(simu_.SimuWidth, height());
    } else if (simu_.Grid.RowCount() > 0) {
        ShowSimuHeaders(simu_);
    }
    ShowBaseTeam();
    ShowState();
}

void PredictionWindow::ShowBaseTeam() {
    c_.baseTeamLabel->setText(
        QString::fromStdString(Format<TextId::BaseTeamLabel>(ShownClubName(simu_.BaseTeam))));
    c_.baseTeamLabel->adjustSize();
}

void PredictionWindow::TakeCurrentCell() {
    StringGrid& grid = *c_.grid;
    // Typed text must be in its cell before a handler reads the cell.
    if (grid.isEditing()) grid.commitEdit();
    simu_.Row = grid.row();
    simu_.Col = grid.col();
}

int PredictionWindow::GridUnit() const {
    // The width of "0" in the grid's font, the unit SetUpSimuGrid scales all widths by.
    return QFontMetrics(c_.grid->gridFont()).horizontalAdvance(QLatin1Char('0'));
}

void PredictionWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window restored from the task bar keeps its table.
    if (!event->spontaneous()) FillOnShow();
}

void PredictionWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Activated runs only when the window gains activation, not when it loses it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activated();
}

bool PredictionWindow::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches for grid resizes. It passes every event on, so the grid still
    // handles them.
    if (watched == c_.grid && event->type() == QEvent::Resize) Resized();
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace kicktab
