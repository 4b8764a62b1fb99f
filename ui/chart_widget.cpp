#include "ui/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/picture_export.h"
#include "ui/qt_canvas.h"
#include "ui/text_cache.h"

namespace kicktab {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setDraw(DrawFn draw) {
    draw_ = std::move(draw);
    update();
}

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
    QWidget::mousePressEvent(event);
}

}  // namespace kicktab
