#pragma once

#include <QObject>

namespace kicktab::test {

// The cell renderer as it appears on screen, checked pixel by pixel.
class GridPaintingTest : public QObject {
    Q_OBJECT

  private slots:
    void rendererColours_data();
    void rendererColours();
    void headerRowOnWindowColour();
};

}  // namespace kicktab::test
