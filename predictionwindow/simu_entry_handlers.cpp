// Prediction window: entering scores (double clicks, letters, digits and
// Enter), the base team's wins and the push into the season data.
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "prediction/entry.h"
#include "prediction/push.h"
#include "prediction/simu_odds.h"
#include "predictionwindow/prediction_window.h"
#include "session/view_commands.h"
#include "ui/menu_shortcuts.h"
#include "ui/string_grid.h"

namespace kicktab {

void PredictionWindow::ConnectEntryHandlers() {
    StringGrid& grid = *c_.grid;
    connect(&grid, &StringGrid::cellDoubleClicked, this, [this](int, int) { EditCell(); });
    // The fixed columns (節 to 勝者) name the game: a click there picks its
    // row, so that the letter or score typed next lands on that game.
    connect(&grid, &StringGrid::fixedCellClicked, this, [this](int, int row) {
        if (row >= c_.grid->model()->FixedRows()) c_.grid->setRow(row);
    });
    grid.setKeyHook([this](QKeyEvent* event) { return GridKeyPress(event); });
    // Refused characters must not reach a cell by other roads either: input
    // methods deliver text without key presses, and pasting needs no key.
    QLineEdit* editor = grid.editor();
    // The menu's short cuts (Ctrl+C) work while a score is typed; the
    // handlers commit it first.
    LetMenuShortcutsWin(editor, this);
    editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\x{0}-9]*")), editor));
    connect(menu_.baseTeamWins, &QAction::triggered, this, [this] { BaseTeamWins(); });
    connect(c_.fillButton, &QPushButton::clicked, this, [this] { FillLikelyScores(); });
    // The odds beside the scores are for reading: the current cell stays on a score.
    connect(&grid, &StringGrid::currentCellChanged, this, [this](int col, int row) {
        if (col > kSimuColAwayGoals) c_.grid->setCurrentCell(kSimuColAwayGoals, row);
    });
    // Digits typed over a filled score end its mark at once.
    connect(&grid, &StringGrid::cellEdited, this, [this](int, int) {
        ForgetEditedFills(simu_);
        c_.grid->viewport()->update();
    });
    connect(menu_.push, &QAction::triggered, this, [this] { Push(); });
    connect(c_.pushButton, &QPushButton::clicked, this, [this] { Push(); });
}

void PredictionWindow::EditCell() {
    TakeCurrentCell();
    SimuDblClick(simu_);
    ShowState();
}

bool PredictionWindow::GridKeyPress(QKeyEvent* event) {
    // Short cuts belong to the menu; keys without text (arrows, F2) to the grid.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    char32_t key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key = kSimuEnterKey;
    } else {
        const QList<uint> text = event->text().toUcs4();
        if (text.isEmpty()) return false;
        key = text.front();
    }
    StringGrid& grid = *c_.grid;
    if (key == kSimuEnterKey || IsResultLetter(key)) {
        TakeCurrentCell();
    } else {
        // A refused key leaves a running edit as it is.
        simu_.Row = grid.row();
        simu_.Col = grid.col();
    }
    const SimuKeyAction action = SimuKeyPress(simu_, key);
    if (action == SimuKeyAction::Edit) return false;
    if (action == SimuKeyAction::Rejected)
        Report(Messages(), Status::Failure(StatusCode::PredictionNotANumber));
    if (action == SimuKeyAction::Handled) ShowState();
    grid.viewport()->update();
    return true;
}

void PredictionWindow::BaseTeamWins() {
    TakeCurrentCell();
    Report(Messages(), MakeBaseTeamWin(simu_, main_.BaseTeam));
    ShowState();
}

void PredictionWindow::FillLikelyScores() {
    TakeCurrentCell();
    kicktab::FillLikelyScores(simu_);
    ShowState();
}

void PredictionWindow::Push() {
    TakeCurrentCell();
    for (const Status& problem : PushPredictions(simu_.Grid, main_.Data).Problems)
        Report(Messages(), problem);
    kicktab::Redisplay(main_);
    if (mainShowState_) mainShowState_();
    ShowState();
}

}  // namespace kicktab
