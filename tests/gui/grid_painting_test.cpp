/*
 * Checks the colours that the cell renderer paints on a real StringGrid. PaintedGrid gives the
 * first pane of a MainState an 8 by 6 model of 40 by 20 pixel cells and routes the grid's cell
 * drawing to DrawGridCell for that pane. It reads back one pixel near the bottom of a chosen cell.
 * Each data row sets the view, the fixed columns, the cell and its text, and whether the row is
 * marked through column 1. It also sets the edge and offset of the pixel and the expected RGB. The
 * palette is set first, so that fixed-cell faces and the base colour have known values.
 */
#include "grid_painting_test.h"

#include <QImage>
#include <QTest>

#include "session/main_state.h"
#include "string_grid_fixture.h"
#include "views/cell_renderer.h"

namespace kicktab::test {

namespace {

// Grid 1 of a main state shown by a widget whose cells are drawn by the renderer.
struct PaintedGrid {
    // The draw lambda captures this, so the PaintedGrid must stay at its address while the grid
    // paints.
    MainState state;
    std::unique_ptr<StringGrid> grid;

    PaintedGrid(int view, int fixedCols) {
        state.Panes[0].View = ViewId{view};
        state.CellUnit = 10;
        GridModel& m = state.Panes[0].Grid;
        m.SetColCount(8);
        m.SetRowCount(6);
        m.SetFixedCols(fixedCols);
        m.SetDefaultColWidth(40);
        m.SetDefaultRowHeight(20);
        grid = std::make_unique<StringGrid>();
        grid->setGridFont(DesignedFont(QStringLiteral("ＭＳ ゴシック"), 10));
        grid->setModel(&m);
        grid->setDrawCell([this](Canvas& c, int col, int row, const CellRect& r, CellState st) {
            DrawGridCell(state.Panes[0], state.CellUnit, c, col, row, r, st);
        });
        grid->resize(400, 200);
    }

    // Grabs the viewport on each call, so the pixel reflects the model and palette as they are at
    // that moment.
    QImage Image() { return grid->viewport()->grab().toImage(); }
    // The x is taken from the right edge, where a negative dx moves inward, or from the left edge.
    // The y is two pixels above the cell's bottom. Alpha is masked off so that the value compares
    // with Rgb.
    QRgb Pixel(int col, int row, bool fromRight, int dx) {
        const CellRect r = grid->cellRect(col, row);
        const int x = fromRight ? r.Right + dx : r.Left + dx;
        return Image().pixel(x, r.Bottom - 2) & 0xFFFFFF;
    }
};

// Masked the same way as Pixel, so the two compare as plain RGB.
QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFF; }

}  // namespace

void GridPaintingTest::rendererColours_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("fixedCols");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("fromRight");
    QTest::addColumn<int>("dx");
    QTest::addColumn<unsigned>("expected");
    const unsigned marked = Rgb(220, 230, 255);
    const unsigned blue = Rgb(0, 0, 255);
    const unsigned white = Rgb(255, 255, 255);
    // A marked row is made by writing "1" into column 1 of that row; the mark colour is expected
    // both in the fixed column and in a data cell.
    QTest::newRow("marked line, column 0")
        << 10 << 2 << 0 << 3 << "" << true << true << -3 << marked;
    QTest::newRow("marked line, data cell")
        << 10 << 2 << 5 << 3 << "" << true << true << -3 << marked;
    // View 30 shows the fixed-cell face on a marked row instead of the mark colour.
    QTest::newRow("view 30 ignores marks")
        << 30 << 2 << 0 << 3 << "" << true << true << -3 << Rgb(0xEF, 0xEF, 0xEF);
    // Right of column 3 in view 10, blue is expected at offsets 0 and -1 and white at -2; column 4
    // has no line.
    QTest::newRow("view 10 blue line on the grid line")
        << 10 << 2 << 3 << 2 << "" << false << true << 0 << blue;
    QTest::newRow("view 10 blue line one pixel in")
        << 10 << 2 << 3 << 2 << "" << false << true << -1 << blue;
    QTest::newRow("view 10 three pixels, no more")
        << 10 << 2 << 3 << 2 << "" << false << true << -2 << white;
    QTest::newRow("view 10 no line at column 4")
        << 10 << 2 << 4 << 2 << "" << false << true << -1 << white;
    // With five fixed columns in view 100, red lies only on the right edge of column 4 and blue on
    // that of column 5.
    QTest::newRow("view 100 red line right of column 4")
        << 100 << 5 << 4 << 2 << "" << false << true << 0 << Rgb(255, 0, 0);
    QTest::newRow("view 100 one pixel wide")
        << 100 << 5 << 4 << 2 << "" << false << true << -1 << white;
    QTest::newRow("view 100 blue right of column 5")
        << 100 << 5 << 5 << 2 << "" << false << true << 0 << blue;
    // The text "3 " with a trailing space gives green, and "0 " gives red. Plain "3" stays white,
    // and a mark does not override the green.
    QTest::newRow("view 60 win streak")
        << 60 << 4 << 5 << 2 << "3 " << false << true << -3 << Rgb(190, 255, 190);
    QTest::newRow("view 60 loss streak")
        << 60 << 4 << 5 << 2 << "0 " << false << true << -3 << Rgb(255, 220, 220);
    QTest::newRow("view 60 single result")
        << 60 << 4 << 5 << 2 << "3" << false << true << -3 << white;
    QTest::newRow("view 60 streak on a marked line")
        << 60 << 4 << 5 << 2 << "3 " << true << true << -3 << Rgb(190, 255, 190);
    // Read at the left edge of column 4, the first non-fixed column here, in a data row; header
    // row 0 gets no line.
    QTest::newRow("fixed edge line")
        << 60 << 4 << 4 << 2 << "" << false << false << 0 << Rgb(249, 44, 231);
    QTest::newRow("no edge line in the header")
        << 60 << 4 << 4 << 0 << "" << false << false << 0 << white;
    QTest::newRow("view 30 game cell, even column")
        << 30 << 2 << 2 << 1 << " " << false << true << -3 << Rgb(255, 255, 140);
}

void GridPaintingTest::rendererColours() {
    QFETCH(int, view);
    QFETCH(int, fixedCols);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, marked);
    QFETCH(bool, fromRight);
    QFETCH(int, dx);
    QFETCH(unsigned, expected);
    PaintedGrid p(view, fixedCols);
    // Fixed cells must have a known face colour for the view-30 case.
    QPalette pal = p.grid->palette();
    // Fixed cells take the Button colour and ordinary cells the Base colour, so both are pinned.
    pal.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
    pal.setColor(QPalette::Base, Qt::white);
    p.grid->setPalette(pal);
    // The text goes into the model before Pixel grabs the image, so the renderer sees it.
    p.state.Panes[0].Grid.SetCell(col, row, text.toStdString());
    if (marked) p.state.Panes[0].Grid.SetCell(1, row, "1");
    const QRgb got = p.Pixel(col, row, fromRight, dx);
    // Comparing hex strings makes a failure print both colours readably.
    QCOMPARE(QString::number(got, 16), QString::number(expected, 16));
}

void GridPaintingTest::headerRowOnWindowColour() {
    PaintedGrid p(10, 2);
    QPalette pal = p.grid->palette();
    pal.setColor(QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
    pal.setColor(QPalette::Base, Qt::white);
    p.grid->setPalette(pal);
    // Column 0 keeps the fixed-cell face, the rest of row 0 is on the window colour.
    QCOMPARE(QString::number(p.Pixel(0, 0, true, -3), 16),
             QString::number(Rgb(0xEF, 0xEF, 0xEF), 16));
    // Column 2 is past the two fixed columns, so its header cell shows the white window colour
    // rather than the face.
    QCOMPARE(QString::number(p.Pixel(2, 0, true, -3), 16), QString::number(Rgb(255, 255, 255), 16));
}

}  // namespace kicktab::test
