// A pane's chart on the screen: a plain widget that paints whatever its
// draw function paints on a QtCanvas filling the widget, in the charts'
// font, redrawn on every resize and update. A press on it says so, as a
// click on a grid does, so that its pane can become the active one; a left
// press also says which club its hit function finds there.
#pragma once

#include <QWidget>
#include <functional>

#include "grid/canvas.h"

namespace kicktab {

class ChartWidget : public QWidget {
    Q_OBJECT

  public:
    using DrawFn = std::function<void(Canvas& canvas, const CellRect& area)>;
    // The club under a point of the chart drawn in area, measured on canvas;
    // -1 for none.
    using HitFn = std::function<int(Canvas& canvas, const CellRect& area, CanvasPoint point)>;

    explicit ChartWidget(QWidget* parent = nullptr);

    // An empty function paints the window colour only.
    void setDraw(DrawFn draw);
    // An empty function: presses pick no club and clubClicked is not sent.
    void setHit(HitFn hit);

  signals:
    // Any mouse button pressed on the chart.
    void pressed();
    // A left press, after pressed(): the club the hit function found, or -1.
    void clubClicked(int club);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    DrawFn draw_;
    HitFn hit_;
};

}  // namespace kicktab
