// The main menu and the grids' pop-up menu. Every item keeps the object
// name it has always had, which tests and tools use to find it. Items whose
// commands are not connected yet stay disabled until their handler group
// connects and enables them.
#pragma once

#include <map>

#include "texts/language.h"
#include "views/view_id.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace kicktab {

struct MainMenu {
    // "File"
    QMenu* fileMenu = nullptr;
    QAction* fetchResults = nullptr;      // "Webから結果を取得", F5
    QAction* fetchSeason = nullptr;       // "シーズンを選んで取得…"
    QAction* fetchOnStart = nullptr;      // "起動時に取得", checkable
    QAction* openWebPage = nullptr;       // "Webサイトを開く"
    QAction* openResultFile = nullptr;    // "別File開く"
    QAction* saveResultFileAs = nullptr;  // "別名で保存"
    QAction* quit = nullptr;              // "終了", Ctrl+Q

    // "結果表示": one item per view, from the view table.
    QMenu* viewMenu = nullptr;
    std::map<ViewId, QAction*> views;
    QAction* recompute = nullptr;  // "再計算": the analysis again after a cancel

    // "画面"
    QMenu* screenMenu = nullptr;
    QAction* enlargeFont = nullptr;     // "文字：大"
    QAction* reduceFont = nullptr;      // "文字：小"
    QAction* clearLineMarks = nullptr;  // "選択行解除"
    QAction* captureToFile = nullptr;
    QAction* captureToClipboard = nullptr;
    QAction* fitSize = nullptr;
    QAction* copyAllCells = nullptr;
    QAction* savePicture = nullptr;  // "画像として保存…"
    QAction* redisplay = nullptr;
    QAction* setStartView = nullptr;

    // "勝敗予想"
    QMenu* predictionMenu = nullptr;
    QAction* showPredictions = nullptr;
    QAction* cancelPredictions = nullptr;

    // "Info"
    QMenu* infoMenu = nullptr;
    QAction* openProgramFolder = nullptr;
    QAction* showProgramPath = nullptr;

    // Pop-up menu of both grids.
    QMenu* gridPopup = nullptr;
    QAction* markLine = nullptr;          // "%d行に色を付ける"
    QAction* clearLineColours = nullptr;  // "行の色をクリアー"
    QAction* homeOnly = nullptr;          // the home-only variant of a view

    // "表示言語 / Language": one checkable item per language, one checked.
    QMenu* languageMenu = nullptr;
    std::map<Language, QAction*> languages;
};

// Fills the menu bar; the pop-up menu is parented to `owner`.
MainMenu BuildMenus(QMenuBar* bar, QWidget* owner);

}  // namespace kicktab
