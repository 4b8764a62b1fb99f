// Where the cells of a string grid lie on screen: column and row offsets
// from the model's sizes, the fixed areas, the scroll position (the first
// scrolling column and row shown), hit tests. Each shown column and row is
// followed by a 1-pixel grid line; a column or row of size 0 takes no room
// at all, grid line included.
#pragma once

#include <vector>

#include "grid/canvas.h"
#include "grid/grid_model.h"

namespace kicktab {

class GridGeometry {
  public:
    // Re-reads counts and sizes; keeps the scroll position where it can.
    void Sync(const GridModel& model);
    void SetViewport(int width, int height);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }
    void SetLeftCol(int col);
    void SetTopRow(int row);
    // The largest first column (row) that still leaves no room unused.
    int MaxLeftCol() const;
    int MaxTopRow() const;
    // Scrolls as little as needed to show the cell whole (or its start); a
    // column (row) outside the grid, such as -1, leaves that direction alone.
    void EnsureVisible(int col, int row);

    // Width of the fixed columns (rows), their grid lines included.
    int FixedWidth() const { return colOff_[fixedCols_]; }
    int FixedHeight() const { return rowOff_[fixedRows_]; }
    int ViewportWidth() const { return viewWidth_; }
    int ViewportHeight() const { return viewHeight_; }

    // Screen left edge of a column (top edge of a row); meaningful for fixed
    // columns and for scrolling ones from LeftCol on.
    int ColX(int col) const;
    int RowY(int row) const;
    int ColWidth(int col) const { return colOff_[col + 1] - colOff_[col] - LineOf(colOff_, col); }
    int RowHeight(int row) const { return rowOff_[row + 1] - rowOff_[row] - LineOf(rowOff_, row); }
    // Screen rectangle of a cell; empty when hidden or scrolled away.
    CellRect CellRectOf(int col, int row) const;
    // Last column (row) that reaches into the viewport.
    int LastVisibleCol() const;
    int LastVisibleRow() const;

    // The cell under a screen point, grid lines counted with the cell left
    // of (above) them; false outside every cell.
    bool HitCell(int x, int y, int* col, int* row) const;
    // The shown column whose right border lies within 2 pixels of x, when y
    // is in the fixed rows; -1 otherwise.
    int ColumnBorderAt(int x, int y) const;

  private:
    static int LineOf(const std::vector<int>& off, int i) { return off[i + 1] > off[i] ? 1 : 0; }
    int HitAxis(const std::vector<int>& off, int fixed, int first, int count, int pos) const;

    int colCount_ = 1;
    int rowCount_ = 1;
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    int leftCol_ = 0;
    int topRow_ = 0;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    std::vector<int> colOff_{0, 0};  // content offset of each column; colCount_ + 1 entries
    std::vector<int> rowOff_{0, 0};
};

}  // namespace kicktab
