// The main menu and the grids' pop-up menu, by their designer names. Items
// whose commands are not connected yet stay disabled until their handler
// group connects and enables them.
#pragma once

#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kicktab {

struct MainMenu {
    // "File"
    QMenu* File1 = nullptr;
    QAction* Web1 = nullptr;   // "Webサイトを開く"
    QAction* F2inp = nullptr;  // "別File開く"
    QAction* F2out = nullptr;  // "別名で保存"
    QAction* N12 = nullptr;    // "終了", Ctrl+Q

    // "結果表示": one item per view, keyed by the view number it chooses.
    QMenu* N1 = nullptr;
    std::map<int, QAction*> Views;

    // "画面"
    QMenu* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* HcopyF = nullptr;
    QAction* HcopyC = nullptr;
    QAction* FitSize = nullptr;
    QAction* N9 = nullptr;
    QAction* ReDisp = nullptr;
    QAction* N8 = nullptr;

    // "勝敗予想"
    QMenu* N13 = nullptr;
    QAction* N14 = nullptr;
    QAction* N15 = nullptr;

    // "Info"
    QMenu* Info1 = nullptr;
    QAction* Path1 = nullptr;
    QAction* EXEPath1 = nullptr;

    // Pop-up menu of both grids.
    QMenu* PopupMenu1 = nullptr;
    QAction* LineColor = nullptr;
    QAction* LineColorCLR = nullptr;
    QAction* sw20Home = nullptr;  // view 20, home games only
};

// Fills the menu bar; the pop-up menu is parented to `owner`.
MainMenu BuildMenus(QMenuBar* bar, QWidget* owner);

}  // namespace kicktab
