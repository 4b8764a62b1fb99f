#pragma once

#include <QObject>

namespace kicktab::test {

// The small Qt pieces under the grid: colours, fonts, the canvas, the cursor.
class QtPiecesTest : public QObject {
    Q_OBJECT

  private slots:
    void coloursResolve();
    void designedFacesMapToInstalledFonts_data();
    void designedFacesMapToInstalledFonts();
    void textLinesDrawEveryLineWithinTheCell();
    void busyCursorNestsAndIgnoresStrayEnds();
};

}  // namespace kicktab::test
