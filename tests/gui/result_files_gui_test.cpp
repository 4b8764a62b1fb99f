// Result files and pasting in the main window: the results page, the paste
// panel, opening another file and the division box, driven through the real
// widgets on the offscreen platform. The open dialog answers from the test.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "data/cp932.h"
#include "tests/gui/interaction_fixture.h"
#include "tests/gui/interaction_test.h"

namespace kicktab::test {

namespace {

// The small season as the clipboard brings it, full-width digits in the
// score column and no line end after the last line.
const QString kPasted = QStringLiteral(
    "2025\tJ1\t第1節第1日\t25/03/01(土)\t14:00\tエー\t３－０\tビー\t競技場\t5,000\t配信\r\n"
    "2025\tJ1\t第2節第1日\t25/03/08(土)\t14:00\tビー\t1-1\tエー\t競技場\t6,000\t配信");

// The same text as the work file and the season file hold it: half-width
// katakana, digits and dash, code page 932.
const std::string kPastedCp932 = Utf8ToCp932(
    "2025\tJ1\t第1節第1日\t25/03/01(土)\t14:00\tｴｰ\t3-0\tﾋﾞｰ\t競技場\t5,000\t配信\r\n"
    "2025\tJ1\t第2節第1日\t25/03/08(土)\t14:00\tﾋﾞｰ\t1-1\tｴｰ\t競技場\t6,000\t配信");

// Looks up a button of the paste panel by object name, and returns null when no button has that
// name.
QPushButton* PanelButton(const DesktopWindow& w, const char* name) {
    return w.C().pastePanel->findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

// Only http and https are opened. A bare host, with or without a port, gets https put in front,
// and any other scheme, path or script opens nothing.
void ResultFilesTest::webOpensOnlyWebPages_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");  // empty: nothing opened
    QTest::newRow("https") << "https://example.org/results?year=2024"
                           << "https://example.org/results?year=2024";
    QTest::newRow("http") << "http://example.org/"
                          << "http://example.org/";
    QTest::newRow("no scheme") << "www.jleague.jp/match/"
                               << "https://www.jleague.jp/match/";
    QTest::newRow("no scheme, port") << "example.org:8080/x"
                                     << "https://example.org:8080/x";
    QTest::newRow("local file") << "file:///etc/passwd"
                                << "";
    QTest::newRow("another scheme") << "ftp://example.org/"
                                    << "";
    QTest::newRow("a program") << "/usr/bin/xterm"
                               << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
}

void ResultFilesTest::webOpensOnlyWebPages() {
    QFETCH(QString, address);
    QFETCH(QString, opened);
    DesktopWindow w;
    // The start text carries the season file and the Web address that the action reads.
    w.StartWithSeason("FILE=2024KT.KTG\nWeb=" + address.toStdString());
    // Taken before the panel shows, so the panel's position can be compared with where the grid
    // was.
    const QPoint gridAt = w.C().Grid(1)->mapTo(w.form->centralWidget(), QPoint(0, 0));
    w.M().openWebPage->trigger();
    QVERIFY(w.C().pastePanel->isVisible());
    QVERIFY(w.C().Grid(1)->isHidden());
    QCOMPARE(w.C().pastePanel->pos(), gridAt);
    // Whatever the address, the panel replaces the grid, and w.desktop.opened holds one URL or
    // none.
    QCOMPARE(w.desktop.opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty()) QCOMPARE(w.desktop.opened[0], QUrl(opened));
}

// The clipboard text has full-width digits in the score and no final line end, yet the saved
// season file must equal the half-width CP932 text. The work file ends empty, and the base team is
// Non.
void ResultFilesTest::pasteImportsAndSaves() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().openWebPage->trigger();
    QGuiApplication::clipboard()->setText(kPasted);
    QTest::mouseClick(PanelButton(w, "PasteButton"), Qt::LeftButton);

    QVERIFY(w.C().pastePanel->isHidden());
    QVERIFY(w.C().Grid(1)->isVisible());
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(ReadBytes(w.Program() / "KicktabWORK.KTG"), std::string());
    QCOMPARE(ReadBytes(w.Program() / "2025KT.KTG"), kPastedCp932);
    QCOMPARE(w.C().fileLabel->text(), QStringLiteral("2025KT.KTG"));
    QCOMPARE(w.S().BaseTeam, std::string("Non"));
    // ｴｰ: a 3-0 win and a draw, 4 points from 2 games.
    const GridModel* model = w.C().Grid(1)->model();
    QCOMPARE(model->Cell(0, 1), std::string("01 ｴｰ"));
    QCOMPARE(model->Cell(2, 1), std::string("2"));
    QCOMPARE(model->Cell(3, 1), std::string("4"));
}

// A season field of ../x must not lead outside the folder: each of its three leading characters
// becomes an underscore in the file name, and nothing is written outside the program folder.
void ResultFilesTest::pasteOfAHostileSeasonStaysInTheFolder() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().openWebPage->trigger();
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "../x\tJ1\t第1節第1日\t25/03/01(土)\t14:00\tA\t1-0\tB\t競技場\t1\t配信\r\n"));
    QTest::mouseClick(PanelButton(w, "PasteButton"), Qt::LeftButton);
    QCOMPARE(w.S().DataFileName, std::string("___xKT.KTG"));
    QVERIFY(std::filesystem::is_regular_file(w.Program() / "___xKT.KTG"));
    QCOMPARE(EntriesOutsideProgram(w), 0);
}

// A folder standing where 2025KT.KTG would go makes the season write fail. One message names that
// path, the work file still holds the pasted text, and the old season file and the current file
// name stay as they were.
void ResultFilesTest::failedSeasonWriteKeepsEverything() {
    DesktopWindow w;
    w.StartWithSeason();
    const std::string previous = ReadBytes(w.Program() / "2024KT.KTG");
    std::filesystem::create_directory(w.Program() / "2025KT.KTG");
    w.M().openWebPage->trigger();
    QGuiApplication::clipboard()->setText(kPasted);
    QTest::mouseClick(PanelButton(w, "PasteButton"), Qt::LeftButton);

    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].second, (w.Program() / "2025KT.KTG").string());
    QVERIFY(std::filesystem::is_directory(w.Program() / "2025KT.KTG"));
    QCOMPARE(ReadBytes(w.Program() / "KicktabWORK.KTG"), kPastedCp932);
    QCOMPARE(ReadBytes(w.Program() / "2024KT.KTG"), previous);
    QCOMPARE(w.S().DataFileName, std::string("2024KT.KTG"));
}

// Cancel hides the panel without taking the clipboard in, so the season stays 2024 and no 2025
// file appears.
void ResultFilesTest::cancelHidesThePanel() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().openWebPage->trigger();
    QGuiApplication::clipboard()->setText(kPasted);
    QTest::mouseClick(PanelButton(w, "PasteCancelButton"), Qt::LeftButton);
    QVERIFY(w.C().pastePanel->isHidden());
    QVERIFY(w.C().Grid(1)->isVisible());
    QCOMPARE(w.S().Data.Season, std::string("2024"));
    QVERIFY(!std::filesystem::exists(w.Program() / "2025KT.KTG"));
}

void ResultFilesTest::openAnotherFile() {
    DesktopWindow w;
    w.StartWithSeason();
    WriteBytes(w.Program() / "old.txt", SmallSeasonText("2023"));
    // Chosen in another folder: looked for in the program's folder by name.
    w.desktop.answer = QString::fromStdString((w.folder.Outside() / "old.txt").string());
    w.M().openResultFile->trigger();
    // The dialog is asked for with a title, the program folder as its start, and three filters, in
    // that order.
    QCOMPARE(w.desktop.asked,
             QStringList({QStringLiteral("読込む結果Fileを指定"),
                          QString::fromStdString(w.Program().string()),
                          QStringLiteral("結果File (*.KTG);;TEXT (*.txt);;全てのファイル (*.*)")}));
    QCOMPARE(w.S().Data.Season, std::string("2023"));
    QCOMPARE(w.C().seasonLabel->text(), QStringLiteral("2023年"));
    QCOMPARE(w.C().messageLine->text(), QStringLiteral("  読込ファイルold.txt"));
    QCOMPARE(w.C().fileLabel->text(), QStringLiteral("old.txt"));

    w.desktop.answer.clear();  // cancelled: nothing changes
    w.M().openResultFile->trigger();
    // An empty answer leaves the file name as it was and shows no message.
    QCOMPARE(w.S().DataFileName, std::string("old.txt"));
    QVERIFY(w.messages.shown.empty());
}

// Moving the box to J2 re-reads the file for that division. None of its lines match, so one
// message reports no entries, the team list empties and the base team falls back to Non, though
// the start text named one. Moving back up brings the four clubs back.
void ResultFilesTest::divisionBoxReimports() {
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nTeam=" + Utf8ToCp932("ガンマ"));
    QComboBox* box = w.C().divisionBox;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);  // J2: the file holds J1 lines only
    QCOMPARE(box->currentText(), QStringLiteral("J2"));
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].first, std::string("登録がゼロ件です。"));
    QVERIFY(w.S().Data.TeamL.empty());
    QCOMPARE(w.S().BaseTeam, std::string("Non"));
    QCOMPARE(w.C().baseTeamLabel->text(), QStringLiteral("基準チーム： Non"));

    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(w.S().Data.TeamL.size(), size_t{4});
    QCOMPARE(w.C().Grid(1)->model()->Cell(0, 1), std::string("01 アルファ"));
}

}  // namespace kicktab::test
