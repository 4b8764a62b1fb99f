// The controls of the main window, by their designer names, and the
// routine that builds them in the designed arrangement. Handlers reach the
// controls through this struct; the widgets belong to the window.
#pragma once

#include "grid/colour.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QSplitter;
class QWidget;

namespace kicktab {

class StringGrid;

struct MainControls {
    // Top bar, under a 1-pixel bevel along the window's top edge.
    QFrame* Bevel1 = nullptr;
    QFrame* FixP = nullptr;
    QLabel* Lseason = nullptr;
    QComboBox* ComboBox2 = nullptr;  // division
    QFrame* Panel3 = nullptr;        // the matchday box and "節"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LabelSeleTeam = nullptr;
    QComboBox* ComboBox1 = nullptr;  // layout
    QLabel* Lflnm = nullptr;
    QLabel* L123 = nullptr;  // stands in for the combo boxes in a capture

    // Grid area.
    QFrame* BackP = nullptr;
    QSplitter* Splitter1 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* SubP1 = nullptr;
    QLabel* L91 = nullptr;
    QLabel* Label101 = nullptr;
    StringGrid* StringGrid1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* SubP2 = nullptr;
    QLabel* L92 = nullptr;
    QLabel* Label102 = nullptr;
    StringGrid* StringGrid2 = nullptr;

    // Bottom line and floating panels.
    QLabel* LabelMess = nullptr;
    QLabel* Label3 = nullptr;  // product name shown in a capture
    QFrame* WebP = nullptr;    // paste panel; its buttons come with the paste commands

    StringGrid* Grid(int n) const { return n == 2 ? StringGrid2 : StringGrid1; }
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
