/*
 * A scrollable grid widget that draws a GridModel's cells through a GridGeometry holding column
 * and row positions, fixed counts and the scroll position. Most entry points first call
 * syncIfChanged, which resyncs the geometry only when the model's revision differs from the one
 * last seen; it then clamps the current cell, updates the scroll bars and keeps an open editor in
 * step. The scroll bars follow the geometry and drive it only when the user moves them. Painting
 * fills the unused room, paints the fixed corner, fixed rows, fixed columns and data through one
 * QtCanvas, and ends with the dotted focus frame.
 */
#include "ui/string_grid.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <algorithm>

#include "grid/default_drawing.h"
#include "ui/colours.h"
#include "ui/grid_geometry.h"
#include "ui/qt_canvas.h"
#include "ui/text_cache.h"

namespace kicktab {

namespace {
// Grid lines: a darker grey between fixed cells than between data cells.
const QColor kFixedLineColour(160, 160, 160);
const QColor kDataLineColour(192, 192, 192);

// Fills in bands of at most 64 lines: the raster engine hands taller fills to
// worker threads and waits for them, which costs a grid's thin strips more
// than it saves.
void FillInBands(QPainter& painter, const QRect& rect, const QColor& colour) {
    constexpr int kBand = 64;
    // For example, a rectangle with top 0 and bottom 149 is filled as rows 0–63, 64–127 and
    // 128–149. A rectangle whose bottom is above its top fills nothing.
    for (int y = rect.top(); y <= rect.bottom(); y += kBand)
        painter.fillRect(
            QRect(rect.left(), y, rect.width(), std::min(kBand, rect.bottom() + 1 - y)), colour);
}
}  // namespace

StringGrid::StringGrid(QWidget* parent)
    : QAbstractScrollArea(parent),
      geom_(std::make_unique<GridGeometry>()),
      textCache_(std::make_unique<TextCache>()) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // The viewport paints every pixel itself (opaque, no auto fill), so paintCells must cover the
    // whole area it is given.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The editor is a child of the viewport, so it is placed in cell coordinates; the event filter
    // routes its events through the grid.
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    editor_->hide();
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // An editCol_ below 0 is taken as no cell being edited.
        if (!model_ || editCol_ < 0) return;
        // The cell holds what is typed at once, as the owner reads it on keys.
        model_->SetCell(editCol_, editRow_, text.toUtf8().toStdString());
        // Recording the revision after its own edit keeps syncIfChanged from resyncing and from
        // resetting the editor's text for a change the grid made itself.
        seenRevision_ = model_->Revision();
        emit cellEdited(editCol_, editRow_);
        viewport()->update();
    });
    // Bar values count cells past the fixed ones, so a single step of 1 moves one column or row.
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
}

StringGrid::~StringGrid() = default;

void StringGrid::setModel(GridModel* model) {
    // An open edit is ended before the model it belongs to is replaced.
    if (isEditing()) endEdit(false);
    model_ = model;
    // The all-ones value marks the revision as not yet seen, so refresh's syncIfChanged resyncs to
    // the new model.
    seenRevision_ = ~uint64_t{0};
    col_ = row_ = anchorCol_ = anchorRow_ = 0;
    refresh();
    // The current cell starts at the first non-fixed cell, once the geometry knows the fixed
    // counts.
    if (model_) setCurrentCell(geom_->FixedCols(), geom_->FixedRows());
}

void StringGrid::refresh() {
    seenRevision_ = ~uint64_t{0};
    syncIfChanged();
    viewport()->update();
}

void StringGrid::syncIfChanged() {
    if (!model_) {
        *geom_ = GridGeometry{};
        return;
    }
    if (model_->Revision() == seenRevision_) return;
    seenRevision_ = model_->Revision();
    // The viewport size is given before Sync, so Sync works with the current size.
    geom_->SetViewport(viewport()->width(), viewport()->height());
    geom_->Sync(*model_);
    // Clamping after Sync keeps the current cell and the anchor inside a model that may have
    // shrunk.
    clampCurrent();
    updateScrollBars();
    if (isEditing()) {
        // An edit held open across a model change shows the cell's new text at the cell's new
        // place. Equal text is not set again, because setText would reset the editor's cursor.
        const QString text = QString::fromUtf8(model_->Cell(editCol_, editRow_));
        if (editor_->text() != text) editor_->setText(text);
        placeEditor();
    }
}

void StringGrid::updateScrollBars() {
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    // The bars' signals stay on: the scroll area shows or hides a bar when its
    // range changes. The geometry already holds the position; the bars only
    // follow it, so their moves must not scroll the grid.
    const int left = geom_->LeftCol() - geom_->FixedCols();
    const int top = geom_->TopRow() - geom_->FixedRows();
    // While this flag is set, scrollContentsBy ignores the moves the bars make.
    followingGeometry_ = true;
    h->setRange(0, geom_->MaxLeftCol() - geom_->FixedCols());
    h->setValue(left);
    // For example, left column 5 and last visible column 12 give a page step of 7; the step is
    // never less than 1.
    h->setPageStep(std::max(1, geom_->LastVisibleCol() - geom_->LeftCol()));
    v->setRange(0, geom_->MaxTopRow() - geom_->FixedRows());
    v->setValue(top);
    v->setPageStep(std::max(1, geom_->LastVisibleRow() - geom_->TopRow()));
    followingGeometry_ = false;
}

// The offsets are ignored: the bars' values are read back into the geometry's left column and top
// row, and the whole viewport is repainted.
void StringGrid::scrollContentsBy(int, int) {
    if (followingGeometry_) return;
    geom_->SetLeftCol(geom_->FixedCols() + horizontalScrollBar()->value());
    geom_->SetTopRow(geom_->FixedRows() + verticalScrollBar()->value());
    if (isEditing()) placeEditor();
    viewport()->update();
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A resize changes which cells are visible, and with them the bars' ranges and page steps.
    geom_->SetViewport(viewport()->width(), viewport()->height());
    updateScrollBars();
    if (isEditing()) placeEditor();
}

int StringGrid::leftCol() const { return geom_->LeftCol(); }
int StringGrid::topRow() const { return geom_->TopRow(); }

void StringGrid::setLeftCol(int col) {
    syncIfChanged();
    geom_->SetLeftCol(col);
    updateScrollBars();
    viewport()->update();
}

void StringGrid::setTopRow(int row) {
    syncIfChanged();
    geom_->SetTopRow(row);
    updateScrollBars();
    viewport()->update();
}

CellRect StringGrid::cellRect(int col, int row) const {
    // syncIfChanged only refreshes the cached geometry, so const methods reach it through a
    // const_cast.
    const_cast<StringGrid*>(this)->syncIfChanged();
    return geom_->CellRectOf(col, row);
}

bool StringGrid::cellAt(QPoint pos, int* col, int* row) const {
    const_cast<StringGrid*>(this)->syncIfChanged();
    // With no model, no cell is hit, whatever the geometry holds.
    return model_ && geom_->HitCell(pos.x(), pos.y(), col, row);
}

void StringGrid::setDrawCell(DrawCellFn fn) {
    drawCell_ = std::move(fn);
    viewport()->update();
}

void StringGrid::setDefaultDrawing(bool on) {
    defaultDrawing_ = on;
    viewport()->update();
}

void StringGrid::setGridFont(const QFont& font) {
    setFont(font);
    editor_->setFont(font);
    viewport()->update();
}

void StringGrid::clampCurrent() {
    // The current cell is clamped to the non-fixed cells, and currentCellChanged is emitted only
    // when the cell actually moved.
    const int c = std::clamp(col_, geom_->FixedCols(), geom_->ColCount() - 1);
    const int r = std::clamp(row_, geom_->FixedRows(), geom_->RowCount() - 1);
    if (c != col_ || r != row_) {
        col_ = c;
        row_ = r;
        emit currentCellChanged(col_, row_);
    }
    // The anchor is clamped the same way, without a signal.
    anchorCol_ = std::clamp(anchorCol_, geom_->FixedCols(), geom_->ColCount() - 1);
    anchorRow_ = std::clamp(anchorRow_, geom_->FixedRows(), geom_->RowCount() - 1);
}

void StringGrid::setCurrentCell(int col, int row) { moveCurrent(col, row, false); }

// Keeps the current column and scrolls only as far as needed to reveal the row.
void StringGrid::setRow(int row) { moveCurrent(col_, row, false, Reveal::RowOnly); }

void StringGrid::moveCurrent(int col, int row, bool extend, Reveal reveal) {
    syncIfChanged();
    if (!model_) return;
    const int c = std::clamp(col, geom_->FixedCols(), geom_->ColCount() - 1);
    const int r = std::clamp(row, geom_->FixedRows(), geom_->RowCount() - 1);
    // Moving to another cell ends an open edit on the old cell before col_ and row_ change.
    if (isEditing() && (c != editCol_ || r != editRow_)) endEdit(true);
    // The selection before the move is kept so that selectionChanged is emitted only when the
    // range really changes.
    const GridSelection before = selection();
    const bool moved = c != col_ || r != row_;
    col_ = c;
    row_ = r;
    // Without extend, or with range selection off, the anchor follows the current cell and the
    // selection shrinks to that one cell.
    if (!extend || !rangeSelect_) {
        anchorCol_ = c;
        anchorRow_ = r;
    }
    // Reveal::RowOnly passes -1 as the column, so only the row is scrolled into view;
    // Reveal::Nothing leaves the scroll position alone.
    if (reveal != Reveal::Nothing) geom_->EnsureVisible(reveal == Reveal::Cell ? c : -1, r);
    updateScrollBars();
    if (moved) emit currentCellChanged(col_, row_);
    if (selection() != before) emit selectionChanged();
    viewport()->update();
}

// The selection is the rectangle spanned by the current cell and the anchor, in either order. For
// example, current (5, 2) and anchor (3, 7) give left 3, top 2, right 5, bottom 7.
GridSelection StringGrid::selection() const {
    return GridSelection{std::min(col_, anchorCol_), std::min(row_, anchorRow_),
                         std::max(col_, anchorCol_), std::max(row_, anchorRow_)};
}

void StringGrid::setSelection(const GridSelection& sel) {
    // The current cell goes to the top-left corner and the clamped anchor to the bottom-right;
    // without range selection, only the top-left cell stays selected.
    moveCurrent(sel.Left, sel.Top, false);
    if (!rangeSelect_) return;
    const GridSelection before = selection();
    anchorCol_ = std::clamp(sel.Right, geom_->FixedCols(), geom_->ColCount() - 1);
    anchorRow_ = std::clamp(sel.Bottom, geom_->FixedRows(), geom_->RowCount() - 1);
    if (selection() != before) emit selectionChanged();
    viewport()->update();
}

void StringGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    paintCells(painter, event->rect());
}

void StringGrid::paintCells(QPainter& painter, const QRect& area) {
    // Syncing before painting makes a model changed without refresh still paint as it now is.
    syncIfChanged();
    painter.save();
    painter.setClipRect(area);
    if (!model_) FillInBands(painter, area, ResolveColour(clWindow, palette()));
    if (model_) {
        const GridGeometry& g = *geom_;
        QtCanvas canvas(painter, *textCache_, font(), palette());
        const int fc = g.FixedCols();
        const int fr = g.FixedRows();
        const int lastCol = g.LastVisibleCol();
        const int lastRow = g.LastVisibleRow();
        const int fw = g.FixedWidth();
        const int fh = g.FixedHeight();
        const int vw = g.ViewportWidth();
        const int vh = g.ViewportHeight();
        // Only the room right of and below the cells; the cells cover the rest.
        const int usedRight = g.ColX(lastCol) + g.ColWidth(lastCol) + 1;
        const int usedBottom = g.RowY(lastRow) + g.RowHeight(lastRow) + 1;
        const QColor window = ResolveColour(clWindow, palette());
        FillInBands(painter, QRect(usedRight, 0, vw - usedRight, vh) & area, window);
        // The right strip runs the full height, while the bottom strip reaches only to usedRight,
        // so the corner is not filled twice.
        FillInBands(painter, QRect(0, usedBottom, usedRight, vh - usedBottom) & area, window);
        // The fixed corner, the fixed rows, the fixed columns, then the data.
        paintRegion(canvas, painter, 0, fr - 1, 0, fc - 1, QRect(0, 0, fw, fh) & area,
                    kFixedLineColour);
        paintRegion(canvas, painter, 0, fr - 1, g.LeftCol(), lastCol,
                    QRect(fw, 0, vw - fw, fh) & area, kFixedLineColour);
        paintRegion(canvas, painter, g.TopRow(), lastRow, 0, fc - 1,
                    QRect(0, fh, fw, vh - fh) & area, kFixedLineColour);
        paintRegion(canvas, painter, g.TopRow(), lastRow, g.LeftCol(), lastCol,
                    QRect(fw, fh, vw - fw, vh - fh) & area, kDataLineColour);
        // Pending text must go out before the focus frame is drawn straight on the painter.
        canvas.Flush();
        const CellRect cur = g.CellRectOf(col_, row_);
        // The dotted frame is drawn only with focus, with no editor open and over a shown column.
        // Taking 1 off the width and height keeps it inside the cell.
        if (hasFocus() && !isEditing() && cur.Width() > 0) {
            // The last region's clip is widened again to the whole paint area, since the current
            // cell may lie in any region.
            painter.setClipRect(area);
            painter.setPen(QPen(ResolveColour(clWindowText, palette()), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cur.Left, cur.Top, cur.Width() - 1, cur.Height() - 1);
        }
    }
    painter.restore();
}

void StringGrid::paintRegion(QtCanvas& canvas, QPainter& painter, int row0, int row1, int col0,
                             int col1, const QRect& clip, const QColor& lineColour) {
    if (row1 < row0 || col1 < col0 || clip.isEmpty()) return;
    const GridGeometry& g = *geom_;
    painter.setClipRect(clip);
    // Grid lines first, one thin rectangle each: the line after every shown
    // column and row; the cells then paint over everything else.
    const int right = g.ColX(col1) + g.ColWidth(col1) + (g.ColWidth(col1) > 0 ? 1 : 0);
    const int bottom = g.RowY(row1) + g.RowHeight(row1) + (g.RowHeight(row1) > 0 ? 1 : 0);
    const int left = g.ColX(col0);
    const int top = g.RowY(row0);
    for (int c = col0; c <= col1; ++c)
        if (g.ColWidth(c) > 0)
            FillInBands(painter, QRect(g.ColX(c) + g.ColWidth(c), top, 1, bottom - top),
                        lineColour);
    for (int r = row0; r <= row1; ++r)
        if (g.RowHeight(r) > 0)
            painter.fillRect(QRect(left, g.RowY(r) + g.RowHeight(r), right - left, 1), lineColour);
    const GridSelection sel = selection();
    for (int r = row0; r <= row1; ++r) {
        for (int c = col0; c <= col1; ++c) {
            const CellRect rect = g.CellRectOf(c, r);
            if (rect.Width() <= 0 || rect.Height() <= 0) continue;
            CellState state;
            state.Fixed = c < g.FixedCols() || r < g.FixedRows();
            state.Focused = c == col_ && r == row_;
            // Fixed cells never show as selected, even inside the selected range.
            state.Selected =
                !state.Fixed && c >= sel.Left && c <= sel.Right && r >= sel.Top && r <= sel.Bottom;
            // With default drawing off, only the owner's callback paints the cell.
            if (defaultDrawing_) DrawCellDefault(canvas, *model_, c, r, rect, state);
            if (drawCell_) drawCell_(canvas, c, r, rect, state);
        }
    }
    // Pending text is drawn before the next region sets its own clip.
    canvas.Flush();
}

}  // namespace kicktab
