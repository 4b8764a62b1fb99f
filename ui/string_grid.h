// A string grid over a GridModel, drawn cell by cell like the owner-drawn
// grids the views were designed for: fixed rows and columns that do not
// scroll, per-column widths and per-row heights from the model (width 0
// hides a column), 1-pixel grid lines, a current cell, range selection,
// column sizing with the mouse on the header row, and an in-place editor.
//
// Each cell is painted in two steps: the default drawing (DrawCellDefault),
// then the owner's draw-cell callback, both on the same Canvas so that
// colours and pens carry from cell to cell within one paint. Cells are
// painted row by row, left to right, the fixed areas first.
//
// The widget does not own the model; the model must outlive it (or be
// replaced with setModel(nullptr) first). Texts in the model are UTF-8.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>

#include "grid/canvas.h"
#include "grid/grid_model.h"

class QLineEdit;
class QMenu;
class QKeyEvent;

namespace kicktab {

class GridGeometry;
class QtCanvas;
class TextCache;

// A range of cells, inclusive on all sides.
struct GridSelection {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const GridSelection&, const GridSelection&) = default;
};

class StringGrid : public QAbstractScrollArea {
    Q_OBJECT

  public:
    // Paints over the default drawing of one cell; rect is in viewport pixels.
    using DrawCellFn = std::function<void(Canvas&, int col, int row, const CellRect&, CellState)>;
    // Sees every key pressed in the grid or its editor before the grid does;
    // returns true when it has handled (or rejected) the key, which then goes
    // no further: it neither moves the current cell nor reaches the editor.
    using KeyHookFn = std::function<bool(QKeyEvent* event)>;
    // The tool tip of a cell; an empty text shows none.
    using ToolTipFn = std::function<QString(int col, int row)>;

    explicit StringGrid(QWidget* parent = nullptr);
    ~StringGrid() override;

    void setModel(GridModel* model);
    GridModel* model() const { return model_; }
    // Re-reads counts and sizes from the model and repaints. The grid also
    // does this by itself when it paints and the model's revision has moved.
    void refresh();

    void setDrawCell(DrawCellFn fn);
    // Off: only the draw-cell callback paints the cells (on the grid lines).
    void setDefaultDrawing(bool on);
    // The grid's font; cells are measured and drawn in it.
    void setGridFont(const QFont& font);
    QFont gridFont() const { return font(); }

    // Current cell. Clamped into the scrolling area (never a fixed cell);
    // the selection collapses onto it and the grid scrolls to show it.
    // A mouse press makes the cell under it current without scrolling: it is
    // on screen already, and a scroll between the two clicks of a double
    // click would move another cell under the second.
    int col() const { return col_; }
    int row() const { return row_; }
    void setCurrentCell(int col, int row);
    // Row `row` in the current column, scrolled to only up or down: a click
    // on a row header picks its row where the grid stands, even when the
    // current column lies scrolled out of sight.
    void setRow(int row);
    void setCol(int col) { setCurrentCell(col, row_); }
    GridSelection selection() const;
    void setSelection(const GridSelection& sel);
    // Off: the selection is the current cell only (no drag, no shift).
    void setRangeSelect(bool on) { rangeSelect_ = on; }
    bool rangeSelect() const { return rangeSelect_; }

    // Scrolling position: the first scrolling column and row shown.
    int leftCol() const;
    int topRow() const;
    void setLeftCol(int col);
    void setTopRow(int row);

    // The rectangle of a cell in viewport pixels (the grid lines lie just
    // right of and below it); empty when the cell is not visible.
    CellRect cellRect(int col, int row) const;
    // The cell under a viewport point; false outside every cell.
    bool cellAt(QPoint viewportPos, int* col, int* row) const;

    // Column sizing by dragging a column border in a fixed row. Default on.
    void setColumnSizing(bool on) { columnSizing_ = on; }

    // In-place editing. When enabled, typing a printable character starts the
    // editor on the current cell (F2 and a double click do not). Every change
    // in the editor is written to the model at once; Enter ends the edit and
    // keeps the text, Esc ends it and puts the old text back.
    void setEditingEnabled(bool on);
    bool editingEnabled() const { return editing_; }
    bool editCell();  // starts the editor on the current cell; false if it cannot
    void commitEdit();
    void cancelEdit();
    bool isEditing() const;
    QLineEdit* editor() const { return editor_; }
    void setKeyHook(KeyHookFn fn) { keyHook_ = std::move(fn); }

    // Shown at the mouse on a right click, after contextMenuRequested; the
    // right click does not move the current cell. Not owned.
    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }

    // Tool tips of cells, asked when the mouse rests over one.
    void setCellToolTip(ToolTipFn fn) { toolTip_ = std::move(fn); }
    // The tool tip of the cell under a viewport point; empty when none.
    QString toolTipAt(QPoint viewportPos) const;

    // Paints the whole grid (as the screen shows it) on a painter's device,
    // without scroll bars; used for pictures of the window and for tests.
    void paintCells(QPainter& painter, const QRect& area);

  signals:
    // A left click on a scrolling cell (after it became current).
    void cellClicked(int col, int row);
    // A double click; the cell is the current one.
    void cellDoubleClicked(int col, int row);
    // A left click on a cell of a fixed column or a fixed row.
    void fixedCellClicked(int col, int row);
    void currentCellChanged(int col, int row);
    void selectionChanged();
    // The editor changed the text of a cell (already in the model).
    void cellEdited(int col, int row);
    // The editor ended: kept true for Enter, false for Esc.
    void editFinished(int col, int row, bool kept);
    // The user dragged a column border; the model already holds the width.
    void columnResized(int col, int width);
    // A right click, before the context menu (if any) is shown.
    void contextMenuRequested(int col, int row, QPoint globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    void syncIfChanged();
    void updateScrollBars();
    void clampCurrent();
    // What moving the current cell scrolls into view.
    enum class Reveal { Cell, RowOnly, Nothing };
    void moveCurrent(int col, int row, bool extend, Reveal reveal = Reveal::Cell);
    bool handleNavigationKey(QKeyEvent* event);
    void placeEditor();
    void endEdit(bool keep);
    void paintRegion(QtCanvas& canvas, QPainter& painter, int row0, int row1, int col0, int col1,
                     const QRect& clip, const QColor& lineColour);

    GridModel* model_ = nullptr;
    uint64_t seenRevision_ = ~uint64_t{0};
    std::unique_ptr<GridGeometry> geom_;
    std::unique_ptr<TextCache> textCache_;
    DrawCellFn drawCell_;
    KeyHookFn keyHook_;
    ToolTipFn toolTip_;
    bool defaultDrawing_ = true;
    bool rangeSelect_ = true;
    bool columnSizing_ = true;
    bool editing_ = false;
    int col_ = 0;
    int row_ = 0;
    int anchorCol_ = 0;
    int anchorRow_ = 0;
    bool dragSelecting_ = false;
    bool pressedOnCell_ = false;
    int sizingCol_ = -1;
    int sizingStartX_ = 0;
    int sizingStartWidth_ = 0;
    bool forwardingKey_ = false;
    bool followingGeometry_ = false;  // the bars are being set from the geometry
    QLineEdit* editor_ = nullptr;
    int editCol_ = -1;
    int editRow_ = -1;
    std::string editOriginal_;
    QMenu* contextMenu_ = nullptr;
};

}  // namespace kicktab
