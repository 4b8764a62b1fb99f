/*
 * Declares the prediction window's table and score-entry tests as Qt Test private slots. Each
 * name_data slot supplies the rows for the slot of the same name.
 */
#pragma once

#include <QObject>

namespace kicktab::test {

// The prediction window's table and the entry of predicted scores.
class SimuEntryTest : public QObject {
    Q_OBJECT

  private slots:
    void showingBuildsTheTable();
    void cellsArePaintedByRank();
    void openOrRaiseKeepsAnOpenTable();
    void doubleClicksBuildScores();
    void winnerCellClickPicksItsGame_data();
    void winnerCellClickPicksItsGame();
    void lettersSetScoresAndMoveOn_data();
    void lettersSetScoresAndMoveOn();
    void digitsThenEnter();
    void rejectedKeyKeepsTheCell_data();
    void rejectedKeyKeepsTheCell();
    void baseTeamWinsHomeAndAway();
    void noBaseTeamIsRefused();
};

}  // namespace kicktab::test
