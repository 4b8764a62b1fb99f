// A small grid for the widget tests: 40 x 20 pixel cells, so each column
// starts 41 pixels after the previous one and each row 21 pixels lower.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "grid/grid_model.h"
#include "ui/fonts.h"
#include "ui/string_grid.h"

namespace kicktab {

// Readable values in failed comparisons.
inline char* toString(const CellRect& r) {
    return QTest::toString(
        QStringLiteral("(%1,%2)-(%3,%4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
}
inline char* toString(const GridSelection& s) {
    return QTest::toString(
        QStringLiteral("[%1,%2 .. %3,%4]").arg(s.Left).arg(s.Top).arg(s.Right).arg(s.Bottom));
}

}  // namespace kicktab

namespace kicktab::test {

inline constexpr int kPitchX = 41;
inline constexpr int kPitchY = 21;

// Centre of a cell whose column and row offsets from the top-left (after
// fixed areas and scrolling) are given in pitches.
inline QPoint CellCentre(int colIndex, int rowIndex) {
    return QPoint(colIndex * kPitchX + 20, rowIndex * kPitchY + 10);
}

struct GridFixture {
    GridModel model;
    std::unique_ptr<StringGrid> grid;

    explicit GridFixture(int cols = 12, int rows = 30, int width = 260, int height = 180) {
        model.SetColCount(cols);
        model.SetRowCount(rows);
        model.SetFixedCols(1);
        model.SetDefaultColWidth(40);
        model.SetDefaultRowHeight(20);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                model.SetCell(c, r, std::to_string(c) + "," + std::to_string(r));
        grid = std::make_unique<StringGrid>();
        grid->setGridFont(DesignedFont(QStringLiteral("ＭＳ ゴシック"), 10));
        grid->setModel(&model);
        grid->resize(width, height);
        grid->show();
        (void)QTest::qWaitForWindowExposed(grid.get());
    }

    QWidget* viewport() const { return grid->viewport(); }
};

}  // namespace kicktab::test
