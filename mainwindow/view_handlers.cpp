// View commands of the menu "結果表示" (a view, 再計算), the pop-up's
// "Homeのみ", redisplay and the matchday box's keys.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "mainwindow/analysis_runner.h"
#include "mainwindow/main_window.h"
#include "session/view_commands.h"
#include "ui/menu_shortcuts.h"

namespace kicktab {

namespace {

// Passes F11, F12 and Enter of the matchday box to the window; every other
// key stays with the box.
class MatchdayKeys : public QObject {
  public:
    MatchdayKeys(MainWindow* form, QObject* parent) : QObject(parent), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        MainState& s = form_->State();
        if (key == Qt::Key_F11 || key == Qt::Key_F12) {
            StepMatchday(s, key == Qt::Key_F12 ? MatchdayKey::NextF12 : MatchdayKey::PreviousF11);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ConfirmMatchdayBox(s, '\r');
        } else {
            return QObject::eventFilter(watched, event);
        }
        form_->ShowState();
        return true;
    }

  private:
    MainWindow* form_;
};

}  // namespace

void MainWindow::ConnectViewHandlers() {
    for (const auto& [view, action] : menu_.views)
        connect(action, &QAction::triggered, this, [this, view = view] { ShowView(view); });
    connect(menu_.homeOnly, &QAction::triggered, this, [this] {
        // The item shows only while the active grid's view has a home-only variant.
        ShowView(state_.Pane(state_.ActiveGrid).View, true);
    });
    connect(menu_.redisplay, &QAction::triggered, this, &MainWindow::Redisplay);
    connect(menu_.recompute, &QAction::triggered, this, &MainWindow::Recompute);

    connect(c_.matchdayBox, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.MatchdayBoxText = text.toStdString(); });
    c_.matchdayBox->installEventFilter(new MatchdayKeys(this, this));
    LetMenuShortcutsWin(c_.matchdayBox, this);
}

void MainWindow::ShowView(ViewId view, bool homeOnly) {
    // Choosing a view again asks for its analysis again, cancelled or not.
    analysis_->Retry();
    ChooseView(state_, view, homeOnly);
    ShowState();
}

void MainWindow::Redisplay() {
    analysis_->Retry();
    kicktab::Redisplay(state_);
    ShowState();
}

void MainWindow::Recompute() { Redisplay(); }

}  // namespace kicktab
