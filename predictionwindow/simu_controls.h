// The controls and the menu of the prediction window, by their designer
// names, and the routines that build them in the designed arrangement.
// Handlers reach the controls through these structs; the widgets belong to
// the window.
#pragma once

class QAction;
class QFrame;
class QLabel;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace kicktab {

class StringGrid;

struct SimuControls {
    QWidget* Client = nullptr;  // the client area: Panel1, the grid, Label1
    QFrame* Panel1 = nullptr;
    QLabel* Label2 = nullptr;  // "基準チーム： " + BaseTeam
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* Button1 = nullptr;  // "元画面に反映"
    QPushButton* Button2 = nullptr;  // "閉じる"
    StringGrid* StringGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // help text, over the grid's bottom
    QFrame* Panel2 = nullptr;         // output file name, over the grid's top left
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button3 = nullptr;  // "確認"
};

struct SimuMenu {
    QMenu* Process = nullptr;     // "処理"
    QAction* N3 = nullptr;        // "前回予想FLを開く"
    QAction* N6 = nullptr;        // "予想を保管"
    QAction* N5 = nullptr;        // "元画面に反映"
    QMenu* Operate = nullptr;     // "操作"
    QAction* N9 = nullptr;        // "基準チームを勝にする"
    QAction* extCopy1 = nullptr;  // "コピー(&C)", Ctrl+C
    QAction* Copy1 = nullptr;     // "画像コピー(&G)", Ctrl+G
    QAction* Help1 = nullptr;
    QAction* Ver1 = nullptr;
};

// Builds the client area into the window (its central widget).
SimuControls BuildSimuControls(QMainWindow* window);

// Builds the window's main menu.
SimuMenu BuildSimuMenu(QMainWindow* window);

}  // namespace kicktab
