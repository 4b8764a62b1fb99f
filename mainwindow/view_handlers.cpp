// View commands of the menu "結果表示", the pop-up's "Homeのみ", redisplay
// and the matchday box's keys.
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "mainwindow/main_window.h"
#include "ui/menu_shortcuts.h"
#include "views/view_framework.h"

namespace kicktab {

namespace {

// Passes F11, F12 and Enter of the matchday box to the window; every other
// key stays with the box.
class MatchdayKeys : public QObject {
  public:
    MatchdayKeys(TForm1* form, QObject* parent) : QObject(parent), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        MainState& s = form_->State();
        if (key == Qt::Key_F11 || key == Qt::Key_F12) {
            Edit1KeyDown(s, key == Qt::Key_F12 ? MatchdayKey::NextF12 : MatchdayKey::PreviousF11);
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Edit1KeyPress(s, '\r');
        } else {
            return QObject::eventFilter(watched, event);
        }
        form_->ShowState();
        return true;
    }

  private:
    TForm1* form_;
};

}  // namespace

void TForm1::ConnectViewHandlers() {
    for (const auto& [view, action] : menu_.Views)
        connect(action, &QAction::triggered, this, [this, view = view] { ViewClick(view); });
    connect(menu_.sw20Home, &QAction::triggered, this, [this] { ViewClick(20, true); });
    connect(menu_.ReDisp, &QAction::triggered, this, &TForm1::ReDispClick);

    connect(c_.Edit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.Edit1Text = text.toStdString(); });
    c_.Edit1->installEventFilter(new MatchdayKeys(this, this));
    LetMenuShortcutsWin(c_.Edit1, this);
}

void TForm1::ViewClick(int view, bool homeOnly) {
    ChooseView(state_, view, homeOnly);
    ShowState();
}

void TForm1::ReDispClick() {
    kicktab::ReDispClick(state_);
    ShowState();
}

}  // namespace kicktab
