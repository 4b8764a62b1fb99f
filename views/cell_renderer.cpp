#include "views/cell_renderer.h"

#include <string>

namespace kicktab {

namespace {

// One cell being painted: its rectangle (whose left edge some views move),
// its text and its column's width.
struct Cell {
    Canvas& canvas;
    const GridModel& grid;
    int col;
    int row;
    CellRect rect;
    const std::string& text;
    int width;

    void TextAt(int x, int y) { canvas.TextAt(rect, x, y, text); }
    void Centred() {
        canvas.TextAt(rect, rect.Left + (width - canvas.TextWidth(text)) / 2, rect.Top + 2, text);
    }
    void CentredBothWays() {
        const int h = rect.Height();
        canvas.TextAt(rect, rect.Left + (width - canvas.TextWidth(text)) / 2,
                      rect.Top + (h - canvas.TextHeight(text)) / 2, text);
    }
    void FillAndLines() {
        canvas.Fill(rect);
        canvas.TextLines(rect, text);
    }
    // A line on the cell's right edge, down to and including the grid line below.
    void RightLine() { canvas.VLine(rect.Right, rect.Top, rect.Bottom + 1); }
    void BlueRightLine() {
        canvas.SetPen(clBlue);
        RightLine();
    }
    void BlueRightLine(int penWidth) {
        canvas.SetPenWidth(penWidth);
        BlueRightLine();
    }
};

bool IsMarkedLine(const GridModel& grid, int row) { return grid.Cell(1, row) == "1"; }

void DrawStreakCell(Cell& c) {
    if (c.text == "3 ")
        c.canvas.SetBrush(WinStreakColour);
    else if (c.text == "0 ")
        c.canvas.SetBrush(LossStreakColour);
    c.TextAt(c.rect.Left, c.rect.Top + 3);
}

void DrawSeparators(Cell& c, int view) {
    const int col = c.col;
    switch (view) {
        case 10:
            if (col == 3 || col == 6) c.BlueRightLine(3);
            break;
        case 16:
            if (col == 3 || col == 4) c.BlueRightLine();
            break;
        case 20:
            c.BlueRightLine();
            break;
        case 30:
            if (col >= 2) c.BlueRightLine();
            break;
        case 50:
            if (col == 3 || col == 6) c.BlueRightLine(3);
            if (col == 5) c.BlueRightLine(1);
            break;
        case 51:
            if (col >= 3) c.BlueRightLine(col == 4 || col == 6 ? 1 : 3);
            break;
        case 61:
            if (col == 3 || col == 7) c.BlueRightLine(3);
            break;
        case 70:
            if (col == 3 || col == 8 || col == 13) c.BlueRightLine(3);
            break;
        case 90:
            if (col >= 4) c.BlueRightLine();
            break;
        case 100:
        case 101:
            if (col == 4) {
                c.canvas.SetPen(clRed);
                c.RightLine();
            } else if (col > 4) {
                c.BlueRightLine();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void DrawGridCell(MainState& s, GridModel& grid, Canvas& canvas, int col, int row, CellRect rect,
                  CellState /*cellState*/) {
    s.TargetGrid = grid.Tag() == 2 ? 2 : 1;
    s.CurrentView = s.TargetGrid == 2 ? s.sw2 : s.sw1;
    const int view = s.CurrentView;

    Cell c{canvas, grid, col, row, rect, grid.Cell(col, row), grid.ColWidth(col)};
    const int L = rect.Left;
    const int T = rect.Top;

    if (col >= 1) {
        canvas.SetBrush(clWindow);
        canvas.SetFontColour(clBlack);
        c.TextAt(L, T + 2);
    }
    if (IsMarkedLine(grid, row) && view != 30) {
        canvas.SetBrush(MarkedLineColour);
        c.TextAt(L + 2, T + 2);
    }

    switch (view) {
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
            if ((col >= 2 && row >= 1) || (col >= 4 && row == 0)) c.Centred();
            break;
        case 15:
            if ((col >= 4 && row == 0) || (col >= 1 && col <= 3 && row >= 1)) c.Centred();
            if (col >= 4 && row >= 1) c.TextAt(L + c.width - canvas.TextWidth(c.text) - 2, T + 2);
            break;
        case 30:
            if (col >= 2 && row == 0) {
                c.FillAndLines();
            } else if (col >= 2 && row >= 1) {
                // The column of the shown matchday itself stays plain and unruled.
                if (grid.Cell(col, 0) == "今節") return;
                if (!c.text.empty()) {
                    canvas.SetBrush(col % 2 == 0 ? GameEvenColour : GameOddColour);
                    c.TextAt(L + 4, T + 2);
                }
            }
            break;
        case 40: {
            const int baseRow = s.TargetGrid == 2 ? s.BaseRow2 : s.BaseRow1;
            if (row == baseRow) canvas.SetBrush(BaseRowColour);
            if (row == 0 || row == baseRow) c.FillAndLines();
            if (row == baseRow && col <= 2)
                c.TextAt(L, T + (rect.Height() - canvas.TextHeight(c.text)) / 2);
            break;
        }
        case 41:
            if (row >= 1 && col >= 2 && col <= 8) c.Centred();
            break;
        default:
            break;
    }

    if (view == 16 || view == 51) {
        if (col >= 4 || ((col == 2 || col == 3) && row == 0)) {
            canvas.Fill(c.rect);
            c.rect.Left += static_cast<int>(s.CellUnit * 0.4);
            canvas.TextLines(c.rect, c.text);
        } else if (col <= 3 && row >= 1) {
            c.CentredBothWays();
        }
        if (view == 16 && col == 6)
            c.TextAt(c.rect.Left + c.width - canvas.TextWidth(c.text) - 7, T + 2);
    }

    switch (view) {
        case 50:
        case 100:
        case 101:
            if ((col == 2 || col == 3) && row >= 1) c.Centred();
            break;
        case 60:
            if (col >= 4 && row >= 1) DrawStreakCell(c);
            break;
        case 61:
        case 70:
            if (col >= 2 && row >= 1) c.Centred();
            break;
        case 90:
            c.TextAt(L + 3, T + 2);
            if ((col >= 4 && row == 0) || ((col == 2 || col == 3) && row >= 1)) c.Centred();
            break;
        default:
            break;
    }

    DrawSeparators(c, view);

    if (col == grid.FixedCols() && row >= 1 && view != 30) {
        canvas.SetPen(FixedEdgeColour);
        canvas.SetPenWidth(1);
        canvas.VLine(c.rect.Left, T, rect.Bottom + 1);
    }
}

}  // namespace kicktab
