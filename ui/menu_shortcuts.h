// Menu short cuts win over a focused edit box, as in the desktop toolkit the
// windows were designed for: an edit box asks to keep the keys it can use
// itself (Ctrl+C copies its text), which would silence the menu's Ctrl+C.
#pragma once

class QWidget;

namespace kicktab {

// From now on, a key press in `edit` that is the short cut of an enabled
// action of `window` (its menus included) runs that action instead of
// reaching the edit box. Both widgets must live as long as each other.
void LetMenuShortcutsWin(QWidget* edit, QWidget* window);

}  // namespace kicktab
