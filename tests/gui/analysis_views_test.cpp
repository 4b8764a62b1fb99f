// The new views in the window: the clinch table and the outlook computed
// off the window's thread (progress and cancel), a chart in place of the
// grid, and "画像として保存…" for a grid and a chart.
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>
#include <functional>

#include "mainwindow/analysis_runner.h"
#include "tests/gui/interaction_fixture.h"
#include "tests/gui/interaction_test.h"
#include "ui/chart_widget.h"
#include "ui/picture_export.h"
#include "views/cell_renderer.h"
#include "views/view_paint.h"
#include "views/zone_words.h"

namespace kicktab::test {

namespace {

bool IsStatusWord(const std::string& text) {
    for (ClinchStatus s : {ClinchStatus::Guaranteed, ClinchStatus::SelfReliant,
                           ClinchStatus::NeedsHelp, ClinchStatus::Eliminated})
        for (bool bottom : {false, true})
            if (text == ZoneStatusWord(s, bottom)) return true;
    return false;
}

// Some pixel differs from the first: the widget shows a drawing, not a plain ground.
bool HasInk(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (image.pixel(x, y) != first) return true;
    return false;
}

}  // namespace

void AnalysisViewsTest::clinchTableArrivesFromTheWorker() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ShowView(ViewId::ClinchTable);
    // Filled at once with the clubs; the statuses follow from the worker.
    const GridModel& g = w.S().Panes[0].Grid;
    QCOMPARE(g.RowCount(), static_cast<int>(w.S().Data.TeamL.size()) + 1);
    QTRY_VERIFY(IsStatusWord(g.Cell(7, 1)));
    for (int r = 1; r < g.RowCount(); ++r)
        QVERIFY2(IsStatusWord(g.Cell(7, r)), g.Cell(7, r).c_str());
    // The base team's conditions may still be on their way.
    QTRY_VERIFY(!w.form->Analysis().Running());
    QVERIFY(w.S().MessageLine.Text.find("確定") != std::string::npos);
}

void AnalysisViewsTest::longOutlookShowsProgressAndCancels() {
    DesktopWindow w;
    w.StartWithSeason();
    w.S().SimulationRuns = kMaxSimulationRuns;  // far longer than the test waits
    w.form->ShowView(ViewId::RankOutlook);
    QVERIFY(w.form->Analysis().Running());
    QTRY_VERIFY(w.C().analysisProgress->isVisible());
    QVERIFY(w.C().analysisCancel->isVisible());
    // The window answers while it runs.
    w.form->ShowView(ViewId::LatestStandings);
    QCOMPARE(w.S().Panes[0].View, ViewId::LatestStandings);
    w.form->ShowView(ViewId::RankOutlook);
    QVERIFY(w.form->Analysis().Running());

    // A count it can tell: the bar says how far, in per cent.
    QVERIFY(w.C().analysisProgress->isTextVisible());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+%$"))
                 .match(w.C().analysisProgress->text())
                 .hasMatch(),
             qPrintable(w.C().analysisProgress->text()));

    QTest::mouseClick(w.C().analysisCancel, Qt::LeftButton);
    QVERIFY(!w.form->Analysis().Running());
    QVERIFY(!w.C().analysisProgress->isVisible());
    QCOMPARE(w.S().MessageLine.Text, std::string(" 計算を取り消しました"));
    QVERIFY(!w.S().Analysis.has_value());
    // The same question is not asked again by itself (a handler that only
    // shows the state)...
    w.form->ShowState();
    QVERIFY(!w.form->Analysis().Running());
    // ...but the user may ask it again: the view chosen again, 再表示, 再計算.
    const std::function<void()> askAgain[] = {
        [&] { w.form->ShowView(ViewId::RankOutlook); },
        [&] { w.M().redisplay->trigger(); },
        [&] { w.M().recompute->trigger(); },
    };
    for (const auto& ask : askAgain) {
        ask();
        QVERIFY(w.form->Analysis().Running());
        QCOMPARE(w.S().MessageLine.Text, std::string(" 計算中です…"));
        w.form->Analysis().Cancel();
        QVERIFY(!w.form->Analysis().Running());
    }
    // Asked again with fewer runs, its answer fills the view.
    w.S().SimulationRuns = 2000;
    w.form->ShowView(ViewId::RankOutlook);
    QTRY_VERIFY(!w.form->Analysis().Running());
    const GridModel& g = w.S().Panes[0].Grid;
    QTRY_VERIFY(!g.Cell(4, 1).empty());  // expected points
    QVERIFY(w.S().Panes[0].Title.find("2,000回") != std::string::npos);
}

namespace {

// The darkest grey level in the middle of a cell as the grid shows it.
int DarkestIn(StringGrid* grid, int col, int row) {
    const QImage image = grid->viewport()->grab().toImage();
    const CellRect r = grid->cellRect(col, row);
    const qreal ratio = image.devicePixelRatio();
    int darkest = 255;
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y)
        for (int x = r.Left + 1; x < r.Right - 1; ++x)
            darkest = std::min(darkest, qGray(image.pixel(QPoint(x, y) * ratio)));
    return darkest;
}

}  // namespace

// While a new question is worked out, the last answer's numbers stay in
// the view, in grey, until the new ones come.
void AnalysisViewsTest::recomputingKeepsTheOldNumbersGreyed() {
    DesktopWindow w;
    w.StartWithSeason();
    w.S().SimulationRuns = 2000;
    w.form->ShowView(ViewId::RankOutlook);
    QTRY_VERIFY(!w.form->Analysis().Running());
    const GridModel& g = w.S().Panes[0].Grid;
    StringGrid* grid = w.C().Grid(1);
    const std::string expected = g.Cell(4, 1);  // expected points: white ground, no heat
    QVERIFY(!expected.empty());
    QVERIFY2(DarkestIn(grid, 4, 1) < 64, "black before");

    w.S().SimulationRuns = kMaxSimulationRuns;  // far longer than the test waits
    w.form->Redisplay();
    QVERIFY(w.form->Analysis().Running());
    QCOMPARE(g.Cell(4, 1), expected);
    QCOMPARE(w.S().MessageLine.Text, std::string(" 計算中です…"));
    const int greyed = DarkestIn(grid, 4, 1);
    QVERIFY2(greyed >= 96 && greyed < 200, qPrintable(QString::number(greyed)));
    // The club names are not the analysis's: they stay black.
    QVERIFY(DarkestIn(grid, 0, 1) < 64);
    // Cancelled, they stay as they are.
    w.form->Analysis().Cancel();
    QCOMPARE(g.Cell(4, 1), expected);
    QVERIFY(DarkestIn(grid, 4, 1) >= 96);

    // The new answer comes: black again.
    w.S().SimulationRuns = 3000;
    w.form->Redisplay();
    QTRY_VERIFY(!w.form->Analysis().Running());
    QTRY_VERIFY(w.S().Panes[0].Title.find("3,000回") != std::string::npos);
    QVERIFY(!w.S().Panes[0].AnalysisOutdated);
    QVERIFY(DarkestIn(grid, 4, 1) < 64);
}

void AnalysisViewsTest::chartViewShowsTheChartInsteadOfTheGrid() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ShowView(ViewId::RankChart);
    ChartWidget* chart = w.C().Pane(1).chart;
    QVERIFY(chart->isVisible());
    QVERIFY(!w.C().Grid(1)->isVisible());
    QVERIFY(HasInk(chart->grab().toImage()));
    w.form->ShowView(ViewId::LatestStandings);
    QVERIFY(!chart->isVisible());
    QVERIFY(w.C().Grid(1)->isVisible());
}

void AnalysisViewsTest::savePictureOfAGridAndAChart() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ShowView(ViewId::MonthlyRecord);
    // No extension: the PNG filter names the file.
    w.desktop.answer = QString::fromStdString((w.folder.path() / "monthly").string());
    w.M().savePicture->trigger();
    const QImage grid(QString::fromStdString((w.folder.path() / "monthly.png").string()));
    QVERIFY(!grid.isNull());
    // The grid whole, under its title band.
    QVERIFY(grid.width() >= GridPictureSize(w.S().Panes[0].Grid).width());
    QVERIFY(grid.height() > GridPictureSize(w.S().Panes[0].Grid).height());
    QVERIFY(w.messages.shown.empty());

    w.form->ShowView(ViewId::PointsChart);
    w.desktop.answer = QString::fromStdString((w.folder.path() / "points").string());
    w.desktop.chosenFilter = QStringLiteral("SVG (*.svg)");
    w.M().savePicture->trigger();
    QFile svg(QString::fromStdString((w.folder.path() / "points.svg").string()));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray bytes = svg.readAll();
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    for (const auto& team : w.S().Data.TeamL)
        QVERIFY(bytes.contains(QString::fromStdString(team->Name).toUtf8()));

    // A folder that is not there: the failure is said, nothing is claimed.
    w.desktop.answer = QString::fromStdString((w.folder.path() / "none" / "x.png").string());
    w.M().savePicture->trigger();
    QCOMPARE(w.messages.shown.size(), std::size_t{1});
}

// The season's last game, デルタ-アルファ, decides the title: アルファ (4
// points) is sure of it unless it loses, and then it is level with デルタ.
void AnalysisViewsTest::comingConditionsAndTheBaseTeamsToolTip() {
    DesktopWindow w;
    w.StartWithSeason("FILE=2024KT.KTG\nTeam=" + Utf8ToCp932("アルファ"));
    w.form->ShowView(ViewId::ComingConditions);
    const GridModel& g = w.S().Panes[0].Grid;
    QTRY_VERIFY(g.RowCount() > 1);
    QCOMPARE(w.S().Panes[0].Title, std::string("第3節で決まる条件"));
    QCOMPARE(g.Cell(0, 1), std::string("アルファ"));
    // The base team's block is painted in the base row's colour.
    StringGrid* grid = w.C().Grid(1);
    const QImage image = grid->viewport()->grab().toImage();
    const QPoint inside = CellCentre(grid, 1, 1) + QPoint(0, 4);
    const QColor painted = image.pixelColor(inside * image.devicePixelRatio());
    QCOMPARE(painted, QColor(BaseRowColour & 0xFF, (BaseRowColour >> 8) & 0xFF,
                             (BaseRowColour >> 16) & 0xFF));
    // What the tool tip must say: the title, then アルファ's rows.
    std::string want = w.S().Panes[0].Title;
    for (int r = 1; r < g.RowCount() && g.Cell(0, r) == "アルファ"; ++r)
        want += "\n" + g.Cell(1, r) + " " + g.Cell(2, r) + "：" + g.Cell(3, r);
    QVERIFY(want.find("\n優勝 確定：アルファ 勝か分") != std::string::npos);

    // View 111: the base team's row tells the same conditions.
    w.form->ShowView(ViewId::ClinchTable);
    QTRY_VERIFY(!w.S().Panes[0].BaseRowTip.empty());
    const int base = w.S().Panes[0].BaseRow;
    const QString tip = grid->toolTipAt(CellCentre(grid, 0, base));
    QCOMPARE(tip, QString::fromStdString(want));
    for (int r = 1; r < g.RowCount(); ++r)
        if (r != base) QVERIFY(grid->toolTipAt(CellCentre(grid, 2, r)).isEmpty());
    // Resting the mouse there shows it.
    const QPoint at = CellCentre(grid, 2, base);
    QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tip);
}

}  // namespace kicktab::test
