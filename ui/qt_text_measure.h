// Text measurement in a Qt font, for CellUnit and column fitting.
#pragma once

#include <QFont>

#include "data/platform.h"

namespace kicktab {

class QtTextMeasure : public TextMeasure {
  public:
    // base: family and style; the point size is taken from each call.
    explicit QtTextMeasure(QFont base) : base_(std::move(base)) {}
    int TextWidth(std::string_view utf8, int fontPointSize) override;

  private:
    QFont base_;
};

}  // namespace kicktab
