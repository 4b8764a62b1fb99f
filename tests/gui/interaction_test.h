// The main window's commands on the grids, result files, copy and capture,
// as Qt Test classes run by interaction_tests_main.cpp.
#pragma once

#include <QObject>

namespace kicktab::test {

class InteractionTest : public QObject {
    Q_OBJECT

  private slots:
    void doubleClickChoosesTheBaseTeam();
    void doubleClickRebuildsView40();
    void doubleClickIsIgnoredInView20();
    void doubleClickKeepsBothGridsScrolled();
    void popupMarksAndClears();
    void fixedCellClickMakesTheRowCurrent();
    void cancelPredictionsRestoresTheData();
    void copyAllCellsOfTheActiveGrid();
    void menuShortcutWinsOverTheMatchdayBox();
    void captureToAJpegFile();
    void captureToTheClipboard();
    void infoItems();
};

class ResultFilesTest : public QObject {
    Q_OBJECT

  private slots:
    void webOpensOnlyWebPages_data();
    void webOpensOnlyWebPages();
    void pasteImportsAndSaves();
    void pasteOfAHostileSeasonStaysInTheFolder();
    void failedSeasonWriteKeepsEverything();
    void cancelHidesThePanel();
    void openAnotherFile();
    void divisionBoxReimports();
};

// Views 110, 111, 120 and 121 in the window, and pictures of any view.
class AnalysisViewsTest : public QObject {
    Q_OBJECT

  private slots:
    void clinchTableArrivesFromTheWorker();
    void longOutlookShowsProgressAndCancels();
    void recomputingKeepsTheOldNumbersGreyed();
    void chartViewShowsTheChartInsteadOfTheGrid();
    void savePictureOfAGridAndAChart();
    void comingConditionsAndTheBaseTeamsToolTip();
};

// 画像として保存…: which pane, which file, and what the picture holds.
class PictureSaveTest : public QObject {
    Q_OBJECT

  private slots:
    void clickOnAChartMakesItsPaneActive();
    void existingFileIsReplacedOnlyWhenAllowed_data();
    void existingFileIsReplacedOnlyWhenAllowed();
    void gridPictureCarriesItsTitle();
    void chartPictureCarriesItsLegend();
};

// A click on the rank chart's names and lines highlights a club.
class ChartHighlightTest : public QObject {
    Q_OBJECT

  private slots:
    void clickOnANameHighlightsItsClub();
};

}  // namespace kicktab::test
