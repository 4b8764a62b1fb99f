// How a view paints one cell over the grid's default drawing, decided by a
// pure function of the cell and returned as a short list of steps; the
// renderer (cell_renderer.h) carries them out on a canvas. Steps run in
// order, each on the cell's rectangle as the earlier steps left it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "grid/canvas.h"
#include "grid/colour.h"
#include "grid/grid_model.h"

namespace kicktab {

struct CellPaintInput {
    const GridModel& Grid;
    int Col;
    int Row;
    const std::string& Text;  // the cell's text
    int Width;                // the column's width
    int CellUnit;
    int32_t BaseRow;                             // the pane's base-team row (view 40)
    std::optional<Colour> Shade = std::nullopt;  // the colour the fill gave this cell
};

struct PaintStep {
    enum Kind {
        SetBrush,           // the brush becomes Brush
        TextAt,             // fill, then the text at (Left + Dx, Top + Dy)
        Centred,            // fill, then the text centred across, at Top + 2
        CentredBothWays,    // fill, then the text centred across and down
        RightAligned,       // fill, then the text ending Dx pixels before the right edge, Top + Dy
        VerticallyCentred,  // fill, then the text at Left, centred down
        FillAndLines,       // fill, then every line of the text from the top-left corner
        Fill,               // fill only
        Lines,              // every line of the text, no fill
        InsetLeft,          // the rectangle's left edge moves Dx pixels right
        Stop,               // the cell is done: no separator, no edge line
    };
    Kind What = Fill;
    int Dx = 0;
    int Dy = 0;
    Colour Brush = clWindow;  // for Brush
};

struct CellPaint {
    std::array<PaintStep, 6> Steps{};
    int Count = 0;

    CellPaint& Add(PaintStep step) {
        if (Count < static_cast<int>(Steps.size())) Steps[Count++] = step;
        return *this;
    }
};

using PaintFn = CellPaint (*)(const CellPaintInput&);

}  // namespace kicktab
