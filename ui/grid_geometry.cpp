/*
 * Places a grid's cells on screen from cumulative offsets. Sync rebuilds the offset tables from
 * the model and SetViewport takes a new size, and both re-clamp the scroll position. The position
 * and hit functions then map between cells and pixels: fixed columns and rows sit at their own
 * offsets, and scrolling ones are shifted so that LeftCol (TopRow) starts right after the fixed
 * area.
 */
#include "ui/grid_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace kicktab {

namespace {

// Offsets of each column (row) with a 1-pixel line after each shown one.
void Offsets(std::vector<int>& off, int count, auto sizeOf) {
    off.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) {
        const int size = sizeOf(i);
        // Sizes 20, 0, 30 give offsets 0, 21, 21, 52: the hidden column adds neither width nor a
        // line.
        off[i + 1] = off[i] + (size > 0 ? size + 1 : 0);
    }
}

}  // namespace

void GridGeometry::Sync(const GridModel& model) {
    colCount_ = std::max(1, model.ColCount());
    rowCount_ = std::max(1, model.RowCount());
    // The clamp to count - 1 leaves at least one scrolling column (row), so a one-column model
    // gets no fixed column.
    fixedCols_ = std::clamp(model.FixedCols(), 0, colCount_ - 1);
    fixedRows_ = std::clamp(model.FixedRows(), 0, rowCount_ - 1);
    Offsets(colOff_, colCount_, [&](int c) { return model.ColWidth(c); });
    Offsets(rowOff_, rowCount_, [&](int r) { return model.RowHeight(r); });
    SetLeftCol(leftCol_);
    SetTopRow(topRow_);
}

void GridGeometry::SetViewport(int width, int height) {
    viewWidth_ = std::max(0, width);
    viewHeight_ = std::max(0, height);
    SetLeftCol(leftCol_);
    SetTopRow(topRow_);
}

// Returns the first index from which every remaining column fits after the fixed area, and never
// less than fixed, so SetLeftCol's clamp has a valid range. With offsets 0, 21, 42, 63, one fixed
// column and a 50-pixel view, room is 29: index 1 needs 42, but index 2 needs only 21 and is
// returned.
static int MaxFirst(const std::vector<int>& off, int fixed, int count, int view) {
    const int room = view - off[fixed];
    for (int i = fixed; i < count; ++i)
        if (off[count] - off[i] <= room) return i;
    return std::max(fixed, count - 1);
}

int GridGeometry::MaxLeftCol() const {
    return MaxFirst(colOff_, fixedCols_, colCount_, viewWidth_);
}
int GridGeometry::MaxTopRow() const {
    return MaxFirst(rowOff_, fixedRows_, rowCount_, viewHeight_);
}

void GridGeometry::SetLeftCol(int col) { leftCol_ = std::clamp(col, fixedCols_, MaxLeftCol()); }
void GridGeometry::SetTopRow(int row) { topRow_ = std::clamp(row, fixedRows_, MaxTopRow()); }

void GridGeometry::EnsureVisible(int col, int row) {
    if (col >= fixedCols_ && col < colCount_) {
        if (col < leftCol_) SetLeftCol(col);
        while (leftCol_ < col && ColX(col) + ColWidth(col) > viewWidth_) SetLeftCol(leftCol_ + 1);
    }
    if (row >= fixedRows_ && row < rowCount_) {
        if (row < topRow_) SetTopRow(row);
        while (topRow_ < row && RowY(row) + RowHeight(row) > viewHeight_) SetTopRow(topRow_ + 1);
    }
}

int GridGeometry::ColX(int col) const {
    if (col < fixedCols_) return colOff_[col];
    // With a fixed width of 21, LeftCol at offset 42 and a column at offset 63, x is 21 + 63 - 42
    // = 42.
    return colOff_[fixedCols_] + colOff_[col] - colOff_[leftCol_];
}

int GridGeometry::RowY(int row) const {
    if (row < fixedRows_) return rowOff_[row];
    return rowOff_[fixedRows_] + rowOff_[row] - rowOff_[topRow_];
}

CellRect GridGeometry::CellRectOf(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
    // Columns scrolled off to the left, and cells starting past the viewport, give an empty
    // rectangle; a cell cut by the right edge keeps its full width.
    if ((col >= fixedCols_ && col < leftCol_) || (row >= fixedRows_ && row < topRow_)) return {};
    const int w = ColWidth(col);
    const int h = RowHeight(row);
    if (w <= 0 || h <= 0) return {};
    const int x = ColX(col);
    const int y = RowY(row);
    if (x >= viewWidth_ || y >= viewHeight_) return {};
    return CellRect{x, y, x + w, y + h};
}

int GridGeometry::LastVisibleCol() const {
    int c = leftCol_;
    while (c + 1 < colCount_ && ColX(c + 1) < viewWidth_) ++c;
    return c;
}

int GridGeometry::LastVisibleRow() const {
    int r = topRow_;
    while (r + 1 < rowCount_ && RowY(r + 1) < viewHeight_) ++r;
    return r;
}

int GridGeometry::HitAxis(const std::vector<int>& off, int fixed, int first, int count,
                          int pos) const {
    if (pos < 0) return -1;
    int from = 0;
    int to = fixed;
    int content = pos;
    // A point past the fixed area is turned into a content offset of the scrolling part. With a
    // fixed width of 21, LeftCol at 42 and pos 30, content is 51, which lies in column 2 (42 to
    // 63).
    if (pos >= off[fixed]) {
        from = first;
        to = count;
        content = pos - off[fixed] + off[first];
    }
    // The first index whose end lies beyond the point holds it.
    const auto it = std::upper_bound(off.begin() + from + 1, off.begin() + to + 1, content);
    if (it == off.begin() + to + 1) return -1;
    return static_cast<int>(it - off.begin()) - 1;
}

bool GridGeometry::HitCell(int x, int y, int* col, int* row) const {
    if (x >= viewWidth_ || y >= viewHeight_) return false;
    const int c = HitAxis(colOff_, fixedCols_, leftCol_, colCount_, x);
    const int r = HitAxis(rowOff_, fixedRows_, topRow_, rowCount_, y);
    if (c < 0 || r < 0) return false;
    *col = c;
    *row = r;
    return true;
}

int GridGeometry::ColumnBorderAt(int x, int y) const {
    if (y < 0 || y >= FixedHeight()) return -1;
    int best = -1;
    // Only borders nearer than 3 pixels count, and the nearest one wins; on a tie the earlier
    // column stays.
    int bestDistance = 3;
    auto consider = [&](int c) {
        if (ColWidth(c) <= 0) return;
        const int d = std::abs(x - (ColX(c) + ColWidth(c)));
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    };
    for (int c = 0; c < fixedCols_; ++c) consider(c);
    const int last = LastVisibleCol();
    for (int c = leftCol_; c <= last; ++c) consider(c);
    return best;
}

}  // namespace kicktab
