// A pane's chart on the screen: a plain widget that paints whatever its
// draw function paints on a QtCanvas filling the widget, in the charts'
// font, redrawn on every resize and update. A press on it says so, as a
// click on a grid does, so that its pane can become the active one.
#pragma once

#include <QWidget>
#include <functional>

#include "grid/canvas.h"

namespace kicktab {

class ChartWidget : public QWidget {
    Q_OBJECT

  public:
    using DrawFn = std::function<void(Canvas& canvas, const CellRect& area)>;

    explicit ChartWidget(QWidget* parent = nullptr);

    // An empty function paints the window colour only.
    void setDraw(DrawFn draw);

  signals:
    // Any mouse button pressed on the chart.
    void pressed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    DrawFn draw_;
};

}  // namespace kicktab
