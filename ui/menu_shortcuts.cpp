#include "ui/menu_shortcuts.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace kicktab {

namespace {

// Whether the action is one of this window's own, not of another window
// that happens to be its child object (menus are windows of their own, but
// belong to the window that holds them).
bool BelongsTo(const QAction* action, const QWidget* window) {
    for (const QObject* o = action->parent(); o; o = o->parent()) {
        if (o == window) return true;
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && !qobject_cast<const QMenu*>(w)) return false;
    }
    return false;
}

// An edit box claims the keys it uses through the short-cut override that
// precedes every key press; once claimed, no short cut runs. This filter
// answers the override itself: a menu's short cut runs its action, and the
// key press that follows never reaches the box.
class MenuShortcutsFirst : public QObject {
  public:
    MenuShortcutsFirst(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        QAction* action = ActionFor(*static_cast<QKeyEvent*>(event));
        if (!action) return QObject::eventFilter(watched, event);
        if (type == QEvent::ShortcutOverride) action->trigger();
        return true;
    }

  private:
    QAction* ActionFor(const QKeyEvent& key) const {
        if (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::ShiftModifier)
            return nullptr;  // plain typing always belongs to the box
        const QKeySequence pressed(key.keyCombination());
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (!action->isEnabled() || action->shortcut().isEmpty()) continue;
            if (!BelongsTo(action, window_)) continue;
            if (action->shortcut().matches(pressed) == QKeySequence::ExactMatch) return action;
        }
        return nullptr;
    }

    QWidget* window_;
};

}  // namespace

void LetMenuShortcutsWin(QWidget* edit, QWidget* window) {
    edit->installEventFilter(new MenuShortcutsFirst(window, edit));
}

}  // namespace kicktab
