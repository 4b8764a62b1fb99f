// The cell renderer on a canvas that records what it is asked to draw.
#include "views/cell_renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/support/recording.h"

namespace kicktab {
namespace {

using test::RecordingCanvas;

// Every cell is 42 x 15 at (100, 50).
const CellRect kRect{100, 50, 142, 65};
const std::string kWin = "FF000005";    // clWindow
const std::string kBlack = "00000000";  // clBlack

// A text written into the grid at column col, row row before the cell is drawn.
struct Cell {
    int col, row;
    const char* text;
};

// One drawing case: the view number, the pane's count of fixed columns, the texts in the grid, the
// cell that is drawn, and every operation the recording canvas must hold afterwards, in order.
struct Case {
    const char* name;
    int view;
    int fixedCols;
    std::vector<Cell> cells;  // texts written before drawing
    int col, row;
    std::vector<std::string> expected;
};

// The record of text drawn at (x, y) clipped to kRect. For example, At(102, 52, "ab", kWin) is
// "TextAt 100,50-142,65 @102,52 'ab' bg=FF000005 fg=00000000".
std::string At(int x, int y, const char* text, const std::string& bg,
               const std::string& fg = kBlack) {
    return "TextAt 100,50-142,65 @" + std::to_string(x) + "," + std::to_string(y) + " '" + text +
           "' bg=" + bg + " fg=" + fg;
}
// A vertical line at x that runs from y 50 to 66, one past kRect's bottom of 65; x = 142 is the
// cell's right edge and x = 100 its left.
std::string Line(int x, const char* pen, int width) {
    return "VLine x=" + std::to_string(x) + " 50-66 pen=" + pen + " w=" + std::to_string(width);
}
const char* kBluePen = "00FF0000";
const char* kRedPen = "000000FF";
const char* kEdgePen = "00E72CF9";
// The background a marked line is painted with; in these cases a row is marked by writing "1" into
// its column 1.
const std::string kMarked = "00FFE6DC";

// In most cases the first operation is the default drawing of the text at (100, 52) on kWin, and
// the view's own painting follows. The cases on row 3 land on the base row that the test sets for
// every pane.
const Case kCases[] = {
    {"marked line paints column 0",
     10,
     2,
     {{0, 3, "03 A"}, {1, 3, "1"}},
     0,
     3,
     {At(102, 52, "03 A", kMarked, "FF000008")}},
    {"marked line ignored in view 30", 30, 2, {{0, 3, "03 A"}, {1, 3, "1"}}, 0, 3, {}},
    {"view 10 data centred",
     10,
     2,
     {{4, 2, "12"}},
     4,
     2,
     {At(100, 52, "12", kWin), At(114, 52, "12", kWin)}},
    {"view 10 header col 3: left, 3 px blue line",
     10,
     2,
     {{3, 0, "勝点"}},
     3,
     0,
     {At(100, 52, "勝点", kWin), Line(142, kBluePen, 3)}},
    {"view 10 marked data col 6",
     10,
     2,
     {{1, 2, "1"}, {6, 2, "-3"}},
     6,
     2,
     {At(100, 52, "-3", kWin), At(102, 52, "-3", kMarked), At(114, 52, "-3", kMarked),
      Line(142, kBluePen, 3)}},
    {"view 10 edge line at the first scrolling column",
     10,
     2,
     {{2, 1, "5"}},
     2,
     1,
     {At(100, 52, "5", kWin), At(117, 52, "5", kWin), Line(100, kEdgePen, 1)}},
    {"view 30 header two lines and a line",
     30,
     2,
     {{3, 0, "01節\nA"}},
     3,
     0,
     {At(100, 52, "01節\nA", kWin), "Fill 100,50-142,65 bg=" + kWin,
      "Lines 100,50-142,65 '01節\nA' bg=" + kWin, Line(142, kBluePen, 1)}},
    {"view 30 今節 column stays plain",
     30,
     2,
     {{3, 0, "今節"}, {3, 2, "B"}},
     3,
     2,
     {At(100, 52, "B", kWin)}},
    {"view 30 single space coloured even",
     30,
     2,
     {{2, 1, " "}},
     2,
     1,
     {At(100, 52, " ", kWin), At(104, 52, " ", "008CFFFF"), Line(142, kBluePen, 1)}},
    {"view 30 odd game column",
     30,
     2,
     {{3, 1, "2-1"}},
     3,
     1,
     {At(100, 52, "2-1", kWin), At(104, 52, "2-1", "00D2E6FF"), Line(142, kBluePen, 1)}},
    {"view 30 empty game cell plain",
     30,
     2,
     {},
     4,
     1,
     {At(100, 52, "", kWin), Line(142, kBluePen, 1)}},
    {"view 40 base row, column 1",
     40,
     4,
     {{1, 3, "x\ny"}},
     1,
     3,
     {At(100, 52, "x\ny", kWin), "Fill 100,50-142,65 bg=00FFE6E6",
      "Lines 100,50-142,65 'x\ny' bg=00FFE6E6", At(100, 51, "x\ny", "00FFE6E6")}},
    {"view 40 base row, column 5",
     40,
     4,
     {{5, 3, "A"}},
     5,
     3,
     {At(100, 52, "A", kWin), "Fill 100,50-142,65 bg=00FFE6E6",
      "Lines 100,50-142,65 'A' bg=00FFE6E6"}},
    {"view 40 other row with edge line",
     40,
     4,
     {{4, 2, "A"}},
     4,
     2,
     {At(100, 52, "A", kWin), Line(100, kEdgePen, 1)}},
    {"view 60 win streak",
     60,
     4,
     {{5, 2, "3 "}},
     5,
     2,
     {At(100, 52, "3 ", kWin), At(100, 53, "3 ", "00BEFFBE")}},
    {"view 60 loss streak",
     60,
     4,
     {{5, 2, "0 "}},
     5,
     2,
     {At(100, 52, "0 ", kWin), At(100, 53, "0 ", "00DCDCFF")}},
    {"view 60 single result on a marked line",
     60,
     4,
     {{1, 2, "1"}, {5, 2, "3"}},
     5,
     2,
     {At(100, 52, "3", kWin), At(102, 52, "3", kMarked), At(100, 53, "3", kMarked)}},
    {"view 60 streak on a marked line",
     60,
     4,
     {{1, 2, "1"}, {5, 2, "0 "}},
     5,
     2,
     {At(100, 52, "0 ", kWin), At(102, 52, "0 ", kMarked), At(100, 53, "0 ", "00DCDCFF")}},
    {"view 100 red line right of column 4",
     100,
     5,
     {},
     4,
     1,
     {At(100, 52, "", kWin), Line(142, kRedPen, 1)}},
    {"view 101 blue line and edge at column 5",
     101,
     5,
     {},
     5,
     1,
     {At(100, 52, "", kWin), Line(142, kBluePen, 1), Line(100, kEdgePen, 1)}},
    {"view 16 two-line cell shifted by 0.4 unit",
     16,
     2,
     {{5, 1, "1\n2"}},
     5,
     1,
     {At(100, 52, "1\n2", kWin), "Fill 100,50-142,65 bg=" + kWin,
      "Lines 104,50-142,65 '1\n2' bg=" + kWin}},
    {"view 16 column 6 right-aligned from the shifted edge",
     16,
     2,
     {{6, 0, "差"}},
     6,
     0,
     {At(100, 52, "差", kWin), "Fill 100,50-142,65 bg=" + kWin,
      "Lines 104,50-142,65 '差' bg=" + kWin,
      "TextAt 104,50-142,65 @132,52 '差' bg=" + kWin + " fg=" + kBlack}},
    {"view 16 rank column centred both ways",
     16,
     2,
     {{0, 1, "01 A"}},
     0,
     1,
     {At(107, 51, "01 A", "FF000005", "FF000008")}},
    {"view 15 data right-aligned",
     15,
     4,
     {{5, 1, "-3"}},
     5,
     1,
     {At(100, 52, "-3", kWin), At(126, 52, "-3", kWin)}},
    {"view 51 1 px at column 4, 3 px at 5",
     51,
     2,
     {},
     5,
     0,
     {At(100, 52, "", kWin), "Fill 100,50-142,65 bg=" + kWin, "Lines 104,50-142,65 '' bg=" + kWin,
      Line(142, kBluePen, 3)}},
    {"view 90 three pixels in, then centred",
     90,
     4,
     {{2, 1, "7"}},
     2,
     1,
     {At(100, 52, "7", kWin), At(103, 52, "7", kWin), At(117, 52, "7", kWin)}},
    {"view 20 line on every column", 20, 1, {}, 0, 0, {Line(142, kBluePen, 1)}},
    {"view 70 3 px at column 13",
     70,
     4,
     {},
     13,
     0,
     {At(100, 52, "", kWin), Line(142, kBluePen, 3)}},
    {"view 41 wide text starts left of the cell",
     41,
     4,
     {{3, 1, "0123456789"}},
     3,
     1,
     {At(100, 52, "0123456789", kWin), At(86, 52, "0123456789", kWin)}},
};

// Each case gets a fresh pane of 20 columns by 6 rows with 42-pixel default columns and base row
// 3, so nothing carries over from one case to the next.
TEST(CellRenderer, CasesDrawExactly) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        GridPane pane;
        pane.View = ViewId{c.view};
        pane.BaseRow = 3;
        GridModel& g = pane.Grid;
        g.SetColCount(20);
        g.SetRowCount(6);
        g.SetFixedCols(c.fixedCols);
        g.SetDefaultColWidth(42);
        // Texts are written before drawing because several views pick their painting from the
        // content of the cell or of its row, such as a blank, a streak or a marked line.
        for (const Cell& cell : c.cells) g.SetCell(cell.col, cell.row, cell.text);
        RecordingCanvas canvas;
        // Column 0 keeps the default drawing's colours: model them as a fixed cell.
        canvas.SetBrush(clWindow);
        canvas.SetFontColour(clWindowText);
        DrawGridCell(pane, 10, canvas, c.col, c.row, kRect);
        // The whole list is compared, so an extra, missing or reordered drawing call fails the
        // case.
        EXPECT_EQ(canvas.ops, c.expected);
    }
}

TEST(CellRenderer, EachPanePaintsWithItsOwnViewAndBaseRow) {
    std::array<GridPane, 2> panes;
    panes[0].View = ViewId::LatestStandings;
    panes[1].View = ViewId::BaseTeamResults;
    panes[0].BaseRow = 2;
    panes[1].BaseRow = 4;
    for (GridPane& pane : panes) {
        pane.Grid.SetColCount(6);
        pane.Grid.SetRowCount(6);
    }
    RecordingCanvas canvas;
    // Row 4 is pane 1's base row; its three operations match the view 40 base-row case for column
    // 5: default text, fill, lines.
    DrawGridCell(panes[1], 10, canvas, 5, 4, kRect);
    // Grid 2's base row (4), not grid 1's (2), is the highlighted one.
    ASSERT_EQ(canvas.ops.size(), 3u);
    EXPECT_EQ(canvas.ops[1], "Fill 100,50-142,65 bg=00FFE6E6");

    RecordingCanvas other;
    // Row 2 is pane 0's own base row, but in its view no operation may carry the base-row colour,
    // so the highlight depends on the pane's view as well as on its row.
    DrawGridCell(panes[0], 10, other, 5, 2, kRect);
    for (const std::string& op : other.ops) EXPECT_EQ(op.find("FFE6E6"), std::string::npos) << op;
}

TEST(CellRenderer, ViewFortyBeforeAnyBaseRowHighlightsTheHeader) {
    GridPane pane;
    pane.View = ViewId::BaseTeamResults;
    pane.Grid.SetColCount(6);
    pane.Grid.SetCell(2, 0, "勝点");
    RecordingCanvas canvas;
    // Row 0 of a view 40 pane with no base row set gets the same four operations as a base-row
    // cell in column 1, including the second drawing one pixel higher.
    DrawGridCell(pane, 0, canvas, 2, 0, kRect);
    const std::vector<std::string> expected = {
        At(100, 52, "勝点", kWin), "Fill 100,50-142,65 bg=00FFE6E6",
        "Lines 100,50-142,65 '勝点' bg=00FFE6E6", At(100, 51, "勝点", "00FFE6E6")};
    EXPECT_EQ(canvas.ops, expected);
}

TEST(CellRenderer, LinesWithoutOwnWidthUseTheCarriedPen) {
    // Views 16, 20, 30, 90, 100 and 101 draw with whatever width the paint carries.
    GridPane pane;
    pane.View = ViewId::WinLossList;
    pane.Grid.SetColCount(6);
    RecordingCanvas canvas;
    // The width is set on the canvas before drawing; the last operation has to keep it, which
    // shows this view sets no width of its own.
    canvas.SetPenWidth(2);
    DrawGridCell(pane, 0, canvas, 3, 0, kRect);
    ASSERT_FALSE(canvas.ops.empty());
    EXPECT_EQ(canvas.ops.back(), Line(142, kBluePen, 2));
}

struct DefaultCase {
    const char* name;
    CellState state;
    const char* bg;
    const char* fg;
};

// Text goes 2 pixels in from the left and top edges. The second flag, set together with the first,
// gives the plain colours, so a current cell is drawn like an unselected one.
TEST(CellRenderer, DefaultDrawingByCellState) {
    const DefaultCase cases[] = {
        {"fixed", {false, false, true}, "FF00000F", "FF000008"},
        {"selected", {true, false, false}, "FF00000D", "FF00000E"},
        {"current cell", {true, true, false}, "FF000005", "FF000008"},
        {"plain", {false, false, false}, "FF000005", "FF000008"},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel g;
        g.SetCell(1, 1, "ab");
        RecordingCanvas canvas;
        DrawCellDefault(canvas, g, 1, 1, kRect, c.state);
        // The default drawing is a single text operation, with no fill or lines.
        ASSERT_EQ(canvas.ops.size(), 1u);
        EXPECT_EQ(canvas.ops[0], At(102, 52, "ab", c.bg, c.fg));
    }
}

}  // namespace
}  // namespace kicktab
