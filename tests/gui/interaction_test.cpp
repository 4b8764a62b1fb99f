// Grid interaction, copy, capture and info of the main window, driven
// through the real widgets on the offscreen platform. Message boxes and
// opened addresses are recorded.
#include "tests/gui/interaction_test.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "data/cp932.h"
#include "data/standings.h"
#include "prediction/push.h"
#include "tests/gui/interaction_fixture.h"

namespace kicktab::test {

void InteractionTest::doubleClickChoosesTheBaseTeam() {
    DesktopWindow w;
    w.StartWithSeason();
    StringGrid* grid = w.C().Grid(1);
    QCOMPARE(grid->model()->Cell(0, 2), std::string("02 ベータ"));
    DoubleClickCell(grid, 4, 2);
    QCOMPARE(w.S().BaseTeam, std::string("ベータ"));
    QCOMPARE(w.C().baseTeamLabel->text(), QStringLiteral("基準チーム： ベータ"));
    QCOMPARE(w.C().messageLine->text(), QStringLiteral(" 10 2行目　基準チーム　選択完了"));
    // On the row header itself (a fixed cell) as well.
    DoubleClickCell(grid, 0, 4);
    QCOMPARE(w.S().BaseTeam, std::string("デルタ"));
}

void InteractionTest::doubleClickRebuildsView40() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().views.at(ViewId{40})->trigger();
    StringGrid* grid = w.C().Grid(1);
    QCOMPARE(grid->model()->Cell(4, 3), std::string());
    DoubleClickCell(grid, 2, 3);  // 03 ガンマ
    QCOMPARE(w.S().BaseTeam, std::string("ガンマ"));
    // ガンマ drew 0-0 at home to デルタ (row 4) and 1-1 at アルファ (row 1).
    QCOMPARE(grid->model()->Cell(4, 3), std::string("△ 1"));
    QCOMPARE(grid->model()->Cell(4, 4), std::string("△ 0-0"));
    QCOMPARE(grid->model()->Cell(5, 1), std::string("△ 1-1"));
    QCOMPARE(w.C().PaneTitle(1)->text(), QString::fromUtf8(w.S().Panes[0].Title));
}

void InteractionTest::doubleClickIsIgnoredInView20() {
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nTeam=" + Utf8ToCp932("ガンマ"));
    w.M().views.at(ViewId{20})->trigger();
    const QString label = w.C().baseTeamLabel->text();
    DoubleClickCell(w.C().Grid(1), 1, 2);
    QCOMPARE(w.S().BaseTeam, std::string("ガンマ"));
    QCOMPARE(w.C().baseTeamLabel->text(), label);
}

// A real season in two grids side by side, both scrolled down and sideways:
// grid <1> shows the clubs' ranks (a double click picks the base team),
// grid <2> the coming conditions (too narrow to scroll sideways), worked
// out again for each base team.
// Picking a club moves neither grid, whether the double click lands on the
// row header, with the current cell scrolled out of sight, or on a cell
// only partly shown at the grid's lower edge.
void InteractionTest::doubleClickKeepsBothGridsScrolled() {
    DesktopWindow w;
    WriteBytes(w.Program() / "j1-2025.KTG", ReadBytes(std::filesystem::path(KICKTAB_TEST_DATA_DIR) /
                                                      "seasons/j1_2025_after_34.KTG"));
    w.StartWithSeason("FILE=j1-2025.KTG\nSW=11\nTeam=" + Utf8ToCp932("鹿島"));
    w.form->ChooseLayout(1);  // side by side, grid <2> active
    // Lower than the layout made it, so that half a row shows at the bottom.
    w.form->resize(640, 348);
    w.form->ShowView(ViewId::ComingConditions);
    const GridPane& other = w.S().Panes[1];
    QTRY_COMPARE(other.Grid.Cell(0, 1), std::string("鹿島"));
    StringGrid* one = w.C().Grid(1);
    StringGrid* two = w.C().Grid(2);
    ClickCell(one, 2, 1);  // the current cell, soon scrolled out of sight
    QCOMPARE(w.S().ActiveGrid, 1);
    QApplication::processEvents();
    QVERIFY(one->horizontalScrollBar()->maximum() > 4);
    for (StringGrid* grid : {one, two}) {
        QVERIFY(grid->verticalScrollBar()->maximum() > 4);
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum() / 2 + 2);
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    }
    QVERIFY(one->cellRect(one->col(), one->row()).Right <= 0);

    // The lowest row, cut off by the grid's edge.
    int partRow = one->topRow();
    while (partRow < one->model()->RowCount() &&
           one->cellRect(0, partRow).Bottom <= one->viewport()->height())
        ++partRow;
    QVERIFY(one->cellRect(0, partRow).Bottom > one->viewport()->height());
    int shownCol = one->leftCol() + 1;
    while (one->cellRect(shownCol, partRow).Right <= 0) ++shownCol;
    const struct {
        const char* what;
        int col;
        int row;
    } clicks[] = {{"row header", 0, one->topRow() + 1}, {"partly shown row", shownCol, partRow}};
    for (const auto& click : clicks) {
        const std::string club = w.S().Panes[0].ClubOfRow(click.row);
        QVERIFY2(!club.empty() && club != w.S().BaseTeam, click.what);
        const QPoint scrolled[] = {{one->leftCol(), one->topRow()},
                                   {two->leftCol(), two->topRow()}};
        const uint64_t filled = other.Grid.Revision();
        const CellRect at = one->cellRect(click.col, click.row);
        const QPoint inside(at.Left + 4, at.Top + 3);
        QTest::mouseClick(one->viewport(), Qt::LeftButton, {}, inside);
        QTest::mouseDClick(one->viewport(), Qt::LeftButton, {}, inside);
        QCOMPARE(w.S().BaseTeam, club);
        // Grid <2> is filled again, at the latest once the new base team's
        // conditions arrive.
        QTRY_VERIFY(other.Grid.Revision() != filled && !other.AnalysisOutdated);
        QApplication::processEvents();
        QCOMPARE(QPoint(one->leftCol(), one->topRow()), scrolled[0]);
        QCOMPARE(QPoint(two->leftCol(), two->topRow()), scrolled[1]);
    }
}

void InteractionTest::popupMarksAndClears() {
    DesktopWindow w;
    w.StartWithSeason();
    StringGrid* grid = w.C().Grid(1);
    QAction* mark = w.M().markLine;
    QCOMPARE(mark->text(), QStringLiteral("この行に色を付ける"));
    QVERIFY(mark->isEnabled());

    ClickCell(grid, 4, 3);
    QCOMPARE(mark->text(), QStringLiteral("3行に色を付ける"));
    mark->trigger();
    QCOMPARE(grid->model()->Cell(1, 3), std::string("1"));
    ClickCell(grid, 4, 1);
    mark->trigger();
    QCOMPARE(grid->model()->Cell(1, 1), std::string("1"));

    w.M().clearLineColours->trigger();
    for (int r = 1; r <= 4; ++r) QCOMPARE(grid->model()->Cell(1, r), std::string());

    ClickCell(grid, 4, 2);
    mark->trigger();
    w.M().clearLineMarks->trigger();  // "選択行解除" does the same
    QCOMPARE(grid->model()->Cell(1, 2), std::string());

    w.M().views.at(ViewId{20})->trigger();
    ClickCell(grid, 1, 2);
    QCOMPARE(mark->text(), QStringLiteral("***"));
    const std::string before = grid->model()->Cell(1, 2);
    mark->trigger();
    QCOMPARE(grid->model()->Cell(1, 2), before);
}

void InteractionTest::fixedCellClickMakesTheRowCurrent() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ChooseLayout(1);  // two grids; grid <2> becomes active
    StringGrid* grid = w.C().Grid(1);
    ClickCell(grid, 0, 3);
    QCOMPARE(grid->row(), 3);
    QCOMPARE(w.M().markLine->text(), QStringLiteral("3行に色を付ける"));
    QCOMPARE(w.S().ActiveGrid, 1);

    // The top-left corner belongs to the header row, which does not answer:
    // the offer and the row it marks stay those of the last click.
    ClickCell(grid, 0, 0);
    QCOMPARE(grid->row(), 3);
    QCOMPARE(w.M().markLine->text(), QStringLiteral("3行に色を付ける"));
    w.M().markLine->trigger();
    QCOMPARE(grid->model()->Cell(1, 3), std::string("1"));
    QCOMPARE(grid->model()->Cell(1, 1), std::string());
}

void InteractionTest::cancelPredictionsRestoresTheData() {
    DesktopWindow w;
    w.StartWithSeason();
    SeasonData& d = w.S().Data;
    // Matchday 3, デルタ - アルファ, predicted 3-0 and pushed.
    QVERIFY(ApplyPrediction(d, "デルタ", 3, 3, 3, 0));
    QVERIFY(ApplyPrediction(d, "アルファ", 3, 0, 0, 3));
    ComputeCumulative(d);
    ComputeRanks(d);
    w.form->Redisplay();
    const GridModel* model = w.C().Grid(1)->model();
    QCOMPARE(model->Cell(0, 1), std::string("01 デルタ"));

    w.M().cancelPredictions->trigger();
    QCOMPARE(model->Cell(0, 1), std::string("01 アルファ"));
    QCOMPARE(model->Cell(3, 1), std::string("4"));
    for (const auto& team : d.TeamL) {
        QCOMPARE(team->ResultSource[3], -1);
        QCOMPARE(team->Points[3], -1);
    }
}

void InteractionTest::copyAllCellsOfTheActiveGrid() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().copyAllCells->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // Header, four clubs, and nothing after the last CR LF.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.last(), QString());
    QVERIFY(lines[1].startsWith(QStringLiteral("01 アルファ\t\t2\t4\t")));
    QVERIFY(lines[4].startsWith(QStringLiteral("04 デルタ\t\t2\t1\t")));
    for (int i = 0; i < 5; ++i) QVERIFY2(lines[i].endsWith('\t'), qPrintable(lines[i]));

    // Two grids, grid <2> active with view 16 and its two-line headers.
    w.form->ChooseLayout(1);
    w.M().views.at(ViewId{16})->trigger();
    w.M().copyAllCells->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.startsWith(QStringLiteral("順.Team\t\t\"Gm\n数\"\t\"勝\n点\"\t")));
}

void InteractionTest::menuShortcutWinsOverTheMatchdayBox() {
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nSW=30");
    QLineEdit* box = w.C().matchdayBox;
    QVERIFY(box->isVisible());
    w.form->activateWindow();
    box->setFocus();
    box->selectAll();  // the box's own copy would put "2" on the clipboard
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // The grid's cells, not the box's "2".
    QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral("\r\n01 アルファ\t")),
             qPrintable(QGuiApplication::clipboard()->text()));
    QCOMPARE(box->text(), QStringLiteral("2"));
    // Plain typing still belongs to the box.
    QTest::keyClick(box, Qt::Key_1);
    QCOMPARE(box->text(), QStringLiteral("1"));
}

void InteractionTest::captureToAJpegFile() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().captureToFile->trigger();
    const QStringList files =
        QDir(QString::fromStdString(w.Program().string())).entryList({QStringLiteral("Form*.jpg")});
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^Form\\d{8}_\\d{1,5}\\.jpg$"))
                .match(files[0])
                .hasMatch());
    QImage picture;
    QVERIFY(picture.load(QString::fromStdString(w.Program().string()) + "/" + files[0], "JPEG"));
    QCOMPARE(picture.size(), w.form->frameGeometry().size());
    QVERIFY(w.C().messageLine->text().startsWith(QStringLiteral("出力File名   FormYYYYMMDD_")));
    QVERIFY(w.C().messageLine->text().endsWith(QStringLiteral(".JPG")));
    // The window looks as before.
    QVERIFY(w.C().boxesInCapture->isHidden());
    QVERIFY(w.C().productName->isHidden());
    QVERIFY(w.C().layoutBox->isVisible());
    QVERIFY(w.C().divisionBox->isVisible());
    QVERIFY(w.messages.shown.empty());
}

void InteractionTest::captureToTheClipboard() {
    DesktopWindow w;
    w.StartWithSeason();
    QGuiApplication::clipboard()->clear();
    w.M().captureToClipboard->trigger();
    const QImage picture = QGuiApplication::clipboard()->image();
    QCOMPARE(picture.size(), w.form->frameGeometry().size());
    QCOMPARE(w.C().messageLine->text(),
             QStringLiteral(" 画面キャプチャをクリップボードにコピーしました"));
    QVERIFY(w.C().boxesInCapture->isHidden());
}

void InteractionTest::infoItems() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().openProgramFolder->trigger();
    QCOMPARE(w.desktop.opened,
             QList<QUrl>({QUrl::fromLocalFile(QString::fromStdString(w.Program().string()))}));
    w.M().showProgramPath->trigger();
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].first,
             QCoreApplication::applicationFilePath().toStdString() + " \n  Ver 1.1");
    QCOMPARE(w.messages.shown[0].second, std::string("Info"));
}

}  // namespace kicktab::test
