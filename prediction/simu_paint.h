// What the prediction grid paints in one cell, decided from the cells'
// texts alone, so that the window only carries it out.
#pragma once

#include <optional>

#include "grid/colour.h"
#include "grid/grid_model.h"

namespace kicktab {

inline constexpr Colour kSimuHeaderBackground = RgbColour(200, 200, 230);
inline constexpr Colour kSimuHigherRankBackground = RgbColour(255, 230, 210);
inline constexpr Colour kSimuMatchdayLine = RgbColour(0, 0, 128);
inline constexpr Colour kSimuWinnerLine = RgbColour(0, 255, 0);
inline constexpr Colour kSimuWinnerText = RgbColour(0, 0, 255);
// The scores of a row "予想スコアで埋める" filled, until they are edited.
inline constexpr Colour kSimuFilledBackground = RgbColour(255, 255, 140);

// Where the cell's text goes, from the cell's top left corner.
enum class SimuTextPlace {
    Default,  // the grid's own drawing: 2, 2
    Left4,    // 4, 2
    Left2,    // 2, 2, drawn again over the chosen background
    Centred,  // x = (column width - text width) / 2, y = 2
};

// Paint the background (the given colour, or the grid's background for the
// cell's state), then the text at Place in TextColour (the grid's text colour
// when empty), then the lines.
struct SimuCellPaint {
    std::optional<Colour> Background;
    SimuTextPlace Place = SimuTextPlace::Default;
    std::optional<Colour> TextColour;
    bool Bold = false;
    bool BottomLine = false;  // kSimuMatchdayLine along the bottom edge
    bool RightLine = false;   // kSimuWinnerLine along the right edge
};

// The look of cell (col, row) of the prediction grid g.
SimuCellPaint DecideSimuCellPaint(const GridModel& g, int col, int row);

// Left offset of a centred text, as integer division gives it.
int CentredTextOffset(int colWidth, int textWidth);

}  // namespace kicktab
