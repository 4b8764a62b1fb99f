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
    QWidget* client = nullptr;  // the client area: the top panel, the grid, the info line
    QFrame* topPanel = nullptr;
    QLabel* baseTeamLabel = nullptr;  // "基準チーム： " + BaseTeam
    QLabel* homeWinLegend = nullptr;
    QLabel* awayWinLegend = nullptr;
    QLabel* drawLegend = nullptr;
    QPushButton* pushButton = nullptr;   // "元画面に反映"
    QPushButton* closeButton = nullptr;  // "閉じる"
    QPushButton* fillButton = nullptr;   // "予想スコアで埋める"
    StringGrid* grid = nullptr;
    QLabel* infoLine = nullptr;
    QPlainTextEdit* helpMemo = nullptr;  // help text, over the grid's bottom
    QFrame* saveNamePanel = nullptr;     // output file name, over the grid's top left
    QLabel* saveNameCaption = nullptr;
    QLabel* saveNameLine1 = nullptr;
    QLabel* saveNameLine2 = nullptr;
    QPushButton* confirmButton = nullptr;  // "確認"
};

struct SimuMenu {
    QMenu* processMenu = nullptr;            // "処理"
    QAction* openLastPredictions = nullptr;  // "前回予想FLを開く"
    QAction* savePredictions = nullptr;      // "予想を保管"
    QAction* push = nullptr;                 // "元画面に反映"
    QMenu* operateMenu = nullptr;            // "操作"
    QAction* baseTeamWins = nullptr;         // "基準チームを勝にする"
    QAction* copyCells = nullptr;            // "コピー(&C)", Ctrl+C
    QAction* copyPicture = nullptr;          // "画像コピー(&G)", Ctrl+G
    QAction* help = nullptr;
    QAction* version = nullptr;
};

// Builds the client area into the window (its central widget).
SimuControls BuildSimuControls(QMainWindow* window);

// Builds the window's main menu.
SimuMenu BuildSimuMenu(QMainWindow* window);

}  // namespace kicktab
