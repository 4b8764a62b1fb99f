#include "views/fit_texts.h"

#include <algorithm>
#include <vector>

#include "grid/default_drawing.h"
#include "views/cell_renderer.h"

namespace kicktab {

namespace {

// Halving steps enough for any text a cell could hold.
constexpr int kMostSteps = 16;
// A widened column leaves this much room after its widest text, so that
// the text does not touch the next column's line.
constexpr int kRoomAfterText = 2;

// A canvas that keeps, for the cell being painted, the texts still visible
// and where each lies; it draws nothing.
class MeasuringCanvas : public Canvas {
  public:
    MeasuringCanvas(TextMeasure& measure, int pointSize) : measure_(measure), size_(pointSize) {}

    void StartCell() { texts_.clear(); }
    // Pixels the widest-reaching visible text lies outside its clip, left or right.
    int Overflow() const {
        int most = 0;
        for (const Placed& t : texts_)
            most = std::max({most, t.X + t.Width - t.Clip.Right, t.Clip.Left - t.X});
        return most;
    }

    void Fill(const CellRect& rect) override {
        // A fill over a text's whole clip hides all of it.
        std::erase_if(texts_, [&](const Placed& t) {
            return t.Clip.Left >= rect.Left && t.Clip.Right <= rect.Right &&
                   t.Clip.Top >= rect.Top && t.Clip.Bottom <= rect.Bottom;
        });
    }
    void TextAt(const CellRect& rect, int x, int, std::string_view text) override {
        Fill(rect);
        if (!text.empty() && rect.Width() > 0) texts_.push_back({rect, x, TextWidth(text)});
    }
    void TextLines(const CellRect& rect, std::string_view text) override {
        if (rect.Width() <= 0) return;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start)
                texts_.push_back({rect, rect.Left, TextWidth(text.substr(start, end - start))});
            start = end + 1;
        }
    }
    void VLine(int, int, int) override {}
    void HLine(int, int, int) override {}
    void Line(int, int, int, int) override {}
    void Polyline(std::span<const CanvasPoint>) override {}
    void SetAntialiasing(bool) override {}
    void TextAligned(int, int, TextAlign, std::string_view) override {}
    void TextRotated(int, int, int, std::string_view) override {}
    int TextWidth(std::string_view text) override { return measure_.TextWidth(text, size_); }
    // Heights only place texts up and down, which never clips them across.
    int TextHeight(std::string_view) override { return 0; }

  private:
    struct Placed {
        CellRect Clip;
        int X;
        int Width;
    };
    TextMeasure& measure_;
    int size_;
    std::vector<Placed> texts_;
};

// The most any painted text of column col reaches past its cell.
int ColumnOverflow(const GridPane& pane, int cellUnit, MeasuringCanvas& canvas, int col) {
    const GridModel& g = pane.Grid;
    int most = 0;
    for (int row = 0; row < g.RowCount(); ++row) {
        const CellRect rect{0, 0, g.ColWidth(col), g.RowHeight(row)};
        const CellState state{.Fixed = row < g.FixedRows() || col < g.FixedCols()};
        canvas.StartCell();
        DrawCellDefault(canvas, g, col, row, rect, state);
        DrawGridCell(pane, cellUnit, canvas, col, row, rect, state);
        most = std::max(most, canvas.Overflow());
    }
    return most;
}

}  // namespace

void WidenColumnsToPaintedTexts(GridPane& pane, int cellUnit, TextMeasure& measure,
                                int fontPointSize) {
    if (pane.Chart) return;
    MeasuringCanvas canvas(measure, fontPointSize);
    GridModel& g = pane.Grid;
    for (int col = 0; col < g.ColCount(); ++col) {
        if (g.ColWidth(col) <= 0) continue;
        // A centred text gains half of each added pixel on either side, so
        // one step may not be enough; each step at least halves what is left.
        // A paint that ignored the width would never fit: the steps end.
        int overflow = ColumnOverflow(pane, cellUnit, canvas, col);
        for (int step = 0; step < kMostSteps && overflow > 0; ++step) {
            g.SetColWidth(col, g.ColWidth(col) + overflow + kRoomAfterText);
            overflow = ColumnOverflow(pane, cellUnit, canvas, col);
        }
    }
}

}  // namespace kicktab
