/*
 * Paints one grid cell over its default drawing. DrawGridCell picks the canvas: the plain one, or
 * an OutdatedCanvas wrapping it for scrolling cells of a pane whose analysis is outdated.
 * PaintCell then runs, in order, the repaint of data cells, the line mark, the view's own steps,
 * the separator and the fixed edge. RunSteps carries out the step list the view's Paint function
 * returns, against a Cell that bundles canvas, rectangle, text and column width. Brush, pen and
 * font settings stay on the canvas, so each step draws with whatever earlier steps set.
 */
#include "views/cell_renderer.h"

#include <string>

#include "views/outdated_canvas.h"
#include "views/view_def.h"
#include "views/view_paint.h"

namespace kicktab {

namespace {

// One cell being painted: its rectangle (whose left edge a step may move),
// its text and its column's width.
struct Cell {
    Canvas& canvas;
    CellRect rect;
    const std::string& text;
    int width;

    void TextAt(int x, int y) { canvas.TextAt(rect, x, y, text); }
    void Centred() {
        // Centring uses the column width, not the rectangle's, and starts from Left. After an
        // InsetLeft it therefore shifts right. For example, a 40-wide column with 10-wide text
        // starts at Left + 15.
        canvas.TextAt(rect, rect.Left + (width - canvas.TextWidth(text)) / 2, rect.Top + 2, text);
    }
};

// Carries out the view's steps; false when a step ends the cell.
bool RunSteps(Cell& c, const CellPaint& paint) {
    for (int i = 0; i < paint.Count; ++i) {
        const PaintStep& s = paint.Steps[i];
        // L and T are read afresh for each step, so an InsetLeft applies to the offsets of every
        // later step.
        const int L = c.rect.Left;
        const int T = c.rect.Top;
        switch (s.What) {
            case PaintStep::SetBrush:
                c.canvas.SetBrush(s.Brush);
                break;
            case PaintStep::TextAt:
                c.TextAt(L + s.Dx, T + s.Dy);
                break;
            case PaintStep::Centred:
                c.Centred();
                break;
            case PaintStep::CentredBothWays:
                // With width 60, height 20, text 24 by 12, this gives L + 18 and T + 4.
                c.TextAt(L + (c.width - c.canvas.TextWidth(c.text)) / 2,
                         T + (c.rect.Height() - c.canvas.TextHeight(c.text)) / 2);
                break;
            case PaintStep::RightAligned:
                // Dx counts in from the right edge. With width 60, text 20 and Dx 3, the text
                // starts at L + 37.
                c.TextAt(L + c.width - c.canvas.TextWidth(c.text) - s.Dx, T + s.Dy);
                break;
            case PaintStep::VerticallyCentred:
                c.TextAt(L, T + (c.rect.Height() - c.canvas.TextHeight(c.text)) / 2);
                break;
            case PaintStep::FillAndLines:
                c.canvas.Fill(c.rect);
                c.canvas.TextLines(c.rect, c.text);
                break;
            case PaintStep::Fill:
                c.canvas.Fill(c.rect);
                break;
            case PaintStep::Lines:
                c.canvas.TextLines(c.rect, c.text);
                break;
            case PaintStep::InsetLeft:
                // Only Left moves. The width and Right stay, so later centring and the separator
                // keep the full column.
                c.rect.Left += s.Dx;
                break;
            case PaintStep::Stop:
                // Ending here skips the separator and the fixed edge as well.
                return false;
        }
    }
    return true;
}

// A line on the cell's right edge, down to and including the grid line below.
void DrawSeparator(Cell& c, int col, std::span<const Separator> separators) {
    for (const Separator& s : separators) {
        // From and To are inclusive. Only the first separator whose range holds col is drawn.
        if (col < s.From || col > s.To) continue;
        // A width of 0 keeps the pen width already on the canvas.
        if (s.Width > 0) c.canvas.SetPenWidth(s.Width);
        c.canvas.SetPen(s.Pen);
        c.canvas.VLine(c.rect.Right, c.rect.Top, c.rect.Bottom + 1);
        return;
    }
}

void PaintCell(const GridPane& pane, int cellUnit, Canvas& canvas, int col, int row,
               CellRect rect) {
    const GridModel& grid = pane.Grid;
    const ViewDef* view = FindView(pane.View);
    Cell c{canvas, rect, grid.Cell(col, row), grid.ColWidth(col)};
    const int L = rect.Left;
    const int T = rect.Top;

    // Data cells in black on the window colour, whatever the default drawing did.
    if (col >= 1) {
        canvas.SetBrush(clWindow);
        canvas.SetFontColour(clBlack);
        c.TextAt(L, T + 2);
    }
    const bool marksLines = view == nullptr || view->PaintsLineMarks;
    // The mark is read from column 1 of the row, so every cell of a marked row, column 0 included,
    // gets the mark colour.
    if (marksLines && grid.Cell(1, row) == kLineMarkText) {
        canvas.SetBrush(MarkedLineColour);
        c.TextAt(L + 2, T + 2);
    }

    if (view != nullptr && view->Paint != nullptr) {
        const CellPaintInput input{grid,    col,      row,          c.text,
                                   c.width, cellUnit, pane.BaseRow, pane.ShadeAt(col, row)};
        if (!RunSteps(c, view->Paint(input))) return;
    }
    if (view != nullptr) DrawSeparator(c, col, view->Separators);

    const bool paintsEdge = view == nullptr || view->PaintsFixedEdge;
    // The edge goes on the left of the first scrolling column, for every row below the header.
    if (paintsEdge && col == grid.FixedCols() && row >= 1) {
        canvas.SetPen(FixedEdgeColour);
        canvas.SetPenWidth(1);
        // This uses c.rect.Left, which an InsetLeft step may have moved.
        canvas.VLine(c.rect.Left, T, rect.Bottom + 1);
    }
}

}  // namespace

void DrawGridCell(const GridPane& pane, int cellUnit, Canvas& canvas, int col, int row,
                  CellRect rect, CellState /*cellState*/) {
    const GridModel& grid = pane.Grid;
    // Header cells are always painted on the plain canvas. Only scrolling cells of an outdated
    // pane go through the wrapper.
    if (!pane.AnalysisOutdated || col < grid.FixedCols() || row < grid.FixedRows())
        return PaintCell(pane, cellUnit, canvas, col, row, rect);
    OutdatedCanvas greyed(canvas);
    PaintCell(pane, cellUnit, greyed, col, row, rect);
}

}  // namespace kicktab
