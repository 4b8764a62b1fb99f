// The string grid widget: layout, scrolling, mouse, keys and the editor.
#include "string_grid_test.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <utility>

#include "string_grid_fixture.h"

namespace kicktab::test {

namespace {
// Cells the draw-cell callback was asked to paint, with their rectangles.
std::map<std::pair<int, int>, CellRect> PaintedCells(StringGrid& grid) {
    std::map<std::pair<int, int>, CellRect> painted;
    grid.setDrawCell([&](Canvas&, int c, int r, const CellRect& rect, CellState) {
        painted[{c, r}] = rect;
    });
    (void)grid.viewport()->grab();
    grid.setDrawCell(nullptr);
    return painted;
}
}  // namespace

void StringGridTest::fixedCellsStayWhenScrolled() {
    GridFixture f;
    f.grid->setTopRow(10);
    f.grid->setLeftCol(3);
    QCOMPARE(f.grid->topRow(), 10);
    QCOMPARE(f.grid->leftCol(), 3);
    const auto painted = PaintedCells(*f.grid);
    // Header row and fixed column keep their places; the data starts after them.
    QCOMPARE(painted.at({0, 0}), (CellRect{0, 0, 40, 20}));
    QCOMPARE(painted.at({3, 0}), (CellRect{41, 0, 81, 20}));
    QCOMPARE(painted.at({0, 10}), (CellRect{0, 21, 40, 41}));
    QCOMPARE(painted.at({3, 10}), (CellRect{41, 21, 81, 41}));
    QVERIFY(!painted.count({1, 1}));
    QVERIFY(!painted.count({3, 9}));
    QVERIFY(!painted.count({1, 0}));
}

void StringGridTest::zeroWidthColumnIsHidden() {
    GridFixture f;
    f.model.SetColWidth(2, 0);
    f.grid->refresh();
    const auto painted = PaintedCells(*f.grid);
    QVERIFY(!painted.count({2, 1}));
    QCOMPARE(painted.at({1, 1}).Left, 41);
    QCOMPARE(painted.at({3, 1}).Left, 82);
    int c = -1, r = -1;
    QVERIFY(f.grid->cellAt(QPoint(85, 25), &c, &r));
    QCOMPARE(c, 3);
    QCOMPARE(r, 1);
    // Keyboard moves step over the hidden column.
    f.grid->setCurrentCell(1, 1);
    QTest::keyClick(f.grid.get(), Qt::Key_Right);
    QCOMPARE(f.grid->col(), 3);
}

void StringGridTest::clicksReportTheirCells_data() {
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::newRow("data cell 2,2") << CellCentre(2, 2) << false << 2 << 2;
    QTest::newRow("data cell 4,5") << CellCentre(4, 5) << false << 4 << 5;
    QTest::newRow("fixed column, row 3") << CellCentre(0, 3) << true << 0 << 3;
    QTest::newRow("header row, column 1") << CellCentre(1, 0) << true << 1 << 0;
    QTest::newRow("fixed corner") << CellCentre(0, 0) << true << 0 << 0;
}

void StringGridTest::clicksReportTheirCells() {
    QFETCH(QPoint, pos);
    QFETCH(bool, fixed);
    QFETCH(int, col);
    QFETCH(int, row);
    GridFixture f;
    QSignalSpy clicked(f.grid.get(), &StringGrid::cellClicked);
    QSignalSpy fixedClicked(f.grid.get(), &StringGrid::fixedCellClicked);
    QTest::mouseClick(f.viewport(), Qt::LeftButton, {}, pos);
    QSignalSpy& hit = fixed ? fixedClicked : clicked;
    QCOMPARE(hit.count(), 1);
    QCOMPARE((fixed ? clicked : fixedClicked).count(), 0);
    QCOMPARE(hit.at(0).at(0).toInt(), col);
    QCOMPARE(hit.at(0).at(1).toInt(), row);
    if (!fixed) {
        QCOMPARE(f.grid->col(), col);
        QCOMPARE(f.grid->row(), row);
    }
}

void StringGridTest::doubleClickReportsTheCurrentCell() {
    GridFixture f;
    QSignalSpy dbl(f.grid.get(), &StringGrid::cellDoubleClicked);
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, CellCentre(3, 4));
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.at(0).at(0).toInt(), 3);
    QCOMPARE(dbl.at(0).at(1).toInt(), 4);
}

// Making a row current scrolls only up or down, as far as the row needs; a
// mouse press or double click scrolls not at all, even on a cell the edge
// cuts, so that both clicks of a double click land on the same cell.
void StringGridTest::rowsAndClicksKeepTheScroll() {
    GridFixture f;
    f.grid->setTopRow(10);
    f.grid->setLeftCol(6);
    QCOMPARE(f.grid->col(), 1);  // scrolled out of sight
    f.grid->setRow(12);
    QCOMPARE(f.grid->row(), 12);
    QCOMPARE(f.grid->col(), 1);
    QCOMPARE(f.grid->leftCol(), 6);
    QCOMPARE(f.grid->topRow(), 10);
    f.grid->setRow(3);
    QCOMPARE(f.grid->topRow(), 3);
    QCOMPARE(f.grid->leftCol(), 6);

    // The cell at the lower right corner, cut by both edges.
    const int right = f.grid->leftCol() + (f.viewport()->width() - kPitchX) / kPitchX;
    const int bottom = f.grid->topRow() + (f.viewport()->height() - kPitchY) / kPitchY;
    const CellRect cut = f.grid->cellRect(right, bottom);
    QVERIFY(cut.Right > f.viewport()->width() && cut.Bottom > f.viewport()->height());
    QSignalSpy dbl(f.grid.get(), &StringGrid::cellDoubleClicked);
    const QPoint inside(cut.Left + 3, cut.Top + 3);
    QTest::mouseClick(f.viewport(), Qt::LeftButton, {}, inside);
    QTest::mouseDClick(f.viewport(), Qt::LeftButton, {}, inside);
    QCOMPARE(dbl.count(), 1);
    QCOMPARE(dbl.at(0).at(0).toInt(), right);
    QCOMPARE(dbl.at(0).at(1).toInt(), bottom);
    QCOMPARE(f.grid->leftCol(), 6);
    QCOMPARE(f.grid->topRow(), 3);
    // The keys still bring the current cell into view.
    QTest::keyClick(f.grid.get(), Qt::Key_Right);
    QVERIFY(f.grid->leftCol() > 6);
}

void StringGridTest::rangeSelection() {
    GridFixture f;
    QTest::mouseClick(f.viewport(), Qt::LeftButton, {}, CellCentre(1, 1));
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(3, 4));
    QCOMPARE(f.grid->selection(), (GridSelection{1, 1, 3, 4}));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, CellCentre(4, 5));
    QTest::mouseMove(f.viewport(), CellCentre(2, 3));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, CellCentre(2, 3));
    QCOMPARE(f.grid->selection(), (GridSelection{2, 3, 4, 5}));
    QTest::keyClick(f.grid.get(), Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(f.grid->selection(), (GridSelection{2, 4, 4, 5}));
    f.grid->setRangeSelect(false);
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(1, 1));
    QCOMPARE(f.grid->selection(), (GridSelection{1, 1, 1, 1}));
}

void StringGridTest::columnResizedByMouse() {
    GridFixture f;
    QSignalSpy resized(f.grid.get(), &StringGrid::columnResized);
    // Column 1's right border is the grid line at x = 81, in the header row.
    const QPoint border(81, 10);
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, border);
    QTest::mouseMove(f.viewport(), border + QPoint(20, 0));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, border + QPoint(20, 0));
    QCOMPARE(f.model.ColWidth(1), 60);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(0).toInt(), 1);
    QCOMPARE(resized.at(0).at(1).toInt(), 60);
    QCOMPARE(f.grid->cellRect(2, 1).Left, 102);
    // The same drag in a data row selects instead of sizing.
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, QPoint(102 + 60, 30));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, QPoint(102 + 80, 30));
    QCOMPARE(f.model.ColWidth(2), 40);
}

void StringGridTest::editorCommitsAndCancels() {
    GridFixture f;
    QSignalSpy finished(f.grid.get(), &StringGrid::editFinished);
    f.grid->setFocus();
    f.grid->setCurrentCell(2, 2);
    // Without editing enabled typing changes nothing.
    QTest::keyClicks(f.grid.get(), "7");
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.model.Cell(2, 2), std::string("2,2"));

    f.grid->setEditingEnabled(true);
    QTest::keyClicks(f.grid.get(), "4");
    QVERIFY(f.grid->isEditing());
    QTest::keyClicks(f.grid->editor(), "2");
    // Typed text is in the cell at once, before Enter.
    QCOMPARE(f.model.Cell(2, 2), std::string("42"));
    QTest::keyClick(f.grid->editor(), Qt::Key_Return);
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.model.Cell(2, 2), std::string("42"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(2).toBool(), true);

    f.grid->setCurrentCell(3, 2);
    QVERIFY(f.grid->editCell());
    QTest::keyClicks(f.grid->editor(), "99");
    QCOMPARE(f.model.Cell(3, 2), std::string("3,299"));
    QTest::keyClick(f.grid->editor(), Qt::Key_Escape);
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.model.Cell(3, 2), std::string("3,2"));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(2).toBool(), false);
}

void StringGridTest::keyHookSeesKeysFirst() {
    GridFixture f;
    f.grid->setEditingEnabled(true);
    f.grid->setFocus();
    f.grid->setCurrentCell(2, 2);
    QString handled;
    int rejected = 0;
    // Letters H/A/D handled by the owner, digits edited, everything else rejected.
    f.grid->setKeyHook([&](QKeyEvent* e) {
        const QString t = e->text().toUpper();
        if (t == "H" || t == "A" || t == "D") {
            handled += t;
            return true;
        }
        if (!t.isEmpty() && t.at(0).unicode() > '9') {
            ++rejected;
            return true;
        }
        return false;
    });
    QTest::keyClicks(f.grid.get(), "h");
    QCOMPARE(handled, QString("H"));
    QVERIFY(!f.grid->isEditing());
    QCOMPARE(f.model.Cell(2, 2), std::string("2,2"));
    QTest::keyClicks(f.grid.get(), "3");
    QVERIFY(f.grid->isEditing());
    QTest::keyClicks(f.grid->editor(), "xa1");
    QCOMPARE(rejected, 1);
    QCOMPARE(handled, QString("HA"));
    QCOMPARE(f.model.Cell(2, 2), std::string("31"));
    QCOMPARE(f.grid->editor()->text(), QString("31"));
}

void StringGridTest::refreshFollowsTheModel() {
    GridFixture f;
    f.grid->setCurrentCell(5, 20);
    f.model.SetRowCount(5);
    // Painting notices the new revision and brings the current cell back in.
    (void)f.viewport()->grab();
    QCOMPARE(f.grid->row(), 4);
    QCOMPARE(f.grid->topRow(), 1);
    QCOMPARE(f.grid->cellRect(5, 5).Width(), 0);
    QCOMPARE(f.grid->cellRect(5, 4).Top, 84);
}

}  // namespace kicktab::test
