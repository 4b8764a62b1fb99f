/*
 * Stores one grid's counts, sizes and cell texts, clamping or deferring fixed counts so they stay
 * below the counts, and bumping the revision whenever a setter stores something.
 */
#include "grid/grid_model.h"

#include <algorithm>

namespace kicktab {

namespace {
// Cell returns this by reference for cells never written, so it must outlive every caller.
const std::string kEmpty;
}

void GridModel::SetColCount(int n) {
    colCount_ = std::max(1, n);
    // Example: 3 fixed columns and a count set to 2 leaves 1 fixed column.
    if (fixedCols_ >= colCount_) fixedCols_ = colCount_ - 1;
    // Runs after the clamp: SetFixedCols(4) on 3 columns waits here until SetColCount(5) applies
    // it.
    if (pendingFixedCols_ >= 0 && pendingFixedCols_ < colCount_) {
        fixedCols_ = pendingFixedCols_;
        pendingFixedCols_ = -1;
    }
    ++revision_;
}

void GridModel::SetRowCount(int n) {
    rowCount_ = std::max(1, n);
    if (fixedRows_ >= rowCount_) fixedRows_ = rowCount_ - 1;
    if (pendingFixedRows_ >= 0 && pendingFixedRows_ < rowCount_) {
        fixedRows_ = pendingFixedRows_;
        pendingFixedRows_ = -1;
    }
    ++revision_;
}

void GridModel::SetFixedCols(int n) {
    n = std::max(0, n);
    if (n < colCount_) {
        fixedCols_ = n;
        pendingFixedCols_ = -1;
    } else {
        // Kept rather than clamped so a later SetColCount can honour it; fixedCols_ stays as it
        // was meanwhile.
        pendingFixedCols_ = n;
    }
    ++revision_;
}

void GridModel::SetFixedRows(int n) {
    n = std::max(0, n);
    if (n < rowCount_) {
        fixedRows_ = n;
        pendingFixedRows_ = -1;
    } else {
        pendingFixedRows_ = n;
    }
    ++revision_;
}

void GridModel::SetDefaultColWidth(int w) {
    defaultColWidth_ = w;
    colWidths_.clear();
    ++revision_;
}

void GridModel::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    rowHeights_.clear();
    ++revision_;
}

int GridModel::ColWidth(int c) const {
    if (c >= 0 && c < static_cast<int>(colWidths_.size()) && colWidths_[c] >= 0)
        return colWidths_[c];
    return defaultColWidth_;
}

int GridModel::RowHeight(int r) const {
    if (r >= 0 && r < static_cast<int>(rowHeights_.size()) && rowHeights_[r] >= 0)
        return rowHeights_[r];
    return defaultRowHeight_;
}

void GridModel::SetColWidth(int c, int w) {
    if (c < 0) return;
    if (c >= static_cast<int>(colWidths_.size())) colWidths_.resize(c + 1, -1);
    // Gaps before c become -1, the default; negative widths clamp to 0, which hides the column.
    colWidths_[c] = std::max(0, w);
    ++revision_;
}

void GridModel::SetRowHeight(int r, int h) {
    if (r < 0) return;
    if (r >= static_cast<int>(rowHeights_.size())) rowHeights_.resize(r + 1, -1);
    rowHeights_[r] = std::max(0, h);
    ++revision_;
}

const std::string& GridModel::Cell(int c, int r) const {
    if (r < 0 || c < 0 || r >= static_cast<int>(cells_.size())) return kEmpty;
    const auto& row = cells_[r];
    if (c >= static_cast<int>(row.size())) return kEmpty;
    return row[c];
}

void GridModel::SetCell(int c, int r, std::string_view text) {
    if (r < 0 || c < 0) return;
    if (r >= static_cast<int>(cells_.size())) {
        // Empty text beyond the stored cells changes nothing and bumps no revision, since Cell
        // already returns empty there.
        if (text.empty()) return;
        cells_.resize(r + 1);
    }
    auto& row = cells_[r];
    if (c >= static_cast<int>(row.size())) {
        if (text.empty()) return;
        row.resize(c + 1);
    }
    row[c].assign(text);
    ++revision_;
}

}  // namespace kicktab
