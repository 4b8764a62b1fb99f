// A pane's chart on the screen: a plain widget that paints whatever its
// draw function paints on a QtCanvas filling the widget, in the charts'
// font, redrawn on every resize and update.
#pragma once

#include <QWidget>
#include <functional>

#include "grid/canvas.h"

namespace kicktab {

class ChartWidget : public QWidget {
  public:
    using DrawFn = std::function<void(Canvas& canvas, const CellRect& area)>;

    explicit ChartWidget(QWidget* parent = nullptr);

    // An empty function paints the window colour only.
    void setDraw(DrawFn draw);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DrawFn draw_;
};

}  // namespace kicktab
