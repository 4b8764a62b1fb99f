// The main window's grid interaction, result files and pasting, copy,
// capture and info, driven through the real widgets on the offscreen
// platform. Message boxes, opened addresses and the open dialog are recorded.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "data/cp932.h"
#include "data/prediction/push.h"
#include "data/standings.h"
#include "tests/gui/interaction_fixture.h"
#include "views/grid_text.h"

using namespace kicktab;
using namespace kicktab::test;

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

// Looks up a button of the paste panel by object name with findChild, which searches all
// descendants and gives null when none matches; the tests below click Button1 to import the
// clipboard and Button2 to cancel.
QPushButton* PanelButton(const DesktopWindow& w, const char* name) {
    return w.C().WebP->findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

// Every test slot builds its own DesktopWindow, so the only state shared between tests is the
// application clipboard, which the paste, copy and capture tests set, fill or clear before reading
// it.
class InteractionTest : public QObject {
    Q_OBJECT

private slots:
    void doubleClickChoosesTheBaseTeam();
    void doubleClickRebuildsView40();
    void doubleClickIsIgnoredInView20();
    void popupMarksAndClears();
    void fixedCellClickMakesTheRowCurrent();
    void cancelPredictionsRestoresTheData();
    void webOpensOnlyWebPages_data();
    void webOpensOnlyWebPages();
    void pasteImportsAndSaves();
    void pasteOfAHostileSeasonStaysInTheFolder();
    void failedSeasonWriteKeepsEverything();
    void cancelHidesThePanel();
    void openAnotherFile();
    void divisionBoxReimports();
    void copyAllCellsOfTheActiveGrid();
    void captureToAJpegFile();
    void captureToTheClipboard();
    void infoItems();
};

void InteractionTest::doubleClickChoosesTheBaseTeam() {
    DesktopWindow w;
    w.StartWithSeason();
    StringGrid* grid = w.C().StringGrid1;
    // Column 0 holds the ranked label of each row, so row 2 here is ベータ, the club the double click
    // below picks.
    QCOMPARE(grid->model()->Cell(0, 2), std::string("02 ベータ"));
    DoubleClickCell(grid, 4, 2);
    // The chosen team is kept as CP932 bytes, while the labels show it decoded.
    QCOMPARE(w.S().BaseTeam, Utf8ToCp932("ベータ"));
    QCOMPARE(w.C().LabelSeleTeam->text(), QStringLiteral("基準チーム： ベータ"));
    QCOMPARE(w.C().LabelMess->text(), QStringLiteral(" 10 2行目　基準チーム　選択完了"));
    // On the row header itself (a fixed cell) as well.
    DoubleClickCell(grid, 0, 4);
    // A double click on the fixed header cell of row 4 picks that row's team just as a body cell
    // does.
    QCOMPARE(w.S().BaseTeam, Utf8ToCp932("デルタ"));
}

void InteractionTest::doubleClickRebuildsView40() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().Views.at(40)->trigger();
    StringGrid* grid = w.C().StringGrid1;
    // Before a base team is chosen this view leaves the cell empty; the double click must rebuild
    // the grid, not just record the team.
    QCOMPARE(grid->model()->Cell(4, 3), std::string());
    DoubleClickCell(grid, 2, 3);  // 03 ガンマ
    QCOMPARE(w.S().BaseTeam, Utf8ToCp932("ガンマ"));
    // ガンマ drew 0-0 at home to デルタ (row 4) and 1-1 at アルファ (row 1).
    QCOMPARE(grid->model()->Cell(4, 3), std::string("△ 1"));
    QCOMPARE(grid->model()->Cell(4, 4), std::string("△ 0-0"));
    QCOMPARE(grid->model()->Cell(5, 1), std::string("△ 1-1"));
    // The label shows the same text the state keeps, decoded from UTF-8.
    QCOMPARE(w.C().Label101->text(), QString::fromUtf8(w.S().Label101));
}

void InteractionTest::doubleClickIsIgnoredInView20() {
    DesktopWindow w;
    // The base team comes from the settings here, so the check below can tell whether the double
    // click changed it.
    w.StartWithSeason("FILE=2024KT.KTG\nTeam=" + Utf8ToCp932("ガンマ"));
    w.M().Views.at(20)->trigger();
    const QString label = w.C().LabelSeleTeam->text();
    DoubleClickCell(w.C().StringGrid1, 1, 2);
    QCOMPARE(w.S().BaseTeam, Utf8ToCp932("ガンマ"));
    QCOMPARE(w.C().LabelSeleTeam->text(), label);
}

void InteractionTest::popupMarksAndClears() {
    DesktopWindow w;
    w.StartWithSeason();
    StringGrid* grid = w.C().StringGrid1;
    QAction* mark = w.M().LineColor;
    QCOMPARE(mark->text(), QStringLiteral("この行に色を付ける"));
    QVERIFY(mark->isEnabled());

    // Clicking a body cell makes its row current, and the popup item's text follows that row
    // number.
    ClickCell(grid, 4, 3);
    QCOMPARE(mark->text(), QStringLiteral("3行に色を付ける"));
    mark->trigger();
    // Marking writes "1" into column 1 of the current row, which is what the clearing steps below
    // check for.
    QCOMPARE(grid->model()->Cell(1, 3), std::string("1"));
    ClickCell(grid, 4, 1);
    mark->trigger();
    QCOMPARE(grid->model()->Cell(1, 1), std::string("1"));

    w.M().LineColorCLR->trigger();
    // Rows 1 to 4 are the four clubs of the small season; LineColorCLR empties the mark on each of
    // them.
    for (int r = 1; r <= 4; ++r) QCOMPARE(grid->model()->Cell(1, r), std::string());

    ClickCell(grid, 4, 2);
    mark->trigger();
    w.M().N5->trigger();  // "選択行解除" does the same
    QCOMPARE(grid->model()->Cell(1, 2), std::string());

    w.M().Views.at(20)->trigger();
    ClickCell(grid, 1, 2);
    // In view 20 the item reads "***", and triggering it leaves column 1 exactly as it was.
    QCOMPARE(mark->text(), QStringLiteral("***"));
    const std::string before = grid->model()->Cell(1, 2);
    mark->trigger();
    QCOMPARE(grid->model()->Cell(1, 2), before);
}

void InteractionTest::fixedCellClickMakesTheRowCurrent() {
    DesktopWindow w;
    w.StartWithSeason();
    // After this call the active grid index reads 1, which the last check confirms.
    w.form->ComboBox1Click(1);  // two grids; grid <2> becomes active
    StringGrid* grid = w.C().StringGrid1;
    ClickCell(grid, 0, 3);
    QCOMPARE(grid->row(), 3);
    QCOMPARE(w.M().LineColor->text(), QStringLiteral("3行に色を付ける"));
    QCOMPARE(w.S().ActiveGrid, 1);
}

void InteractionTest::cancelPredictionsRestoresTheData() {
    DesktopWindow w;
    w.StartWithSeason();
    SeasonData& d = w.S().Data;
    // Matchday 3, デルタ - アルファ, predicted 3-0 and pushed.
    QVERIFY(ApplyPrediction(d, "デルタ", 3, 3, 3, 0, &w.messages));
    QVERIFY(ApplyPrediction(d, "アルファ", 3, 0, 0, 3, &w.messages));
    ComputeCumulative(d);
    ComputeRanks(d);
    w.form->ReDispClick();
    const GridModel* model = w.C().StringGrid1->model();
    QCOMPARE(model->Cell(0, 1), std::string("01 デルタ"));

    // N15 has to undo both sides: アルファ is first again with its 4 points, and slot 3 of every team
    // is back to -1.
    w.M().N15->trigger();
    QCOMPARE(model->Cell(0, 1), std::string("01 アルファ"));
    QCOMPARE(model->Cell(3, 1), std::string("4"));
    for (const auto& team : d.TeamL) {
        QCOMPARE(team->ResultSource[3], -1);
        QCOMPARE(team->Points[3], -1);
    }
}

// Only the http and https rows count as opened; a local file, a plain program path and a
// javascript address must reach the recorded opener zero times.
void InteractionTest::webOpensOnlyWebPages_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/results?year=2024" << true;
    QTest::newRow("http") << "http://example.org/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("a program") << "/usr/bin/xterm" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
}

void InteractionTest::webOpensOnlyWebPages() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nWeb=" + address.toStdString());
    // The grid's top-left corner is taken in the central widget's coordinates before the panel is
    // shown, so the panel can be checked to sit exactly where the grid was.
    const QPoint gridAt = w.C().StringGrid1->mapTo(w.form->centralWidget(), QPoint(0, 0));
    w.M().Web1->trigger();
    QVERIFY(w.C().WebP->isVisible());
    QVERIFY(w.C().StringGrid1->isHidden());
    QCOMPARE(w.C().WebP->pos(), gridAt);
    // Whether or not the address is opened, the panel still replaces the grid.
    QCOMPARE(w.desktop.opened.size(), opened ? 1 : 0);
    if (opened) QCOMPARE(w.desktop.opened[0], QUrl(address));
}

void InteractionTest::pasteImportsAndSaves() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().Web1->trigger();
    QGuiApplication::clipboard()->setText(kPasted);
    // Button1 imports the clipboard text: the full-width "３－０" must end up as the half-width "3-0"
    // that kPastedCp932 holds.
    QTest::mouseClick(PanelButton(w, "Button1"), Qt::LeftButton);

    QVERIFY(w.C().WebP->isHidden());
    QVERIFY(w.C().StringGrid1->isVisible());
    QVERIFY(w.messages.shown.empty());
    // After a successful import the work file is left empty; the failed-write test shows it
    // keeping the paste instead.
    QCOMPARE(ReadBytes(w.Program() / "KicktabWORK.KTG"), std::string());
    // The season file is named from the first field of the pasted lines, 2025 giving 2025KT.KTG,
    // and holds the text in code page 932.
    QCOMPARE(ReadBytes(w.Program() / "2025KT.KTG"), kPastedCp932);
    QCOMPARE(w.C().Lflnm->text(), QStringLiteral("2025KT.KTG"));
    QCOMPARE(w.S().BaseTeam, std::string("Non"));
    // ｴｰ: a 3-0 win and a draw, 4 points from 2 games.
    const GridModel* model = w.C().StringGrid1->model();
    QCOMPARE(model->Cell(0, 1), std::string("01 ｴｰ"));
    QCOMPARE(model->Cell(2, 1), std::string("2"));
    // ｴｰ won 3-0 and drew 1-1: 3 + 1 = 4 points from 2 games.
    QCOMPARE(model->Cell(3, 1), std::string("4"));
}

void InteractionTest::pasteOfAHostileSeasonStaysInTheFolder() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().Web1->trigger();
    QGuiApplication::clipboard()->setText(
        QStringLiteral("../x\tJ1\t第1節第1日\t25/03/01(土)\t14:00\tA\t1-0\tB\t競技場\t1\t配信\r\n"));
    QTest::mouseClick(PanelButton(w, "Button1"), Qt::LeftButton);
    // Each of the three characters '.', '.' and '/' becomes '_', so "../x" gives "___x" and the
    // file ___xKT.KTG.
    QCOMPARE(w.S().DataFileName, std::string("___xKT.KTG"));
    QVERIFY(std::filesystem::is_regular_file(w.Program() / "___xKT.KTG"));
    QCOMPARE(EntriesOutsideProgram(w), 0);
}

void InteractionTest::failedSeasonWriteKeepsEverything() {
    DesktopWindow w;
    w.StartWithSeason();
    const std::string previous = ReadBytes(w.Program() / "2024KT.KTG");
    // A folder with the season file's name makes the write fail without any need to change
    // permissions.
    std::filesystem::create_directory(w.Program() / "2025KT.KTG");
    w.M().Web1->trigger();
    QGuiApplication::clipboard()->setText(kPasted);
    QTest::mouseClick(PanelButton(w, "Button1"), Qt::LeftButton);

    // One message box is shown, and its second field names the full path that could not be
    // written.
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].second, (w.Program() / "2025KT.KTG").string());
    QVERIFY(std::filesystem::is_directory(w.Program() / "2025KT.KTG"));
    // The work file keeps the pasted text, so it is not lost; the old season file and the chosen
    // file name stay as they were.
    QCOMPARE(ReadBytes(w.Program() / "KicktabWORK.KTG"), kPastedCp932);
    QCOMPARE(ReadBytes(w.Program() / "2024KT.KTG"), previous);
    QCOMPARE(w.S().DataFileName, std::string("2024KT.KTG"));
}

void InteractionTest::cancelHidesThePanel() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().Web1->trigger();
    QGuiApplication::clipboard()->setText(kPasted);
    // Button2 hides the panel without reading the clipboard: the season stays 2024 and no 2025
    // file is written.
    QTest::mouseClick(PanelButton(w, "Button2"), Qt::LeftButton);
    QVERIFY(w.C().WebP->isHidden());
    QVERIFY(w.C().StringGrid1->isVisible());
    QCOMPARE(w.S().Data.Season, std::string("2024"));
    QVERIFY(!std::filesystem::exists(w.Program() / "2025KT.KTG"));
}

void InteractionTest::openAnotherFile() {
    DesktopWindow w;
    w.StartWithSeason();
    WriteBytes(w.Program() / "old.txt", SmallSeasonText("2023"));
    // Chosen in another folder: looked for in the program's folder by name.
    w.desktop.answer = QString::fromStdString((w.folder.Outside() / "old.txt").string());
    w.M().F2inp->trigger();
    // The recorded dialog call holds its title, the starting folder (the program folder) and the
    // filter list, in that order.
    QCOMPARE(w.desktop.asked,
             QStringList({QStringLiteral("読込む結果Fileを指定"),
                          QString::fromStdString(w.Program().string()),
                          QStringLiteral("結果File (*.KTG);;TEXT (*.txt);;全てのファイル (*.*)")}));
    QCOMPARE(w.S().Data.Season, std::string("2023"));
    QCOMPARE(w.C().Lseason->text(), QStringLiteral("2023年"));
    QCOMPARE(w.C().LabelMess->text(), QStringLiteral("  読込ファイルold.txt"));
    QCOMPARE(w.C().Lflnm->text(), QStringLiteral("old.txt"));

    // An empty answer stands for a cancelled dialog: the file name stays old.txt and no message
    // box appears.
    w.desktop.answer.clear();  // cancelled: nothing changes
    w.M().F2inp->trigger();
    QCOMPARE(w.S().DataFileName, std::string("old.txt"));
    QVERIFY(w.messages.shown.empty());
}

void InteractionTest::divisionBoxReimports() {
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nTeam=" + Utf8ToCp932("ガンマ"));
    QComboBox* box = w.C().ComboBox2;
    box->setFocus();
    // The file holds only J1 lines, so switching to J2 imports nothing: one box reporting zero
    // entries, an empty team list and the base team reset to "Non".
    QTest::keyClick(box, Qt::Key_Down);  // J2: the file holds J1 lines only
    QCOMPARE(box->currentText(), QStringLiteral("J2"));
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QCOMPARE(w.messages.shown[0].first, std::string("登録がゼロ件です。"));
    QVERIFY(w.S().Data.TeamL.empty());
    QCOMPARE(w.S().BaseTeam, std::string("Non"));
    QCOMPARE(w.C().LabelSeleTeam->text(), QStringLiteral("基準チーム： Non"));

    // Moving back to J1 imports the file again, giving the four clubs.
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(w.S().Data.TeamL.size(), size_t{4});
    QCOMPARE(w.C().StringGrid1->model()->Cell(0, 1), std::string("01 アルファ"));
}

void InteractionTest::copyAllCellsOfTheActiveGrid() {
    DesktopWindow w;
    w.StartWithSeason();
    // N9 copies every cell of the active grid as tab-separated lines, each cell followed by a tab
    // and each line ended by CR LF.
    w.M().N9->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    // Header, four clubs, and nothing after the last CR LF.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.last(), QString());
    QVERIFY(lines[1].startsWith(QStringLiteral("01 アルファ\t\t2\t4\t")));
    QVERIFY(lines[4].startsWith(QStringLiteral("04 デルタ\t\t2\t1\t")));
    for (int i = 0; i < 5; ++i) QVERIFY2(lines[i].endsWith('\t'), qPrintable(lines[i]));

    // Two grids, grid <2> active with view 16 and its two-line headers.
    w.form->ComboBox1Click(1);
    w.M().Views.at(16)->trigger();
    w.M().N9->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    // A cell spanning two lines is quoted, with its line feed kept inside the quotes.
    QVERIFY(text.startsWith(QStringLiteral("順.Team\t\t\"Gm\n数\"\t\"勝\n点\"\t")));
    QCOMPARE(w.S().TargetGrid, 2);
}

void InteractionTest::captureToAJpegFile() {
    DesktopWindow w;
    w.StartWithSeason();
    // The whole frame is saved as a JPEG in the program folder under a name made of Form, 8
    // digits, an underscore and 1 to 5 digits.
    w.M().HcopyF->trigger();
    const QStringList files =
        QDir(QString::fromStdString(w.Program().string())).entryList({QStringLiteral("Form*.jpg")});
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^Form\\d{8}_\\d{1,5}\\.jpg$")).match(files[0]).hasMatch());
    QImage picture;
    QVERIFY(picture.load(QString::fromStdString(w.Program().string()) + "/" + files[0], "JPEG"));
    // The picture covers the window frame, not only its client area.
    QCOMPARE(picture.size(), w.form->frameGeometry().size());
    QVERIFY(w.C().LabelMess->text().startsWith(QStringLiteral("出力File名   FormYYYYMMDD_")));
    QVERIFY(w.C().LabelMess->text().endsWith(QStringLiteral(".JPG")));
    // The window looks as before.
    QVERIFY(w.C().L123->isHidden());
    QVERIFY(w.C().Label3->isHidden());
    QVERIFY(w.C().ComboBox1->isVisible());
    QVERIFY(w.C().ComboBox2->isVisible());
    QVERIFY(w.messages.shown.empty());
}

void InteractionTest::captureToTheClipboard() {
    DesktopWindow w;
    w.StartWithSeason();
    // The clipboard is cleared first, so any image found there afterwards can only come from
    // HcopyC.
    QGuiApplication::clipboard()->clear();
    w.M().HcopyC->trigger();
    const QImage picture = QGuiApplication::clipboard()->image();
    QCOMPARE(picture.size(), w.form->frameGeometry().size());
    QCOMPARE(w.C().LabelMess->text(), QStringLiteral(" 画面キャプチャをクリップボードにコピーしました"));
    QVERIFY(w.C().L123->isHidden());
}

void InteractionTest::infoItems() {
    DesktopWindow w;
    w.StartWithSeason();
    w.M().Path1->trigger();
    // Path1 opens the program folder as a local-file URL through the recorded opener.
    QCOMPARE(w.desktop.opened,
             QList<QUrl>({QUrl::fromLocalFile(QString::fromStdString(w.Program().string()))}));
    w.M().EXEPath1->trigger();
    QCOMPARE(w.messages.shown.size(), size_t{1});
    // EXEPath1 shows the running executable's path and a version line in a box titled "Info".
    QCOMPARE(w.messages.shown[0].first,
             QCoreApplication::applicationFilePath().toStdString() + " \n  Ver 1.1");
    QCOMPARE(w.messages.shown[0].second, std::string("Info"));
}

QTEST_MAIN(InteractionTest)
#include "test_interaction.moc"
