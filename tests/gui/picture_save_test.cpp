// "画像として保存…" in the window: the pane it saves (a chart's pane becomes
// the active one when clicked), the file name it writes and what the
// picture holds besides the view.
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include "mainwindow/analysis_runner.h"
#include "tests/gui/interaction_fixture.h"
#include "tests/gui/interaction_test.h"
#include "ui/chart_widget.h"
#include "ui/picture_export.h"
#include "views/cell_renderer.h"
#include "views/chart_data.h"
#include "views/view_def.h"

namespace kicktab::test {

namespace {

QString PathIn(const DesktopWindow& w, const QString& name) {
    return QString::fromStdString((w.folder.path() / name.toStdString()).string());
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Decoded(const std::string& png) {
    return QImage::fromData(QByteArray::fromStdString(png), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The columns of rows [top, bottom) that hold a dark pixel: the first and the last.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom) {
    int first = -1;
    int last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    return {first, last};
}

// Every text of an SVG picture, joined without blanks (Qt splits a text
// where its script changes).
QString SvgText(const QByteArray& svg) {
    QString text;
    for (QXmlStreamReader xml(svg); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::Characters) text += xml.text();
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QString NoBlanks(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

}  // namespace

void PictureSaveTest::clickOnAChartMakesItsPaneActive() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ChooseLayout(1);  // two grids; grid <2> becomes active
    w.form->ShowView(ViewId::PointsChart);
    ChartWidget* chart = w.C().Pane(2).chart;
    QVERIFY(chart->isVisible());
    ClickCell(w.C().Grid(1), 2, 2);
    QCOMPARE(w.S().ActiveGrid, 1);

    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
    QCOMPARE(w.S().ActiveGrid, 2);
    QCOMPARE(w.S().Panes[1].HeaderColour, ActiveHeaderColour);
    QCOMPARE(w.S().Panes[0].HeaderColour, clBtnFace);

    // 画像として保存… saves the chart, not grid <1>'s view.
    w.desktop.answer = PathIn(w, QStringLiteral("chart.png"));
    w.M().savePicture->trigger();
    const QImage picture(w.desktop.answer);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.size() != GridPictureSize(w.S().Panes[0].Grid));
    QVERIFY(picture.width() >= chart->width());

    // And 結果表示 now goes to pane 2.
    w.form->ShowView(ViewId::MonthlyRecord);
    QCOMPARE(w.S().Panes[1].View, ViewId::MonthlyRecord);
    QVERIFY(w.S().Panes[0].View != ViewId::MonthlyRecord);
}

void PictureSaveTest::existingFileIsReplacedOnlyWhenAllowed_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("existing");  // empty: no file there before
    QTest::addColumn<bool>("allow");
    QTest::addColumn<QString>("written");  // the file saved; empty: none
    QTest::addColumn<bool>("asked");
    const QString png = QStringLiteral("PNG (*.png)");
    const QString svg = QStringLiteral("SVG (*.svg)");
    QTest::newRow("extension added, file there, refused")
        << "table" << png << "table.png" << false << "" << true;
    QTest::newRow("extension added, file there, allowed")
        << "table" << png << "table.png" << true << "table.png" << true;
    QTest::newRow("SVG's extension added, file there, refused")
        << "table" << svg << "table.svg" << false << "" << true;
    QTest::newRow("extension added, no file there")
        << "table" << png << "" << false << "table.png" << false;
    QTest::newRow("only the bare name there")
        << "table" << png << "table" << false << "table.png" << false;
    // Typed with its extension the dialog itself asked about the name.
    QTest::newRow("typed with extension")
        << "table.png" << png << "table.png" << false << "table.png" << false;
}

void PictureSaveTest::existingFileIsReplacedOnlyWhenAllowed() {
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, existing);
    QFETCH(bool, allow);
    QFETCH(QString, written);
    QFETCH(bool, asked);
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ShowView(ViewId::MonthlyRecord);
    const QByteArray before("not a picture");
    if (!existing.isEmpty())
        WriteBytes(w.folder.path() / existing.toStdString(), before.toStdString());
    w.desktop.answer = PathIn(w, typed);
    w.desktop.chosenFilter = filter;
    w.desktop.replaceAnswer = allow;
    w.M().savePicture->trigger();

    QCOMPARE(w.desktop.replaceAsked, asked ? QStringList{PathIn(w, existing)} : QStringList{});
    if (!existing.isEmpty() && existing != written) QCOMPARE(ReadAll(PathIn(w, existing)), before);
    if (!written.isEmpty()) {
        QVERIFY(ReadAll(PathIn(w, written)) != before);
        QVERIFY(w.S().MessageLine.Text.find("画像を保存しました") != std::string::npos);
    } else {
        QVERIFY(w.S().MessageLine.Text.find("画像を保存しました") == std::string::npos);
    }
    QVERIFY(w.messages.shown.empty());
}

// A grid's picture: a band with the season, the division and the pane's
// title (the matchday the view stands after) over the grid as the pane
// draws it.
void PictureSaveTest::gridPictureCarriesItsTitle() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ShowView(ViewId::ClinchTable);
    QTRY_VERIFY(!w.form->Analysis().Running());
    const GridPane& pane = w.S().Panes[0];
    const std::string title = "2024 J1　" + pane.Title;
    QVERIFY2(pane.Title.find("第2節終了時点") != std::string::npos, pane.Title.c_str());

    w.desktop.answer = PathIn(w, QStringLiteral("clinch.png"));
    w.M().savePicture->trigger();
    const QImage saved = QImage(w.desktop.answer).convertToFormat(QImage::Format_RGB32);
    const QFont font = w.C().Grid(1)->gridFont();
    const int band = TitleBandHeight(title, font);
    const QSize grid = GridPictureSize(pane.Grid);
    QCOMPARE(saved.height(), grid.height() + band);
    QVERIFY(saved.width() >= grid.width());
    // Below the band, the grid's own picture, pixel for pixel.
    const int cellUnit = w.S().CellUnit;
    const QImage plain = Decoded(GridPicture(
        pane.Grid,
        [&](Canvas& canvas, int col, int row, const CellRect& rect, CellState cell) {
            DrawGridCell(pane, cellUnit, canvas, col, row, rect, cell);
        },
        font, PictureFormat::Png, w.form->palette()));
    QCOMPARE(saved.copy(0, band, grid.width(), grid.height()), plain);
    // In the band, a line of text as wide as the title.
    const auto [first, last] = InkColumns(saved, 0, band);
    QFont bold = font;
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(title));
    QVERIFY2(first >= 0 && first < 12, qPrintable(QString::number(first)));
    QVERIFY2(std::abs(last - first - width) <= 8,
             qPrintable(QStringLiteral("%1 .. %2, title %3").arg(first).arg(last).arg(width)));

    // The SVG keeps the words.
    w.desktop.answer = PathIn(w, QStringLiteral("clinch.svg"));
    w.M().savePicture->trigger();
    QVERIFY(SvgText(ReadAll(w.desktop.answer)).contains(NoBlanks(title)));
}

// A chart's picture: the chart, and its legend in a band below it.
void PictureSaveTest::chartPictureCarriesItsLegend() {
    DesktopWindow w;
    w.StartWithSeason();
    w.form->ShowView(ViewId::PointsChart);
    const GridPane& pane = w.S().Panes[0];
    const ChartData& chart = *pane.Chart;
    QVERIFY(!chart.Legend.empty());
    QVERIFY(w.S().MessageLine.Text.find(chart.Legend) != std::string::npos);

    w.desktop.answer = PathIn(w, QStringLiteral("points.png"));
    w.M().savePicture->trigger();
    const QImage saved = QImage(w.desktop.answer).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!saved.isNull());
    const int band = LegendBandHeight(chart.Legend, saved.width(), ChartFont());
    QVERIFY(band > 0);
    // Above the band, the chart alone at the rest of the size.
    const ChartDrawFn draw = FindView(ViewId::PointsChart)->DrawChart;
    const QImage alone = Decoded(
        ChartPicture([&](Canvas& c, const CellRect& a) { draw(c, chart, a); },
                     QSize(saved.width(), saved.height() - band), ChartFont(), PictureFormat::Png));
    QCOMPARE(saved.copy(0, 0, saved.width(), saved.height() - band), alone);
    const auto [first, last] = InkColumns(saved, saved.height() - band, saved.height());
    QVERIFY2(first >= 0 && last - first > saved.width() / 4,
             qPrintable(QStringLiteral("%1 .. %2").arg(first).arg(last)));

    w.desktop.answer = PathIn(w, QStringLiteral("points.svg"));
    w.M().savePicture->trigger();
    QVERIFY(SvgText(ReadAll(w.desktop.answer)).contains(NoBlanks(chart.Legend)));
}

}  // namespace kicktab::test
