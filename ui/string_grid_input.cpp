// StringGrid: mouse, keyboard, tool tips and the in-place editor.
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include "ui/grid_geometry.h"
#include "ui/string_grid.h"

namespace kicktab {

// A press is routed by priority. A left press on a column border in a fixed row starts sizing.
// Otherwise, a right press on a cell raises the context menu without moving the current cell, and
// a left press on a fixed cell only reports it. A left press on a scrolling cell makes it current,
// arms drag selection and marks the press so that the release emits cellClicked.
void StringGrid::mousePressEvent(QMouseEvent* event) {
    syncIfChanged();
    // Cleared first so that a release after a press on a border, outside every cell or with
    // another button emits no cellClicked.
    pressedOnCell_ = false;
    if (!model_) return;
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && columnSizing_) {
        const int border = geom_->ColumnBorderAt(pos.x(), pos.y());
        if (border >= 0) {
            if (isEditing()) endEdit(true);
            sizingCol_ = border;
            sizingStartX_ = pos.x();
            // The drag width is taken from these two values: a start width of 80 with the press at
            // x=200 gives 110 when the mouse reaches x=230.
            sizingStartWidth_ = geom_->ColWidth(border);
            return;
        }
    }
    int c = 0;
    int r = 0;
    if (!geom_->HitCell(pos.x(), pos.y(), &c, &r)) return;
    if (event->button() == Qt::RightButton) {
        emit contextMenuRequested(c, r, event->globalPosition().toPoint());
        if (contextMenu_) contextMenu_->popup(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    if (c < geom_->FixedCols() || r < geom_->FixedRows()) {
        emit fixedCellClicked(c, r);
        return;
    }
    const bool extend = rangeSelect_ && (event->modifiers() & Qt::ShiftModifier);
    moveCurrent(c, r, extend, Reveal::Nothing);
    // Drag selection is armed only when range selection is on; otherwise moving with the button
    // down leaves the selection on one cell.
    dragSelecting_ = rangeSelect_;
    pressedOnCell_ = true;
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // A move does one of three things, in this order: it resizes the column being sized, it
    // extends a drag selection while the left button is held, or it only sets the hover cursor.
    if (sizingCol_ >= 0) {
        // Narrower than one pixel would hide the column for good.
        const int width = std::max(1, sizingStartWidth_ + pos.x() - sizingStartX_);
        // The model is written only when the width actually changes, so a move of the mouse along
        // the row costs no write and no repaint.
        if (model_ && width != model_->ColWidth(sizingCol_)) {
            model_->SetColWidth(sizingCol_, width);
            // The geometry re-reads the new width before the repaint, so the drawn columns follow
            // the mouse.
            syncIfChanged();
            viewport()->update();
        }
        return;
    }
    if (dragSelecting_ && (event->buttons() & Qt::LeftButton)) {
        int c = 0;
        int r = 0;
        // Extends from the anchor and, with the default reveal, scrolls the cell into view.
        // Positions outside every cell are ignored, so the selection keeps its last cell.
        if (geom_->HitCell(pos.x(), pos.y(), &c, &r)) moveCurrent(c, r, true);
        return;
    }
    const bool onBorder = columnSizing_ && model_ && geom_->ColumnBorderAt(pos.x(), pos.y()) >= 0;
    viewport()->setCursor(onBorder ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The end of a sizing drag reports the column's final width once. Each move has already
    // written its own width to the model.
    if (sizingCol_ >= 0) {
        const int col = sizingCol_;
        sizingCol_ = -1;
        if (model_) emit columnResized(col, model_->ColWidth(col));
        return;
    }
    dragSelecting_ = false;
    if (event->button() == Qt::LeftButton && pressedOnCell_) {
        pressedOnCell_ = false;
        // Reports the current cell, which a drag may have moved away from the cell first pressed.
        emit cellClicked(col_, row_);
    }
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    syncIfChanged();
    if (!model_ || event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    // A double click on a sizing border does nothing, so it cannot count as a double click on the
    // cell beside it.
    if (columnSizing_ && geom_->ColumnBorderAt(pos.x(), pos.y()) >= 0) return;
    int c = 0;
    int r = 0;
    if (!geom_->HitCell(pos.x(), pos.y(), &c, &r)) return;
    // The first click of the pair has normally made the cell current already.
    if (c >= geom_->FixedCols() && r >= geom_->FixedRows())
        moveCurrent(c, r, false, Reveal::Nothing);
    // On a fixed cell the current cell is left unchanged, so the signal names that cell and not
    // the one that was clicked.
    emit cellDoubleClicked(col_, row_);
}

bool StringGrid::handleNavigationKey(QKeyEvent* event) {
    const bool extend = rangeSelect_ && (event->modifiers() & Qt::ShiftModifier);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // One page is the number of visible scrolling rows, at least 1: with top row 5 and last
    // visible row 24 it is 19.
    const int page = std::max(1, geom_->LastVisibleRow() - geom_->TopRow());
    int c = col_;
    int r = row_;
    // Steps over hidden columns so that the current cell stays visible.
    auto step = [&](int dir) {
        int n = c + dir;
        // Skips columns of width 0. If no visible column lies in that direction, c stays put: from
        // column 2 with column 3 hidden, Right lands on 4.
        while (n >= geom_->FixedCols() && n < geom_->ColCount() && geom_->ColWidth(n) <= 0)
            n += dir;
        if (n >= geom_->FixedCols() && n < geom_->ColCount()) c = n;
    };
    switch (event->key()) {
        case Qt::Key_Left:
            step(-1);
            break;
        case Qt::Key_Right:
            step(1);
            break;
        case Qt::Key_Up:
            --r;
            break;
        case Qt::Key_Down:
            ++r;
            break;
        case Qt::Key_PageUp:
            r -= page;
            break;
        case Qt::Key_PageDown:
            r += page;
            break;
        case Qt::Key_Home:
            c = geom_->FixedCols();
            if (ctrl) r = geom_->FixedRows();
            break;
        case Qt::Key_End:
            c = geom_->ColCount() - 1;
            if (ctrl) r = geom_->RowCount() - 1;
            break;
        // Other keys are left to the caller, which then tries F2, typing and the base class.
        default:
            return false;
    }
    moveCurrent(c, r, extend);
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    syncIfChanged();
    // Without a model, keys go only to the base class, not even to the key hook.
    if (!model_) return QAbstractScrollArea::keyPressEvent(event);
    if (keyHook_ && keyHook_(event)) return;
    if (handleNavigationKey(event)) return;
    if (editing_ && event->key() == Qt::Key_F2) {
        editCell();
        return;
    }
    const QString text = event->text();
    // Ctrl and Alt combinations are excluded, so shortcuts never start an edit.
    const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (editing_ && printable && editCell()) {
        // The typed character replaces the cell's text, as in a classic grid.
        editor_->selectAll();
        // Set while the typed key is sent on, so that eventFilter passes it straight to the
        // editor. Without it, the key hook would see the key twice.
        forwardingKey_ = true;
        QApplication::sendEvent(editor_, event);
        forwardingKey_ = false;
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses aimed at the editor are handled here.
    if (watched != editor_ || event->type() != QEvent::KeyPress)
        return QAbstractScrollArea::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (forwardingKey_) return false;
    if (keyHook_ && keyHook_(key)) return true;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commitEdit();
            return true;
        case Qt::Key_Escape:
            cancelEdit();
            return true;
        // Vertical keys leave the editor and move the current cell. Left and Right stay in the
        // editor for its caret.
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            // The edit ends first, keeping its text, before the current cell moves off the edited
            // cell.
            endEdit(true);
            handleNavigationKey(key);
            return true;
        default:
            return false;
    }
}

QString StringGrid::toolTipAt(QPoint pos) const {
    int col = 0;
    int row = 0;
    if (!toolTip_ || !cellAt(pos, &col, &row)) return {};
    return toolTip_(col, row);
}

bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    // An empty text hides any tip still showing. Returning true keeps the base class from showing
    // a tip of its own.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, viewport());
    return true;
}

void StringGrid::setEditingEnabled(bool on) {
    editing_ = on;
    // Turning editing off commits an open edit rather than dropping it.
    if (!on && isEditing()) endEdit(true);
}

// editCol_ is -1 exactly when no edit is open; endEdit puts it back to -1.
bool StringGrid::isEditing() const { return editCol_ >= 0; }

bool StringGrid::editCell() {
    syncIfChanged();
    if (!model_ || !editing_) return false;
    // An open edit stays on its cell; no new edit starts on the current cell.
    if (isEditing()) return true;
    if (col_ < geom_->FixedCols() || row_ < geom_->FixedRows()) return false;
    // The cell is scrolled into view and the bars are set before placeEditor, so the editor gets
    // the cell's on-screen rectangle.
    geom_->EnsureVisible(col_, row_);
    updateScrollBars();
    editCol_ = col_;
    editRow_ = row_;
    // Saved so that Esc can write the old text back, since every change while editing goes
    // straight to the model.
    editOriginal_ = model_->Cell(col_, row_);
    editor_->setFont(font());
    editor_->setText(QString::fromUtf8(editOriginal_));
    placeEditor();
    editor_->show();
    editor_->setFocus();
    return true;
}

void StringGrid::placeEditor() {
    const CellRect r = geom_->CellRectOf(editCol_, editRow_);
    // A cell that is not visible gets a zero-sized editor rather than a stale rectangle.
    if (r.Width() <= 0) {
        editor_->setGeometry(0, 0, 0, 0);
        return;
    }
    editor_->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void StringGrid::commitEdit() { endEdit(true); }
void StringGrid::cancelEdit() { endEdit(false); }

void StringGrid::endEdit(bool keep) {
    if (!isEditing()) return;
    const int c = editCol_;
    const int r = editRow_;
    // Cleared before any signal is emitted, so that a handler which calls commitEdit or cancelEdit
    // returns at once.
    editCol_ = editRow_ = -1;
    if (model_) {
        const std::string text = keep ? editor_->text().toUtf8().toStdString() : editOriginal_;
        // The model is written and cellEdited emitted only when the text differs from what the
        // model holds.
        if (model_->Cell(c, r) != text) {
            model_->SetCell(c, r, text);
            emit cellEdited(c, r);
        }
    }
    const bool hadFocus = editor_->hasFocus();
    editor_->hide();
    // Focus returns to the grid only if the editor had it, so focus that has already moved
    // elsewhere is not taken back.
    if (hadFocus) setFocus();
    emit editFinished(c, r, keep);
    viewport()->update();
}

}  // namespace kicktab
