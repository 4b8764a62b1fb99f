// The model of one string grid: counts, fixed counts, widths, heights and
// cell texts. View set-ups and fills write it, the renderer and the copy
// commands read it, and the Qt grid widget draws it.
//
// Cell texts are UTF-8 (the grid is user-interface text; club names are
// converted from code page 932 when written). A text may hold a line feed,
// which the renderer draws as a second line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kicktab {

class GridModel {
  public:
    explicit GridModel(int tag = 1) : tag_(tag) {}

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // At least 1. A count not above the fixed count lowers the fixed count
    // to count - 1. Cells keep their texts whatever the count.
    void SetColCount(int n);
    void SetRowCount(int n);

    int FixedCols() const { return fixedCols_; }
    int FixedRows() const { return fixedRows_; }
    // A fixed count must stay below the count. One asked for before the count
    // allows it is kept and applied as soon as the count has grown enough.
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    // Gives every column (row) that size and forgets all individual sizes.
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);

    int ColWidth(int c) const;
    int RowHeight(int r) const;
    // Overrides one column (row); a width of 0 hides the column on screen.
    void SetColWidth(int c, int w);
    void SetRowHeight(int r, int h);

    const std::string& Cell(int c, int r) const;
    void SetCell(int c, int r, std::string_view text);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Bumped by every change; the widget repaints when it moves.
    uint64_t Revision() const { return revision_; }

  private:
    int tag_;
    int colCount_ = 5;
    int rowCount_ = 5;
    int fixedCols_ = 1;
    int fixedRows_ = 1;
    int pendingFixedCols_ = -1;
    int pendingFixedRows_ = -1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 22;
    std::vector<int> colWidths_;   // -1: the default
    std::vector<int> rowHeights_;  // -1: the default
    // cells_[r][c]; grows on write, never shrinks, so texts outside the
    // counts come back when the counts grow again.
    std::vector<std::vector<std::string>> cells_;
    uint64_t revision_ = 0;
};

}  // namespace kicktab
