/*
 * Paints a pane's chart through its draw function on a QtCanvas covering the whole widget, and
 * turns a left press into a club through its hit function, measuring texts on a one-pixel scratch
 * image in the same font and palette.
 */
#include "ui/chart_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "ui/picture_export.h"
#include "ui/qt_canvas.h"
#include "ui/text_cache.h"

namespace kicktab {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background before a paint, so paintEvent fills every pixel itself,
    // with the window colour when no draw function is set.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setDraw(DrawFn draw) {
    draw_ = std::move(draw);
    update();
}

void ChartWidget::setHit(HitFn hit) { hit_ = std::move(hit); }

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!draw_) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    TextCache cache;
    QtCanvas canvas(painter, cache, ChartFont(), palette());
    draw_(canvas, CellRect{0, 0, width(), height()});
    canvas.Flush();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    if (hit_ && event->button() == Qt::LeftButton) {
        // The chart's font is sized in pixels, so a small image measures
        // its texts as the screen draws them.
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        TextCache cache;
        QtCanvas canvas(painter, cache, ChartFont(), palette());
        const QPoint at = event->position().toPoint();
        const int club =
            hit_(canvas, CellRect{0, 0, width(), height()}, CanvasPoint{at.x(), at.y()});
        emit clubClicked(club);
    }
    QWidget::mousePressEvent(event);
}

}  // namespace kicktab
