#pragma once

#include <QObject>

namespace kicktab::test {

// The Qt canvas's chart drawing, and pictures of charts and grids as PNG
// and SVG bytes and as files.
class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void linesCoverTheirPixelsAndDashesLeaveGaps();
    void textsAlignAndTurn();
    void chartPngHasTheSizeAskedFor();
    void chartSvgIsWellFormedAndNamesEveryClub();
    void gridPictureHoldsEveryCellAsTheGridDrawsIt();
    void picturesAreSavedWholeOrNotAtAll();
    void formatFollowsTheExtension_data();
    void formatFollowsTheExtension();
};

}  // namespace kicktab::test
