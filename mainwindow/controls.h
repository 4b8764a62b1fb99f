// The controls of the main window and the routine that builds them in the
// designed arrangement; every widget keeps its object name, which tests and
// tools use to find it. Handlers reach the controls through this struct;
// the widgets belong to the window.
#pragma once

#include <array>

#include "grid/colour.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QWidget;

namespace kicktab {

class ChartWidget;
class StringGrid;

// One of the two grid panes: its header strip ("<1>" and the view's title)
// over its grid.
struct PaneControls {
    QFrame* panel = nullptr;
    QFrame* headerStrip = nullptr;
    QLabel* number = nullptr;  // "<1>" or "<2>"
    QLabel* title = nullptr;
    StringGrid* grid = nullptr;
    ChartWidget* chart = nullptr;  // stands in for the grid in a chart view
};

struct MainControls {
    // Top bar, under a 1-pixel bevel along the window's top edge.
    QFrame* topBevel = nullptr;
    QFrame* topBar = nullptr;
    QLabel* seasonLabel = nullptr;
    QComboBox* divisionBox = nullptr;
    QFrame* matchdayPanel = nullptr;  // the matchday box and "節"
    QLineEdit* matchdayBox = nullptr;
    QLabel* matchdayUnit = nullptr;
    QLabel* baseTeamLabel = nullptr;
    QComboBox* layoutBox = nullptr;
    QLabel* fileLabel = nullptr;
    QLabel* boxesInCapture = nullptr;  // stands in for the combo boxes in a capture

    // Grid area: the splitter holds the two panes.
    QFrame* gridArea = nullptr;
    QSplitter* splitter = nullptr;
    std::array<PaneControls, 2> panes;

    // Bottom line and floating panels.
    QLabel* messageLine = nullptr;
    // At the message line's right end while a task (an analysis, a
    // download) runs long: the window's ProgressLine shows them.
    QProgressBar* analysisProgress = nullptr;
    QPushButton* analysisCancel = nullptr;
    QLabel* productName = nullptr;  // shown in a capture
    QFrame* pastePanel = nullptr;   // its buttons come with the paste commands
    // Stands in for the grids while no season has been read: what to do,
    // and a button for each way to a season.
    QFrame* startGuide = nullptr;
    QPushButton* guideFetch = nullptr;   // "今シーズンの結果を取得"
    QPushButton* guideOpen = nullptr;    // "結果ファイルを開く…"
    QPushButton* guideSample = nullptr;  // "サンプルで試す"

    const PaneControls& Pane(int n) const { return panes[n == 2 ? 1 : 0]; }
    StringGrid* Grid(int n) const { return Pane(n).grid; }
    QFrame* Panel(int n) const { return Pane(n).panel; }
    QFrame* HeaderStrip(int n) const { return Pane(n).headerStrip; }
    QLabel* PaneTitle(int n) const { return Pane(n).title; }
};

// Builds every control into `central` (the window's central widget), with
// the designed fonts, colours, texts and object names, and the start
// arrangement: one grid, paste panel hidden.
MainControls BuildControls(QWidget* central);

// The header strips' labels placed after their fonts are known.
void ArrangeHeaderStrips(const MainControls& c);

// Fills a panel with a colour (system colours from the palette).
void PaintBackground(QWidget* widget, Colour colour);
// Sets a label's text colour.
void PaintText(QWidget* widget, Colour colour);

}  // namespace kicktab
