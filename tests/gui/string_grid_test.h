/*
 * Declares the string grid's test slots; QTest pairs clicksReportTheirCells_data with
 * clicksReportTheirCells, running the latter once per row the former adds.
 */
#pragma once

#include <QObject>

namespace kicktab::test {

class StringGridTest : public QObject {
    Q_OBJECT

  private slots:
    void fixedCellsStayWhenScrolled();
    void zeroWidthColumnIsHidden();
    void clicksReportTheirCells_data();
    void clicksReportTheirCells();
    void doubleClickReportsTheCurrentCell();
    void rowsAndClicksKeepTheScroll();
    void rangeSelection();
    void columnResizedByMouse();
    void editorCommitsAndCancels();
    void keyHookSeesKeysFirst();
    void refreshFollowsTheModel();
};

}  // namespace kicktab::test
