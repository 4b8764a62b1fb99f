// A click on the rank chart in the window highlights a club: looked at on
// the pixels of the chart widget and of a saved picture.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "data/cp932.h"
#include "tests/gui/chart_fixture.h"
#include "tests/gui/interaction_fixture.h"
#include "tests/gui/interaction_test.h"
#include "ui/chart_widget.h"
#include "views/chart_style.h"
#include "views/rank_chart.h"

namespace kicktab::test {

namespace {

// Where the chart lies in a widget of that size, measured as the widget
// measures it.
struct Measured {
    ChartFrame frame;
    int numbers = 0;  // the widest rank number beside the band
};

Measured Measure(const ChartData& chart, QSize size) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TextCache cache;
    QtCanvas canvas(painter, cache, ChartFont(), QPalette());
    return {RankChartFrame(canvas, chart, {0, 0, size.width(), size.height()}),
            canvas.TextWidth(std::to_string(chart.Clubs.size()))};
}

// Pixels of the colour in the column through p, up to 8 above and below:
// how thick a line crossing there is drawn.
int Thickness(const QImage& image, CanvasPoint p, Colour colour) {
    int n = 0;
    for (int dy = -8; dy <= 8; ++dy) n += Near(image.pixel(p.X, p.Y + dy), colour, 60) ? 1 : 0;
    return n;
}

QImage Shown(ChartWidget* chart) {
    QApplication::processEvents();
    return chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

void ChartHighlightTest::clickOnANameHighlightsItsClub() {
    DesktopWindow w;
    WriteBytes(w.Program() / "j1-2025.KTG", ReadBytes(kAfter34));
    w.StartWithSeason("FILE=j1-2025.KTG\nTeam=" + Utf8ToCp932("鹿島"));
    w.form->ShowView(ViewId::RankChart);
    ChartWidget* widget = w.C().Pane(1).chart;
    QVERIFY(widget->isVisible());
    // The chart data, built again by each refill.
    auto chart = [&]() -> const ChartData& { return *w.S().Panes[0].Chart; };
    const int base = chart().BaseClub;
    const int picked = base == 5 ? 6 : 5;
    const int other = picked + 2 == base ? picked + 3 : picked + 2;
    const std::vector<int32_t> ranks = chart().Clubs[picked].Ranks;
    const int32_t m = 10;  // a matchday in the middle: at its x each line crosses alone
    auto at = [&](const Measured& where, int i) {
        return RankPoint(where.frame, m, chart().Clubs[i].Ranks[m - 1]);
    };
    // On the club's name left of the chart, a few pixels inside its right end.
    auto nameOf = [&](const Measured& where) {
        const int right = where.frame.Band.Left - 6 - where.numbers - 6;
        return QPoint(right - 3, RankPoint(where.frame, 1, ranks.front()).Y);
    };

    const QImage before = Shown(widget);
    Measured where = Measure(chart(), widget->size());
    const int plainWidth = Thickness(before, at(where, picked), ClubColour(chart(), picked));
    QVERIFY(plainWidth > 0);
    QVERIFY(Thickness(before, at(where, other), ClubColour(chart(), other)) > 0);

    QTest::mouseClick(widget, Qt::LeftButton, {}, nameOf(where));
    QCOMPARE(chart().Highlighted, picked);
    QImage after = Shown(widget);
    QVERIFY2(Thickness(after, at(where, picked), ClubColour(chart(), picked)) > plainWidth,
             chart().Clubs[picked].Name.c_str());
    QCOMPARE(Thickness(after, at(where, other), ClubColour(chart(), other)), 0);
    QVERIFY(NearAround(after, at(where, base), kBaseClubColour));

    // A larger window and the chart built again keep it.
    w.form->resize(w.form->width() + 200, w.form->height() + 100);
    w.form->Redisplay();
    QCOMPARE(chart().Highlighted, picked);
    after = Shown(widget);
    where = Measure(chart(), widget->size());
    QVERIFY(Thickness(after, at(where, picked), ClubColour(chart(), picked)) > plainWidth);
    QCOMPARE(Thickness(after, at(where, other), ClubColour(chart(), other)), 0);
    QVERIFY(NearAround(after, at(where, base), kBaseClubColour));

    // The saved picture shows it: it is the chart drawn with the highlight.
    w.desktop.answer = QString::fromStdString((w.folder.path() / "rank.png").string());
    w.M().savePicture->trigger();
    const QImage saved = QImage(w.desktop.answer).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!saved.isNull());
    const QSize chartSize(
        saved.width(),
        saved.height() - LegendBandHeight(chart().Legend, saved.width(), ChartFont()));
    auto drawn = [&](const ChartData& c) {
        QImage image;
        image.loadFromData(QByteArray::fromStdString(
            ChartPicture([&](Canvas& canvas, const CellRect& a) { DrawRankChart(canvas, c, a); },
                         chartSize, ChartFont(), PictureFormat::Png)));
        return image.convertToFormat(QImage::Format_RGB32);
    };
    ChartData plain = chart();
    plain.Highlighted = -1;
    const QImage top = saved.copy(0, 0, chartSize.width(), chartSize.height());
    QCOMPARE(top, drawn(chart()));
    QVERIFY(top != drawn(plain));

    // A second click on the name clears it; the chart looks as before.
    w.form->resize(w.form->width() - 200, w.form->height() - 100);
    w.form->Redisplay();
    QCOMPARE(Shown(widget).size(), before.size());
    where = Measure(chart(), widget->size());
    QTest::mouseClick(widget, Qt::LeftButton, {}, nameOf(where));
    QCOMPARE(chart().Highlighted, -1);
    QCOMPARE(Shown(widget), before);

    // A click on its line picks it too; one on empty space clears it.
    const CanvasPoint line = at(where, picked);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(line.X, line.Y + 2));
    QCOMPARE(chart().Highlighted, picked);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(chart().Highlighted, -1);
    QCOMPARE(Shown(widget), before);
}

}  // namespace kicktab::test
