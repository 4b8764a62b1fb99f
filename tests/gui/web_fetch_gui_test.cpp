// Results fetched from the web in the main window, against a server this
// test starts on 127.0.0.1: the first start's guide and its sample, the
// fetch filling the views as opening the same season does, every failure
// leaving the files and the views as they were, the cancel button, the
// season dialog's address, a page named at start and the fetch at start.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QtTest>
#include <map>

#include "data/cp932.h"
#include "mainwindow/progress_line.h"
#include "mainwindow/season_dialog.h"
#include "tests/gui/interaction_fixture.h"
#include "tests/support/http_test_server.h"
#include "tests/support/results_pages.h"
#include "ui/string_grid.h"

namespace kicktab::test {

namespace {

const std::filesystem::path kSample = std::filesystem::path(KICKTAB_SAMPLES_DIR) / "j1-2025.KTG";

Reply Html(std::string body) {
    return Reply{200, "OK", {{"Content-Type", "text/html; charset=UTF-8"}}, std::move(body)};
}

std::string SeasonPage(const char* file = "j1-2025.KTG") {
    return ResultsPageHtml(ReadSeasonRows(SeasonFixture(file)), {});
}

void WriteSettingsLines(const std::filesystem::path& folder, const std::string& lines) {
    std::string text;
    for (char ch : lines + "\n") text += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    WriteBytes(folder / "Kicktab.ini", text);
}

std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

std::vector<std::string> GridCells(const StringGrid* grid) {
    std::vector<std::string> cells;
    const GridModel* model = grid->model();
    for (int r = 0; r < model->RowCount(); ++r)
        for (int c = 0; c < model->ColCount(); ++c) cells.push_back(model->Cell(c, r));
    return cells;
}

void Show(DesktopWindow& w) {
    w.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
}

// Waits for the download to end (the server answers within the test's own
// limits; this only bounds a hang).
void WaitFetched(DesktopWindow& w) { QTRY_VERIFY_WITH_TIMEOUT(!w.form->Fetching(), 30000); }

QString MessageLine(const DesktopWindow& w) { return w.C().messageLine->text(); }

}  // namespace

class WebFetchTest : public QObject {
    Q_OBJECT

  private slots:
    void firstStartGuides();
    void sampleShowsTheSeason();
    void fetchFillsTheViewsAsTheFileDoes();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void cancelStopsTheFetch();
    void seasonDialogFetchesTheTemplatesAddress();
    void pageAtStartAndFetchAtStart();
    void progressLineSharedByTwoTasks();
};

// A fresh folder: no box, the guide with its three buttons where the grids
// would be.
void WebFetchTest::firstStartGuides() {
    DesktopWindow w;
    Show(w);
    QVERIFY(w.messages.shown.empty());
    QVERIFY(w.C().startGuide->isVisible());
    QVERIFY(!w.C().splitter->isVisible());
    QCOMPARE(w.C().guideFetch->text(), QStringLiteral("今シーズンの結果を取得"));
    QCOMPARE(w.C().guideOpen->text(), QStringLiteral("結果ファイルを開く…"));
    QCOMPARE(w.C().guideSample->text(), QStringLiteral("サンプルで試す"));
    for (const QPushButton* b : {w.C().guideFetch, w.C().guideOpen, w.C().guideSample})
        QVERIFY(b->isVisible() && b->width() > 0);

    // A season file named by the settings but gone: said once in the
    // message line, not in a box.
    DesktopWindow gone;
    WriteSettingsLines(gone.Program(), "FILE=2023KT.KTG");
    Show(gone);
    QVERIFY(gone.messages.shown.empty());
    QVERIFY(MessageLine(gone).contains(QStringLiteral("2023KT.KTG")));
    QVERIFY(gone.C().startGuide->isVisible());
}

void WebFetchTest::sampleShowsTheSeason() {
    DesktopWindow w;
    w.form->SetSampleFile(kSample);
    Show(w);
    QTest::mouseClick(w.C().guideSample, Qt::LeftButton);
    QCOMPARE(w.C().seasonLabel->text(), QStringLiteral("2025年"));
    QVERIFY(!w.C().startGuide->isVisible());
    QVERIFY(w.C().Grid(1)->isVisible());
    QCOMPARE(ReadBytes(w.Program() / "j1-2025.KTG"), ReadBytes(kSample));
    QCOMPARE(w.S().DataFileName, std::string("j1-2025.KTG"));
    // The final table: the champions with their 76 points from 38 games.
    const GridModel* table = w.C().Grid(1)->model();
    QCOMPARE(table->Cell(0, 1), std::string("01 鹿島"));
    QCOMPARE(table->Cell(2, 1), std::string("38"));
    QCOMPARE(table->Cell(3, 1), std::string("76"));
    QVERIFY(w.messages.shown.empty());
}

// F5 on a fresh start: the page's season in the views exactly as opening
// the season's file shows it, the season file written as a paste writes
// it, and the page's validators remembered; F5 again sends them and a page
// the server calls unchanged leaves everything as it is.
void WebFetchTest::fetchFillsTheViewsAsTheFileDoes() {
    HttpTestServer server;
    Reply page = Html(SeasonPage());
    page.Headers.emplace_back("ETag", "\"v1\"");
    server.Route("/r?y=2025&d=1", page);

    DesktopWindow opened;
    opened.form->SetSampleFile(kSample);
    Show(opened);
    QTest::mouseClick(opened.C().guideSample, Qt::LeftButton);

    DesktopWindow w;
    WriteSettingsLines(w.Program(), "WebTemplate=" + server.Address("/r?y={year}&d={division}"));
    Show(w);
    // No season is shown yet: the 2025 season asked for by its year.
    w.form->FetchSeason(2025, 0);
    WaitFetched(w);
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(w.C().seasonLabel->text(), QStringLiteral("2025年"));
    QVERIFY(!w.C().startGuide->isVisible());
    QCOMPARE(GridCells(w.C().Grid(1)), GridCells(opened.C().Grid(1)));
    QCOMPARE(w.S().DataFileName, std::string("2025KT.KTG"));
    QVERIFY(MessageLine(w).contains(QStringLiteral("380試合")));
    QVERIFY(ReadBytes(w.Program() / "KicktabWeb.cache").find("\"v1\"") != std::string::npos);

    const auto files = FolderFiles(w.Program());
    server.Route("/r?y=2025&d=1", Reply{304, "Not Modified", {}, ""});
    QTest::keyClick(w.form.get(), Qt::Key_F5);
    WaitFetched(w);
    const auto requests = server.Requests();
    QCOMPARE(requests.size(), size_t{2});
    QCOMPARE(requests[1].Headers.at("if-none-match"), std::string("\"v1\""));
    QVERIFY(MessageLine(w).contains(QStringLiteral("変わっていません")));
    QCOMPARE(FolderFiles(w.Program()), files);
    QCOMPARE(GridCells(w.C().Grid(1)), GridCells(opened.C().Grid(1)));
}

void WebFetchTest::failuresChangeNothing_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("cause");
    QTest::newRow("404") << "/gone"
                         << "サーバーの応答 404";
    QTest::newRow("500") << "/broken"
                         << "サーバーの応答 500";
    QTest::newRow("redirect loop") << "/loop"
                                   << "転送が多すぎます";
    QTest::newRow("no answer") << "/silent"
                               << "時間内に応答がありません";
    QTest::newRow("cut off") << "/cut"
                             << "途中で切れています";
    QTest::newRow("40 MiB") << "/huge"
                            << "32MiBを超えています";
    QTest::newRow("not HTML") << "/picture"
                              << "HTMLのページではありません";
    QTest::newRow("no table") << "/notable"
                              << "試合結果の表がありません";
    QTest::newRow("no score column") << "/noscore"
                                     << "列がありません：スコア";
    QTest::newRow("nested too deep") << "/deep"
                                     << "入れ子が深すぎます";
}

// Each failure names its cause and the address in the message line, and
// leaves every file of the program folder and the grid as they were.
void WebFetchTest::failuresChangeNothing() {
    QFETCH(QString, path);
    QFETCH(QString, cause);
    HttpTestServer server;
    server.Route("/gone", Reply{404, "Not Found", {{"Content-Type", "text/html"}}, "<p>ない</p>"});
    server.Route("/broken", Reply{500, "Internal Server Error", {}, ""});
    server.Route("/loop", Reply{302, "Found", {{"Location", "/loop"}}, ""});
    Reply silent;
    silent.How = Reply::Way::Silent;
    server.Route("/silent", silent);
    Reply cut = Html(SeasonPage());
    cut.How = Reply::Way::CutOff;
    server.Route("/cut", cut);
    Reply huge = Html("");
    huge.How = Reply::Way::Generated;
    huge.GeneratedBytes = 40 << 20;
    server.Route("/huge", huge);
    server.Route("/picture", Reply{200, "OK", {{"Content-Type", "image/png"}}, "\x89PNG\r\n"});
    server.Route("/notable", Html("<html><body><p>メンテナンス中</p></body></html>"));
    server.Route("/noscore",
                 Html("<table><tr><th>年度<th>大会<th>節<th>ホーム<th>アウェイ</table>"));
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += "<div>";
    server.Route("/deep", Html("<html><body>" + deep + "</body></html>"));

    DesktopWindow w;
    const std::string address = server.Address(path.toStdString());
    w.StartWithSeason("FILE=2024KT.KTG\nWebTemplate=" + address);
    w.form->SetFetchTimeout(std::chrono::milliseconds(500));
    const auto files = FolderFiles(w.Program());
    const auto cells = GridCells(w.C().Grid(1));
    const QString season = w.C().seasonLabel->text();

    w.form->FetchResults();
    WaitFetched(w);
    QVERIFY(MessageLine(w).contains(cause));
    QVERIFY(MessageLine(w).contains(QString::fromStdString(address)));
    QVERIFY(w.messages.shown.empty());
    QCOMPARE(FolderFiles(w.Program()), files);
    QCOMPARE(GridCells(w.C().Grid(1)), cells);
    QCOMPARE(w.C().seasonLabel->text(), season);
}

// The progress line appears with its cancel button; pressing it ends the
// fetch and changes nothing.
void WebFetchTest::cancelStopsTheFetch() {
    HttpTestServer server;
    Reply silent;
    silent.How = Reply::Way::Silent;
    server.Route("/silent", silent);
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nWebTemplate=" + server.Address("/silent"));
    const auto files = FolderFiles(w.Program());
    const auto cells = GridCells(w.C().Grid(1));

    QTest::keyClick(w.form.get(), Qt::Key_F5);
    QVERIFY(w.form->Fetching());
    QTRY_VERIFY(w.C().analysisCancel->isVisible());
    QVERIFY(MessageLine(w).contains(QString::fromStdString(server.Address("/silent"))));
    QTest::mouseClick(w.C().analysisCancel, Qt::LeftButton);
    WaitFetched(w);
    QVERIFY(!w.C().analysisCancel->isVisible());
    QVERIFY(MessageLine(w).contains(QStringLiteral("取り消しました")));
    QCOMPARE(FolderFiles(w.Program()), files);
    QCOMPARE(GridCells(w.C().Grid(1)), cells);
}

// The dialog's choice fills the settings' template; the division box takes
// the division once its games are in.
void WebFetchTest::seasonDialogFetchesTheTemplatesAddress() {
    HttpTestServer server;
    server.Route("/r/2025/2", Html(SeasonPage("all-2025.KTG")));
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nWebTemplate=" + server.Address("/r/{year}/{division}"));
    w.desktop.season = SeasonChoice{2025, 1};
    w.M().fetchSeason->trigger();
    QCOMPARE(w.desktop.seasonAddress, QString::fromStdString(server.Address("/r/2025/2")));
    WaitFetched(w);
    QCOMPARE(w.C().seasonLabel->text(), QStringLiteral("2025年"));
    QCOMPARE(w.C().divisionBox->currentText(), QStringLiteral("J2"));
    QCOMPARE(w.S().Data.TeamL.size(), size_t{20});

    // The dialog itself shows the address of what is chosen.
    SeasonDialog dialog({2024, 0}, [](SeasonChoice c) {
        return QStringLiteral("y=%1 d=%2").arg(c.Year).arg(c.DivisionIndex);
    });
    QCOMPARE(dialog.Address(), QStringLiteral("y=2024 d=0"));
    dialog.SetChoice({2019, 2});
    QCOMPARE(dialog.Address(), QStringLiteral("y=2019 d=2"));
    QCOMPARE(dialog.Choice().Year, 2019);
}

// kicktab ADDRESS fetches that page once the start-up has run; with
// FetchOnStart=1 the start fetches the season shown, and 「起動時に取得」
// turns that off for the next start.
void WebFetchTest::pageAtStartAndFetchAtStart() {
    HttpTestServer server;
    server.Route("/page", Html(SeasonPage()));
    DesktopWindow named;
    named.form->ReadPageAtStart(QUrl(QString::fromStdString(server.Address("/page"))));
    Show(named);
    WaitFetched(named);
    QCOMPARE(named.C().seasonLabel->text(), QStringLiteral("2025年"));
    QVERIFY(named.desktop.opened.isEmpty());  // no browser

    server.Route("/r/2024", Html(SeasonPage()));
    DesktopWindow atStart;
    atStart.StartWithSeason("FILE=2024KT.KTG\nFetchOnStart=1\nWebTemplate=" +
                            server.Address("/r/{year}"));
    QVERIFY(atStart.M().fetchOnStart->isChecked());
    WaitFetched(atStart);
    QCOMPARE(atStart.C().seasonLabel->text(), QStringLiteral("2025年"));
    QCOMPARE(server.Requests().back().Target, std::string("/r/2024"));
    // The menu item turns it off; the template stays as the user wrote it.
    atStart.M().fetchOnStart->trigger();
    atStart.form->close();
    const std::string ini = ReadBytes(atStart.Program() / "Kicktab.ini");
    const std::string tail =
        "WebTemplate=" + server.Address("/r/{year}") + "\r\nFetchOnStart=0\r\n";
    QVERIFY(ini.size() > tail.size() &&
            ini.compare(ini.size() - tail.size(), tail.size(), tail) == 0);
}

// The analysis and a download share one bar and one cancel button: the
// button cancels the task begun last, and the older one keeps the line
// until it ends too.
void WebFetchTest::progressLineSharedByTwoTasks() {
    QWidget window;
    auto* bar = new QProgressBar(&window);
    auto* cancel = new QPushButton(&window);
    window.show();
    ProgressLine line(bar, cancel, nullptr);
    std::vector<int> cancelled;
    int analysis = 0;
    int download = 0;
    analysis = line.Begin([&] { cancelled.push_back(analysis); });
    line.Show(analysis, 250);
    download = line.Begin([&] {
        cancelled.push_back(download);
        line.End(download);
    });
    line.Show(download, -1);
    QTRY_VERIFY(cancel->isVisible());
    QCOMPARE(bar->maximum(), 0);  // the download cannot tell its size
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(cancelled, std::vector<int>{download});
    QVERIFY(cancel->isVisible());
    QCOMPARE(bar->value(), 250);  // the analysis has the bar back
    line.End(analysis);
    QVERIFY(!cancel->isVisible() && !bar->isVisible());
}

}  // namespace kicktab::test

QTEST_MAIN(kicktab::test::WebFetchTest)
#include "web_fetch_gui_test.moc"
