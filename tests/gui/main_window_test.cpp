// The main window on the offscreen platform: start-up with and without
// settings and result files, layouts and the active grid, view commands,
// the matchday keys, the settings at close and the season file after a
// paste-like import. Message boxes are recorded, never shown.
#include "mainwindow/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QtTest>

#include "data/cp932.h"
#include "data/season_files.h"
#include "predictionwindow/prediction_window.h"
#include "tests/gui/main_window_fixture.h"
#include "ui/colours.h"
#include "ui/string_grid.h"

using namespace kicktab;
using namespace kicktab::test;

// Each slot builds its own Window over its own temporary program folder, writes any settings and
// season text, then starts it. Grids are numbered 1 and 2 and held in State().Panes[0] and
// Panes[1].
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startWithoutFiles();
    void startFromSettings_data();
    void startFromSettings();
    void createdFolderIsNamed_data();
    void createdFolderIsNamed();
    void layoutsMoveTheActiveGrid();
    void gridsPaintWithTheirOwnView();
    void matchdayKeys();
    void closeWritesSettings_data();
    void closeWritesSettings();
    void pastedSeasonIsSaved();
    void hostileSeasonStaysInTheFolder();
    void failedSeasonWriteKeepsThePaste();
    void menus();
    void windowKeepsItsShape();
};

// With an empty program folder there is no box, and grid 2 and the paste panel stay hidden. The
// top bar takes the button-highlight colour rather than the (220, 230, 255) it has once a season
// loads.
void MainWindowTest::startWithoutFiles() {
    Window w;
    w.Start();
    // A first start is no fault: no box; the guide stands in for the grids.
    QVERIFY(w.messages.shown.empty());
    const MainControls& c = w.form->Controls();
    QVERIFY(c.startGuide->isVisible());
    QVERIFY(c.Panel(2)->isHidden());
    QVERIFY(c.pastePanel->isHidden());
    QCOMPARE(Background(c.topBar), ResolveColour(clBtnHighlight));
    QCOMPARE(c.Grid(1)->model()->Cell(0, 1), std::string());
    QCOMPARE(c.messageLine->text(), QStringLiteral(" アクティブSG=1  レイアウト番号：0"));
}

// Each row gives the settings text, the view expected in grid 1 and that view's pane title. The
// CBOX values 2 and 1 are saved layouts that the start-up must not restore.
void MainWindowTest::startFromSettings_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("title");
    QTest::newRow("standings") << "FILE=2024KT.KTG" << 10 << "最新順位";
    QTest::newRow("rank history, stacked saved")
        << "FILE=2024KT.KTG\nCBOX=2\nSW=11" << 11 << "順位推移";
    QTest::newRow("side by side saved") << "FILE=2024KT.KTG\nCBOX=1\nSW=20" << 20 << "勝敗一覧";
}

void MainWindowTest::startFromSettings() {
    QFETCH(QString, settings);
    QFETCH(int, view);
    QFETCH(QString, title);
    Window w;
    w.WriteSettings(settings.toStdString());
    w.WriteSeason(SmallSeasonText());
    w.Start();
    QVERIFY(w.messages.shown.empty());
    const MainControls& c = w.form->Controls();
    // One grid whatever "CBOX=" said.
    QCOMPARE(c.layoutBox->currentIndex(), 0);
    QVERIFY(c.Panel(2)->isHidden());
    // Grid 2 keeps view 0 because nothing was chosen for it.
    QCOMPARE(w.form->State().Panes[0].View, ViewId{view});
    QCOMPARE(w.form->State().Panes[1].View, ViewId{0});
    QCOMPARE(c.PaneTitle(1)->text(), title);
    QCOMPARE(c.seasonLabel->text(), QStringLiteral("2024年"));
    QCOMPARE(c.matchdayBox->text(), QStringLiteral("2"));
    QCOMPARE(Background(c.topBar), QColor(220, 230, 255));
    // The division box sits 3 pixels right of the season label.
    QCOMPARE(c.divisionBox->x(), c.seasonLabel->x() + c.seasonLabel->width() + 3);
}

// The rows vary whether a season is present and whether SayFolderCreated is called; only a call
// must leave exactly the folder note on the message line.
void MainWindowTest::createdFolderIsNamed_data() {
    QTest::addColumn<bool>("withSeason");
    QTest::addColumn<bool>("created");
    // The views of a successful start write the message line too: the note comes after them.
    QTest::newRow("empty folder") << false << true;
    QTest::newRow("season shown") << true << true;
    QTest::newRow("folder found") << true << false;
}

void MainWindowTest::createdFolderIsNamed() {
    QFETCH(bool, withSeason);
    QFETCH(bool, created);
    Window w;
    if (withSeason) {
        w.WriteSettings("FILE=2024KT.KTG");
        w.WriteSeason(SmallSeasonText());
    }
    // This is called before Start, so the note has to outlast whatever the start-up itself writes
    // to the message line.
    if (created) w.form->SayFolderCreated();
    w.Start();
    const QString note = QStringLiteral("データフォルダーを作成しました：") +
                         QString::fromStdString(w.Program().string());
    const QString shown = w.form->Controls().messageLine->text();
    if (created)
        QCOMPARE(shown, note);
    else
        QVERIFY2(shown != note, qPrintable(shown));
}

// Layout 1 sets the grids side by side in a horizontal splitter, layout 2 stacks them and layout 0
// hides grid 2. Entering a two-grid layout makes grid 2 active, marked by the (200, 210, 180)
// header strip, while the other strip takes the button-face colour.
void MainWindowTest::layoutsMoveTheActiveGrid() {
    Window w;
    w.WriteSettings("FILE=2024KT.KTG\nSW=11");
    w.WriteSeason(SmallSeasonText());
    w.Start();
    const MainControls& c = w.form->Controls();
    const QColor active(200, 210, 180);
    const QColor face = ResolveColour(clBtnFace);

    // Emitting activated directly runs the same slots a pick from the list would.
    c.layoutBox->activated(1);
    QVERIFY(!c.Panel(2)->isHidden());
    QCOMPARE(c.splitter->orientation(), Qt::Horizontal);
    QCOMPARE(Background(c.HeaderStrip(2)), active);
    QCOMPARE(Background(c.HeaderStrip(1)), face);
    QCOMPARE(c.messageLine->text(), QStringLiteral(" アクティブSG=2  レイアウト番号：1"));
    QCOMPARE(c.Grid(2)->model()->Cell(0, 1), std::string());  // nothing shown yet

    // A view command goes to the active grid <2> only.
    w.form->Menu().views.at(ViewId::LatestStandings)->trigger();
    QCOMPARE(c.PaneTitle(2)->text(), QStringLiteral("最新順位"));
    QCOMPARE(c.PaneTitle(1)->text(), QStringLiteral("順位推移"));
    QCOMPARE(w.form->State().Panes[1].View, ViewId{10});
    QCOMPARE(w.form->State().Panes[0].View, ViewId{11});
    QCOMPARE(c.Grid(2)->model()->Cell(0, 1), std::string("01 アルファ"));

    // Going from side by side to stacked keeps grid 2 active and only turns the splitter.
    c.layoutBox->activated(2);
    QCOMPARE(c.splitter->orientation(), Qt::Vertical);
    QCOMPARE(Background(c.HeaderStrip(2)), active);
    QCOMPARE(c.messageLine->text(), QStringLiteral(" アクティブSG=2  レイアウト番号：2"));

    // Back to one grid, grid 1 becomes active again even though grid 2 was active before.
    c.layoutBox->activated(0);
    QVERIFY(c.Panel(2)->isHidden());
    QCOMPARE(Background(c.HeaderStrip(1)), active);
    QCOMPARE(Background(c.HeaderStrip(2)), face);
    QCOMPARE(w.form->State().ActiveGrid, 1);
}

// Grid 1 shows view 11 and grid 2 shows view 10. No checks follow, so the test passes when
// painting each grid in turn, each with its own view, completes.
void MainWindowTest::gridsPaintWithTheirOwnView() {
    Window w;
    w.WriteSettings("FILE=2024KT.KTG\nSW=11");
    w.WriteSeason(SmallSeasonText());
    w.Start();
    w.form->Controls().layoutBox->activated(1);
    w.form->Menu().views.at(ViewId::LatestStandings)->trigger();
    // Painting a grid makes its view the current one (the renderer's rule).
    w.form->Controls().Grid(1)->grab();
    w.form->Controls().Grid(2)->grab();
}

// View 30 shows the matchday panel, starting here on matchday 2. F11 steps back and F12 forward,
// and each step retitles grid 1 with the matchday number.
void MainWindowTest::matchdayKeys() {
    Window w;
    w.WriteSettings("FILE=2024KT.KTG\nSW=30");
    w.WriteSeason(SmallSeasonText());
    w.Start();
    const MainControls& c = w.form->Controls();
    QVERIFY(!c.matchdayPanel->isHidden());
    QCOMPARE(c.matchdayBox->text(), QStringLiteral("2"));
    QTest::keyClick(c.matchdayBox, Qt::Key_F11);
    QCOMPARE(c.matchdayBox->text(), QStringLiteral("1"));
    QCOMPARE(c.PaneTitle(1)->text(), QStringLiteral("対戦結果　第1節"));
    // From 1, three presses give 2, 3 and then 3 again, because the box stops at the last
    // matchday.
    for (int i = 0; i < 3; ++i) QTest::keyClick(c.matchdayBox, Qt::Key_F12);
    QCOMPARE(c.matchdayBox->text(), QStringLiteral("3"));  // the last matchday; no wrap
    // A typed number is shown by Enter.
    c.matchdayBox->selectAll();
    QTest::keyClicks(c.matchdayBox, "2");
    QTest::keyClick(c.matchdayBox, Qt::Key_Return);
    QCOMPARE(c.PaneTitle(1)->text(), QStringLiteral("対戦結果　第2節"));
}

// The same settings file must come out whichever way the window is closed: by the close box, by
// the quit item or by its shortcut.
void MainWindowTest::closeWritesSettings_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("close box") << 0;
    QTest::newRow("終了") << 1;
    QTest::newRow("Ctrl+Q") << 2;
}

// The input lists FILE, Web, Team, CBOX and SW. The written file follows its own order instead,
// with CBOX before Team, and takes CBOX=1 from the layout chosen now. It also adds its other keys,
// even those absent from the input.
void MainWindowTest::closeWritesSettings() {
    QFETCH(int, how);
    Window w;
    w.WriteSettings("FILE=2024KT.KTG\nWeb=https://example.jp/\nTeam=Non\nCBOX=2\nSW=11");
    w.WriteSeason(SmallSeasonText());
    w.Start();
    w.form->Controls().layoutBox->activated(1);
    // Two enlargements and one reduction give a net change of +1, which the message line reports
    // as taking effect after a restart.
    w.form->EnlargeFont();
    w.form->EnlargeFont();
    w.form->ReduceFont();
    QCOMPARE(w.form->Controls().messageLine->text(),
             QStringLiteral(" ◆Fontサイズを+1調整します。再起動すると有効になります。"));
    if (how == 0) {
        w.form->close();
    } else if (how == 1) {
        w.form->Menu().quit->trigger();
    } else {
        QCOMPARE(w.form->Menu().quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        // A window shortcut reaches only the active window, so the window is activated and the
        // test waits for that before sending Ctrl+Q.
        QApplication::setActiveWindow(w.form.get());
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        QTest::keyClick(w.form.get(), Qt::Key_Q, Qt::ControlModifier);
    }
    QVERIFY(!w.form->isVisible());
    QCOMPARE(ReadBytes(w.Program() / "Kicktab.ini"),
             std::string("FILE=2024KT.KTG\r\nWeb=https://example.jp/\r\nCBOX=1\r\nTeam=Non\r\n"
                         "Font=10\r\nCateg=0\r\nRuiDispSW=0\r\nSW=11\r\nRuns=100000\r\n"
                         "ZonesJ1=\r\nZonesJ2=\r\nZonesJ3=\r\nWebTemplate=\r\nFetchOnStart=0\r\n"));
}

// From an empty folder, the paste must be saved as 2024KT.KTG and the work file must read back
// empty. The labels and grid 1 must fill, and no box may be shown. Closing then records that name
// first in the settings.
void MainWindowTest::pastedSeasonIsSaved() {
    Window w;
    w.Start();
    // This clears anything the start-up recorded, so the check below covers only the paste and the
    // import.
    w.messages.shown.clear();
    const std::string text = SmallSeasonText();
    w.Paste(text);
    QVERIFY(w.form->ImportAndShow(TextSource::Paste));
    QCOMPARE(ReadBytes(w.Program() / "2024KT.KTG"), text);
    QCOMPARE(ReadBytes(w.Program() / "KicktabWORK.KTG"), std::string());
    const MainControls& c = w.form->Controls();
    QCOMPARE(c.fileLabel->text(), QStringLiteral("2024KT.KTG"));
    QCOMPARE(c.seasonLabel->text(), QStringLiteral("2024年"));
    QCOMPARE(c.Grid(1)->model()->Cell(0, 1), std::string("01 アルファ"));
    QVERIFY(w.messages.shown.empty());
    w.form->close();
    QVERIFY(ReadBytes(w.Program() / "Kicktab.ini").starts_with("FILE=2024KT.KTG\r\n"));
}

// A season name of ../../x must not carry the file out of the program folder. Each '.' and '/' in
// it comes out as '_', giving ______x, and KT.KTG is appended. Nothing new may appear beside the
// program folder.
void MainWindowTest::hostileSeasonStaysInTheFolder() {
    Window w;
    w.Start();
    const std::string text = SmallSeasonText("../../x");
    w.Paste(text);
    QVERIFY(w.form->ImportAndShow(TextSource::Paste));
    QCOMPARE(w.form->Controls().fileLabel->text(), QStringLiteral("______xKT.KTG"));
    QCOMPARE(ReadBytes(w.Program() / "______xKT.KTG"), text);
    QCOMPARE(EntriesOutsideProgram(w), 0);
}

// A directory named like the season file makes the save fail. ImportAndShow still returns true,
// and the paste stays in the work file. One box names the failed path, and neither the label nor
// DataFileName takes the new name.
void MainWindowTest::failedSeasonWriteKeepsThePaste() {
    Window w;
    // A folder where the season file should go: the rename onto it fails.
    std::filesystem::create_directory(w.Program() / "2024KT.KTG");
    WriteBytes(w.Program() / "2024KT.KTG" / "kept", "previous");
    w.Start();
    w.messages.shown.clear();
    const std::string text = SmallSeasonText();
    w.Paste(text);
    QVERIFY(w.form->ImportAndShow(TextSource::Paste));
    QCOMPARE(ReadBytes(w.Program() / "KicktabWORK.KTG"), text);
    QCOMPARE(ReadBytes(w.Program() / "2024KT.KTG" / "kept"), std::string("previous"));
    QCOMPARE(w.messages.shown.size(), size_t{1});
    QVERIFY(w.messages.shown[0].first.starts_with("書込み出来ません"));
    QCOMPARE(w.messages.shown[0].second, (w.Program() / "2024KT.KTG").string());
    QCOMPARE(w.form->Controls().fileLabel->text(), QString());
    QCOMPARE(w.form->State().DataFileName, std::string());
}

void MainWindowTest::menus() {
    Window w;
    const MainMenu& m = w.form->Menu();
    QCOMPARE(ActionNames(m.screenMenu),
             QStringList({"N3", "N4", "N5", "N6", "HcopyF", "HcopyC", "FitSize", "N9",
                          "SavePicture", "N7", "ReDisp", "N8"}));
    QCOMPARE(m.captureToFile->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+F")));
    QCOMPARE(m.captureToClipboard->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+C")));
    QCOMPARE(m.fitSize->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(m.copyAllCells->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(m.copyAllCells->text(), QStringLiteral("全セルをコピー(&C)"));
    QCOMPARE(ActionNames(m.fileMenu),
             QStringList({"WebFetch", "WebFetchSeason", "WebFetchOnStart", "WebFetchEnd", "Web1",
                          "F2inp", "F2out", "N11", "N12"}));
    QCOMPARE(ActionNames(m.predictionMenu), QStringList({"N14", "N15"}));
    QCOMPARE(ActionNames(m.infoMenu), QStringList({"Path1", "EXEPath1"}));
    // Every view number has its item, by its designer name.
    const std::map<int, QString> names{
        {10, "S10"},   {11, "S11"},   {12, "S12"},   {13, "S13"},   {14, "S14"},
        {15, "S15"},   {16, "S16"},   {20, "N020"},  {30, "N30"},   {40, "S40"},
        {41, "S41"},   {50, "S50"},   {51, "S51"},   {60, "S60"},   {61, "S61"},
        {70, "N80"},   {90, "N90"},   {100, "S100"}, {101, "S101"}, {110, "S110"},
        {111, "S111"}, {112, "S112"}, {113, "S113"}, {120, "S120"}, {121, "S121"}};
    // With the sizes equal and every listed number found below, the views map holds exactly these
    // 25 items.
    QCOMPARE(m.views.size(), names.size());
    for (const auto& [view, name] : names) {
        QCOMPARE(m.views.at(*ViewOfNumber(view))->objectName(), name);
        // The number kicktab-table --view takes, shown where the item is.
        QCOMPARE(m.views.at(*ViewOfNumber(view))->toolTip(),
                 QStringLiteral("表示番号 %1").arg(view));
        // A QMenu shows its items' tool tips only when toolTipsVisible is set, so each item's
        // parent menu is checked for it.
        const auto* holder = qobject_cast<QMenu*>(m.views.at(*ViewOfNumber(view))->parent());
        QVERIFY(holder != nullptr && holder->toolTipsVisible());
    }
    // The prediction window exists from the start, hidden; "予想画面表示" opens it.
    QVERIFY(w.form->Predictions() != nullptr);
    QVERIFY(!w.form->Predictions()->isVisible());
    QVERIFY(m.showPredictions->isEnabled());
    m.showPredictions->trigger();
    QVERIFY(w.form->Predictions()->isVisible());
    QVERIFY(w.form->Predictions()->isWindow());
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Kicktab Jリーグ試合結果"));
    QCOMPARE(w.form->Controls().matchdayBox->toolTip(), QStringLiteral("F12：次節　F11：前節"));
}

// With realFonts the window measures its own grid font, so positions and widths here are those of
// a real run at 1000 by 749 pixels.
void MainWindowTest::windowKeepsItsShape() {
    Window w(/*realFonts=*/true);
    w.form->resize(1000, 749);
    w.Start();  // no settings, no season: nothing was imported
    const MainControls& c = w.form->Controls();
    // The division box moves beside the season label only after an import.
    QCOMPARE(c.divisionBox->x(), 113);

    // The 1-pixel bevel along the top edge: a shadow line above the top bar.
    QApplication::processEvents();
    const QImage top = w.form->centralWidget()->grab().toImage();
    QVERIFY(top.pixelColor(400, 0) != top.pixelColor(400, 5));
    QCOMPARE(c.topBar->y(), 1);

    // A real season: its standings fit one grid, not half of the window.
    w.WriteSeason(ReadBytes(std::filesystem::path(KICKTAB_SAMPLES_DIR) / "j1-2025.KTG"));
    // The sample was written under 2024KT.KTG and DataFileName is set to that name, so
    // ChooseDivision(0) works on that file and the division box moves beside the label.
    w.form->State().DataFileName = "2024KT.KTG";
    w.form->ChooseDivision(0);
    QCOMPARE(c.divisionBox->x(), c.seasonLabel->x() + c.seasonLabel->width() + 3);

    // Back to one grid: grid <1> has room for all its columns and no scroll
    // bar. Views 12 and 60 are wider than half of the window.
    for (const int view : {12, 60}) {
        w.form->ShowView(ViewId{view});
        w.form->ChooseLayout(1);
        // With half the window, views 12 and 60 overflow grid 1. The wait covers the bar appearing
        // on a later pass of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(c.Grid(1)->horizontalScrollBar()->isVisible(), 1000);
        w.form->ChooseLayout(0);
        QApplication::processEvents();
        // A maximum of 0 means every column fits. This must hold once pending events are handled,
        // before the bar itself hides.
        QCOMPARE(c.Grid(1)->horizontalScrollBar()->maximum(), 0);
        // The scroll area shows or hides its bars on a queued signal.
        QTRY_VERIFY2_WITH_TIMEOUT(!c.Grid(1)->horizontalScrollBar()->isVisible(),
                                  qPrintable(QString::number(view)), 1000);
    }

    // The header strip stays at the top of its panel while the paste panel shows.
    const int stripY = c.HeaderStrip(1)->y();
    w.form->Menu().openWebPage->trigger();
    QApplication::processEvents();
    QVERIFY(c.pastePanel->isVisible());
    QCOMPARE(c.HeaderStrip(1)->y(), stripY);
}

// QTEST_MAIN supplies main for this class alone. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
