// The new views in the window: the clinch table and the outlook computed
// off the window's thread (progress and cancel), a chart in place of the
// grid, and "画像として保存…" for a grid and a chart.
#include <QFile>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include "mainwindow/analysis_runner.h"
#include "tests/gui/interaction_fixture.h"
#include "tests/gui/interaction_test.h"
#include "ui/chart_widget.h"
#include "ui/picture_export.h"
#include "views/cell_renderer.h"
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
    QVERIFY(!w.form->Analysis().Running());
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

    QTest::mouseClick(w.C().analysisCancel, Qt::LeftButton);
    QVERIFY(!w.form->Analysis().Running());
    QVERIFY(!w.C().analysisProgress->isVisible());
    QCOMPARE(w.S().MessageLine.Text, std::string(" 計算を取り消しました"));
    QVERIFY(!w.S().Analysis.has_value());
    // The same question is not asked again by itself...
    w.form->Redisplay();
    QVERIFY(!w.form->Analysis().Running());
    // ...a different one is, and its answer fills the view.
    w.S().SimulationRuns = 2000;
    w.form->Redisplay();
    QTRY_VERIFY(!w.form->Analysis().Running());
    const GridModel& g = w.S().Panes[0].Grid;
    QTRY_VERIFY(!g.Cell(4, 1).empty());  // expected points
    QVERIFY(w.S().Panes[0].Title.find("2000回") != std::string::npos);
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
    QCOMPARE(grid.size(), GridPictureSize(w.S().Panes[0].Grid));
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
        QVERIFY(bytes.contains(QString::fromStdString(Cp932ToUtf8(team->Name)).toUtf8()));

    // A folder that is not there: the failure is said, nothing is claimed.
    w.desktop.answer = QString::fromStdString((w.folder.path() / "none" / "x.png").string());
    w.M().savePicture->trigger();
    QCOMPARE(w.messages.shown.size(), std::size_t{1});
}

}  // namespace kicktab::test
