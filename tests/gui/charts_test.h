#pragma once

#include <QObject>

namespace kicktab::test {

// The rank chart of the real J1 2025 cut after matchday 34, base club 鹿島,
// drawn with the Qt canvas and looked at pixel by pixel, and on the
// recording canvas for positions; then with two matchdays of pushed
// predictions.
class ChartsTest : public QObject {
    Q_OBJECT

  private slots:
    void baseClubsLinePassesThroughItsRanks();
    void baseClubsColourIsNoOtherClubs();
    void namesAtTheRightEndStandInTheLatestOrder();
    void predictionsMoveTheEndsAndAreDashed();
    void writePicturesWhenAsked();
};

}  // namespace kicktab::test
