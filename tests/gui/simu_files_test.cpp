/*
 * Tests how the prediction window saves predictions to a .jsm file and loads them back through the
 * fixture's open-file callback, which records each request and returns answer. It also covers
 * loads that are refused or unreadable, and copying cells or the window's picture to the system
 * clipboard. Messages go to the fixture's recorder, so the tests check their text and title
 * directly.
 */
#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <sstream>

#include "simu_fixture.h"
#include "simu_push_test.h"

namespace kicktab::test {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the CR LF pairs, so file contents compare byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Writes the bytes unchanged, so line ends and text are exactly as given.
    std::ofstream(path, std::ios::binary) << bytes;
}

QString Clipboard() { return QApplication::clipboard()->text(); }

// Pixels of the widget that are clearly red, as its text is while enabled.
int RedPixels(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The thresholds are loose enough to count antialiased red text pixels.
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++n;
        }
    return n;
}

}  // namespace

void SimuFilesTest::saveAndReloadIntoANewerSeason() {
    SimuFixture f;
    f.Open(5, 1);
    QTest::keyClick(&f.grid(), 'H');  // Bravo 1-0 Charlie
    f.grid().setCurrentCell(6, 3);
    QTest::keyClick(&f.grid(), 'A');  // Alpha 0-1 Charlie
    // The fixture's fixed clock makes the saved file's name predictable.
    f.form->Menu().savePredictions->trigger();
    const SimuControls& c = f.form->Controls();
    QVERIFY(c.saveNamePanel->isVisible());
    QVERIFY(!c.pushButton->isEnabled());
    // Disabled, "元画面に反映" loses its red text and looks disabled.
    QCOMPARE(RedPixels(*c.pushButton), 0);
    QCOMPARE(c.saveNameLine2->text(), QStringLiteral("J1_2026_0315P35.jsm"));
    QCOMPARE(c.saveNameLine1->text(), f.dir.path() + QStringLiteral("/"));
    // The file is written before the name panel is confirmed. Only predicted games are listed,
    // each as matchday, game, winner, home goals and away goals.
    QCOMPARE(ReadFile(f.Folder() / "J1_2026_0315P35.jsm"),
             std::string("YYYY=2026\r\nL=J1\r\n2,1,Bravo,1,0\r\n3,1,Charlie,0,1\r\n"));
    // Confirming hides the name panel and enables the push button again.
    c.confirmButton->click();
    QVERIFY(!c.saveNamePanel->isVisible());
    QVERIFY(c.pushButton->isEnabled());
    QVERIFY(RedPixels(*c.pushButton) > 0);

    // Bravo - Charlie has been played since; the table no longer lists it.
    std::vector<ResultLine> newer = FirstMatchdayPlayed();
    // Bravo against Charlie now has a result, so after the reimport the table holds the header and
    // three games.
    newer[2].Score = "0-3";
    f.Import(newer);
    c.closeButton->click();
    f.form->OpenOrRaise();
    QCOMPARE(f.form->Simu().Grid.RowCount(), 4);
    f.answer = f.dir.filePath(QStringLiteral("J1_2026_0315P35.jsm"));
    f.form->Menu().openLastPredictions->trigger();
    QCOMPARE(f.asked.size(), std::size_t{1});
    QCOMPARE(f.asked[0].Title, QStringLiteral("保管済み予想ファイルを指定"));
    QCOMPARE(f.asked[0].Filter, QStringLiteral("jsm (*.jsm);;全てのファイル (*.*)"));
    QCOMPARE(f.asked[0].SelectedFilter, QStringLiteral("jsm (*.jsm)"));
    QCOMPARE(f.asked[0].Folder, f.dir.path());
    QCOMPARE(f.Cell(2, 1) + "-" + f.Cell(3, 1), std::string("Delta-Alpha"));
    QCOMPARE(f.Scores(1), std::string("-|-|-"));
    // The saved line for matchday 3, game 1 lands on Alpha against Charlie, now row 2. The Bravo
    // line matches no listed game, so row 1 stays open.
    QCOMPARE(f.Scores(2), std::string("0|1|Charlie"));
    QCOMPARE(f.Scores(3), std::string("-|-|-"));
    QVERIFY(f.messages.shown.empty());
}

void SimuFilesTest::loadRefusesAnotherSeason() {
    SimuFixture f;
    f.Open();
    // The season differs from the window's 2026, so the load is refused with one message and the
    // table is left unchanged.
    WriteFile(f.Folder() / "old.jsm", "YYYY=2025\r\nL=J1\r\n2,1,Bravo,1,0\r\n");
    f.answer = f.dir.filePath(QStringLiteral("old.jsm"));
    f.form->Menu().openLastPredictions->trigger();
    QCOMPARE(f.messages.shown.size(), std::size_t{1});
    QCOMPARE(f.messages.shown[0].first,
             std::string("年度（2025）またはカテゴリー（J1）が違います"));
    QCOMPARE(f.messages.shown[0].second, std::string("ファイルの誤り"));
    QCOMPARE(f.Scores(1), std::string("-|-|-"));
}

void SimuFilesTest::loadCancelledOrUnreadable() {
    SimuFixture f;
    f.Open();
    // An empty answer means the dialog was cancelled: the request is recorded and no message is
    // shown.
    f.answer.clear();
    f.form->Menu().openLastPredictions->trigger();
    QCOMPARE(f.asked.size(), std::size_t{1});
    QVERIFY(f.messages.shown.empty());
    f.answer = f.dir.filePath(QStringLiteral("missing.jsm"));
    f.form->Menu().openLastPredictions->trigger();
    QCOMPARE(f.messages.shown.size(), std::size_t{1});
    QCOMPARE(f.messages.shown[0].first, std::string("DATA-FL  OPEN不可"));
    QVERIFY(QString::fromStdString(f.messages.shown[0].second).endsWith("missing.jsm"));
    for (int r = 1; r <= 4; ++r) QCOMPARE(f.Scores(r), std::string("-|-|-"));
}

void SimuFilesTest::copyOneCellOrASelection() {
    SimuFixture f;
    f.Open(5, 1);
    QTest::keyClick(&f.grid(), 'H');
    // With only a current cell, the whole table's seven visible columns are copied. Each cell is
    // quoted and followed by a tab, and each row ends in CR LF.
    f.grid().setCurrentCell(5, 1);
    f.form->Menu().copyCells->trigger();
    QCOMPARE(Clipboard(),
             QStringLiteral(
                 "\"節\"\t\"日付\"\t\"Home\"\t\"Away\"\t\"勝者\"\t\"H.得点\"\t\"A.得点\"\t\r\n"
                 "\"02節\"\t\"26/02/28\"\t\"Bravo\"\t\"Charlie\"\t\"Bravo\"\t\"1\"\t\"0\"\t\r\n"
                 "\"02節\"\t\"26/02/28\"\t\"Delta\"\t\"Alpha\"\t\"-\"\t\"-\"\t\"-\"\t\r\n"
                 "\"03節\"\t\"26/03/07\"\t\"Alpha\"\t\"Charlie\"\t\"-\"\t\"-\"\t\"-\"\t\r\n"
                 "\"03節\"\t\"26/03/07\"\t\"Bravo\"\t\"Delta\"\t\"-\"\t\"-\"\t\"-\"\t\r\n"));
    // The selection covers columns 5 to 6 and rows 1 to 3, so only those goals cells are copied.
    f.grid().setSelection(GridSelection{5, 1, 6, 3});
    f.form->Menu().copyCells->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("\"1\"\t\"0\"\t\r\n\"-\"\t\"-\"\t\r\n\"-\"\t\"-\"\t\r\n"));
}

void SimuFilesTest::copyShortcutWhileTypingCommitsAndCopiesTheTable() {
    SimuFixture f;
    f.Open(5, 1);
    // The shortcut only reaches the editor while the window is active.
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.Type(QStringLiteral("3"));  // the editor is open on Bravo's goals
    QVERIFY(f.grid().isEditing());
    // Ctrl+C in the open editor first commits the typed 3, then copies the full table.
    QTest::keyClick(f.grid().editor(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!f.grid().isEditing());
    QCOMPARE(f.Cell(5, 1), std::string("3"));
    QVERIFY2(Clipboard().startsWith(QStringLiteral("\"節\"\t")), qPrintable(Clipboard()));
    QVERIFY(Clipboard().contains(QStringLiteral("\"Bravo\"\t\"Charlie\"\t\"-\"\t\"3\"")));
}

void SimuFilesTest::copyPicture() {
    SimuFixture f;
    f.Open();
    // The clipboard is seeded with text so a null image would show that the action put nothing
    // there.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    f.form->Menu().copyPicture->trigger();
    const QImage picture = QApplication::clipboard()->image();
    QVERIFY(!picture.isNull());
    // Dividing by the device pixel ratio compares logical sizes: the picture matches the client
    // widget.
    QCOMPARE(picture.size() / picture.devicePixelRatio(), f.form->Controls().client->size());
    QCOMPARE(f.form->Controls().infoLine->text(),
             QStringLiteral("画面画像をクリップボードにCOPYしました"));
}

}  // namespace kicktab::test
