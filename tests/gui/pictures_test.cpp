/*
 * Exercises the Qt canvas and the picture functions directly, without the main window. Sheet
 * paints onto a white 200 by 160 image through a QtCanvas, and its Done must run before the image
 * is read. InkBox then measures where dark pixels fell. The chart tests render a loaded season's
 * ChartData at 900 by 600 through ChartPicture, then either decode the PNG bytes and compare them
 * with the on-screen rendering or parse the SVG bytes as XML. The grid test compares GridPicture
 * with what a shown StringGrid paints, and the last tests cover writing bytes to a file and
 * choosing the format from a file name.
 */
#include "pictures_test.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "chart_fixture.h"
#include "session/main_state.h"
#include "session/view_commands.h"
#include "ui/fonts.h"
#include "ui/string_grid.h"
#include "views/cell_renderer.h"
#include "views/points_chart.h"
#include "views/rank_chart.h"

namespace kicktab::test {

namespace {

// A white image with the Qt canvas on it, in the charts' font.
struct Sheet {
    // Fixed at 200 by 160, and every coordinate the tests below check or copy lies inside this
    // size.
    QImage image{200, 160, QImage::Format_RGB32};
    // Declared before canvas, so members are destroyed in reverse order: the canvas that was
    // handed this painter goes first and the painter outlives it.
    QPainter painter;
    TextCache cache;
    std::unique_ptr<QtCanvas> canvas;

    // The image is filled white before the painter starts on it, so any pixel the tests find that
    // is not white was drawn through the canvas.
    Sheet() {
        image.fill(Qt::white);
        painter.begin(&image);
        canvas = std::make_unique<QtCanvas>(painter, cache, ChartFont(), QPalette());
    }
    // Destroys the canvas first and then ends the painter, so all drawing has reached the image
    // before it is returned.
    QImage Done() {
        canvas.reset();
        painter.end();
        return image;
    }
};

// A pixel counts as ink when its grey value is below 160 of 255, so faint antialiased fringes
// close to white stay out of the box.
bool Inked(QRgb p) { return qGray(p) < 160; }

// The box around every inked pixel.
QRect InkBox(const QImage& image) {
    // A default QRect is null, and uniting it with each one-pixel rect grows it to the bounding
    // box; with no inked pixel it stays null.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Inked(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The lambda adapts the rank and points draw functions to the single callback ChartPicture takes,
// always at 900 by 600.
std::string DrawnChart(const ChartData& chart, bool rank, PictureFormat format) {
    return ChartPicture(
        [&](Canvas& c, const CellRect& a) {
            if (rank)
                DrawRankChart(c, chart, a);
            else
                DrawPointsChart(c, chart, a);
        },
        QSize(900, 600), ChartFont(), format);
}

// Converted to RGB32 so the pixels compare equal with images built in that format, such as the
// on-screen rendering.
QImage Decoded(const std::string& png) {
    return QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The same drawing runs twice, aliased and smooth, and every failure message starts with the mode
// so the failing pass can be told apart.
void PicturesTest::linesCoverTheirPixelsAndDashesLeaveGaps() {
    for (bool smooth : {false, true}) {
        const QString mode = smooth ? QStringLiteral("smooth ") : QStringLiteral("aliased ");
        Sheet s;
        s.canvas->SetAntialiasing(smooth);
        s.canvas->SetPen(clRed);
        // A one-pixel red line from x 10 to 60 on row 10, checked below at both ends and the
        // middle, and for staying off rows 9 and 11 and column 61.
        s.canvas->Line(10, 10, 60, 10);
        s.canvas->SetPenWidth(3);
        s.canvas->SetLineStyle(LineStyle::Dashed);
        // Dashed and 3 wide: a horizontal leg from (10,40) to (100,40), then a vertical one down
        // to (100,100).
        const CanvasPoint zigzag[] = {{10, 40}, {100, 40}, {100, 100}};
        s.canvas->Polyline(zigzag);
        s.canvas->SetLineStyle(LineStyle::Solid);
        s.canvas->SetPenWidth(7);
        // Start and end are the same point, so this is a line of no length, 7 wide, at (150,130).
        s.canvas->Line(150, 130, 150, 130);
        const QImage image = s.Done();
        // One pixel wide, both ends included.
        for (int x : {10, 35, 60})
            QVERIFY2(Near(image.pixel(x, 10), clRed), qPrintable(mode + QString::number(x)));
        QVERIFY2(Near(image.pixel(35, 9), clWhite) && Near(image.pixel(35, 11), clWhite),
                 qPrintable(mode));
        QVERIFY2(Near(image.pixel(61, 10), clWhite), qPrintable(mode));
        // Dashes along both legs, with gaps between them.
        int red = 0, white = 0;
        // Sampling stops two pixels short of each leg's ends so the corner and end caps do not
        // count. The legs give 86 + 56 = 142 samples, of which more than 40 must be red and more
        // than 30 white.
        for (int x = 12; x < 98; ++x) (Near(image.pixel(x, 40), clRed) ? red : white)++;
        for (int y = 42; y < 98; ++y) (Near(image.pixel(100, y), clRed) ? red : white)++;
        QVERIFY2(red > 40 && white > 30,
                 qPrintable(mode + QStringLiteral("%1/%2").arg(red).arg(white)));
        // A line of no length is a round dot of the pen's width.
        const CanvasPoint inside[] = {{150, 130}, {148, 130}, {152, 130}, {150, 128}, {150, 132}};
        // The centre and the four points two pixels from it all lie within the dot's radius of
        // 3.5.
        for (CanvasPoint p : inside)
            QVERIFY2(Near(image.pixel(p.X, p.Y), clRed, 120),
                     qPrintable(mode + QStringLiteral("dot %1,%2").arg(p.X).arg(p.Y)));
        // (146,126) is about 5.7 from the centre on the diagonal and the others are 5 away along
        // an axis, all past a radius of 3.5.
        const CanvasPoint outside[] = {{146, 126}, {155, 130}, {150, 135}, {145, 130}};
        for (CanvasPoint p : outside)
            QVERIFY2(Near(image.pixel(p.X, p.Y), clWhite),
                     qPrintable(mode + QStringLiteral("off %1,%2").arg(p.X).arg(p.Y)));
    }
}

void PicturesTest::textsAlignAndTurn() {
    Sheet s;
    s.canvas->SetFontColour(clBlack);
    // Measured before drawing, this width bounds where the right-aligned text may start.
    const int width = s.canvas->TextWidth("鹿島");
    QVERIFY(width > 10);
    s.canvas->TextAligned(100, 10, TextAlign::Right, "鹿島");
    s.canvas->TextRotated(100, 100, 90, "勝点勝点");
    const QImage image = s.Done();
    // Only the top 40 rows, so the rotated text near y 100 stays out of this box.
    const QRect right = InkBox(image.copy(0, 0, 200, 40));
    QVERIFY2(right.right() < 100 && right.left() >= 100 - width - 1,
             qPrintable(QStringLiteral("%1..%2").arg(right.left()).arg(right.right())));
    // Turned a quarter: taller than wide, centred on (100, 100).
    const QRect turned = InkBox(image.copy(0, 50, 200, 110)).translated(0, 50);
    QVERIFY(turned.height() > 2 * turned.width());
    QVERIFY(std::abs(turned.center().x() - 100) <= 2 && std::abs(turned.center().y() - 100) <= 3);
}

// Each chart kind must decode to exactly 900 by 600 and match, pixel for pixel, what Render from
// the chart fixture gives at that size.
void PicturesTest::chartPngHasTheSizeAskedFor() {
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    const ChartData chart = ChartOf(data);
    for (bool rank : {true, false}) {
        const QImage image = Decoded(DrawnChart(chart, rank, PictureFormat::Png));
        QCOMPARE(image.size(), QSize(900, 600));
        // The base club's line is in it, as on screen.
        const RenderedChart screen =
            rank ? Render(chart, RankChartFrame, DrawRankChart, {900, 600})
                 : Render(chart, PointsChartFrame, DrawPointsChart, {900, 600});
        QCOMPARE(image, screen.image);
    }
    // A width of zero gives an empty byte string instead of a picture.
    QVERIFY(
        ChartPicture([](Canvas&, const CellRect&) {}, QSize(0, 10), ChartFont(), PictureFormat::Png)
            .empty());
}

void PicturesTest::chartSvgIsWellFormedAndNamesEveryClub() {
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    const ChartData chart = ChartOf(data);
    for (bool rank : {true, false}) {
        const std::string svg = DrawnChart(chart, rank, PictureFormat::Svg);
        QXmlStreamReader xml(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
        QString text;
        QString root;
        // Records the first element's name as the root and gathers every character run. On a parse
        // error atEnd turns true, which ends the loop and leaves hasError set for the check below.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && root.isEmpty()) root = xml.name().toString();
            if (xml.isCharacters()) text += xml.text();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(root, QStringLiteral("svg"));
        // Qt writes a text in pieces where its script changes ("川崎" "F"),
        // one after the other.
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        // Every club's name must appear once blanks are gone, and so must the title of the chart's
        // kind.
        for (const ChartClub& club : chart.Clubs)
            QVERIFY2(text.contains(QString::fromStdString(club.Name)), club.Name.c_str());
        QVERIFY(text.contains(QString::fromUtf8(rank ? "順位推移グラフ" : "勝点推移グラフ")));
    }
}

void PicturesTest::gridPictureHoldsEveryCellAsTheGridDrawsIt() {
    MainState s;
    QVERIFY(LoadAfter34(s.Data));
    s.CellUnit = 7;
    ChooseView(s, ViewId::RankHistory);
    GridModel& model = s.Panes[0].Grid;
    // With cell unit 7, the rank-history view has 21 rows and more than 30 columns.
    QVERIFY(model.RowCount() == 21 && model.ColCount() > 30);
    // Each column or row of positive size adds its size plus one pixel of grid line, and those of
    // size 0 or less add nothing. For example, widths 40, 0 and 25 give 41 + 0 + 26 = 67.
    int width = 0;
    int height = 0;
    for (int c = 0; c < model.ColCount(); ++c)
        width += model.ColWidth(c) > 0 ? model.ColWidth(c) + 1 : 0;
    for (int r = 0; r < model.RowCount(); ++r)
        height += model.RowHeight(r) > 0 ? model.RowHeight(r) + 1 : 0;
    // The same cell painter feeds both the picture and the widget, so any pixel difference comes
    // from the grid drawing itself.
    const StringGrid::DrawCellFn draw = [&](Canvas& c, int col, int row, const CellRect& rect,
                                            CellState state) {
        DrawGridCell(s.Panes[0], s.CellUnit, c, col, row, rect, state);
    };
    const QFont font = DesignedFont(QStringLiteral("ＭＳ ゴシック"), 12);
    const QImage picture = Decoded(GridPicture(model, draw, font, PictureFormat::Png));
    QCOMPARE(picture.size(), QSize(width, height));
    QCOMPARE(GridPictureSize(model), QSize(width, height));

    // The grid widget, big enough to show every cell, paints the same pixels.
    StringGrid grid;
    grid.setFocusPolicy(Qt::NoFocus);
    grid.setGridFont(font);
    grid.setModel(&model);
    grid.setDrawCell(draw);
    // Forty pixels spare each way, so every cell fits inside the widget.
    grid.resize(width + 40, height + 40);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QImage screen(width, height, QImage::Format_RGB32);
    QPainter painter(&screen);
    // Paints the cells straight into an image of the expected size, which the picture must equal.
    grid.paintCells(painter, screen.rect());
    painter.end();
    QCOMPARE(picture, screen);

    // The SVG of the same grid must parse to the end without error and hold a club's name as raw
    // UTF-8 bytes.
    const std::string svg = GridPicture(model, draw, font, PictureFormat::Svg);
    QXmlStreamReader xml(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    while (!xml.atEnd()) xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())).contains("鹿島"));
}

void PicturesTest::picturesAreSavedWholeOrNotAtAll() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    const std::string bytes = ChartPicture(
        [](Canvas& c, const CellRect& a) {
            c.SetBrush(clNavy);
            c.Fill(a);
        },
        QSize(30, 20), ChartFont(), PictureFormat::Png);
    // The top byte of a pixel is alpha, so both sides are masked to the 24 colour bits before
    // comparing.
    QCOMPARE(Decoded(bytes).pixel(5, 5) & 0xFFFFFF, qRgb(0, 0, 0x80) & 0xFFFFFF);
    QVERIFY(SavePicture(folder / "a.png", bytes).Ok());
    QFile file(QString::fromStdString((folder / "a.png").string()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // No folder to write into: the reason comes back and nothing is left.
    QVERIFY(!SavePicture(folder / "missing" / "b.png", bytes).Ok());
    QVERIFY(!std::filesystem::exists(folder / "missing"));
}

// Case is ignored, and only the part after the last dot counts, so a dot in a folder name does
// not. An unknown or absent extension gives no format, written as -1.
void PicturesTest::formatFollowsTheExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");  // -1: none
    QTest::newRow("png") << "順位.png" << static_cast<int>(PictureFormat::Png);
    QTest::newRow("upper case") << "a.PNG" << static_cast<int>(PictureFormat::Png);
    QTest::newRow("svg") << "dir.x/b.Svg" << static_cast<int>(PictureFormat::Svg);
    QTest::newRow("other") << "c.jpg" << -1;
    QTest::newRow("none") << "png" << -1;
}

void PicturesTest::formatFollowsTheExtension() {
    QFETCH(QString, name);
    QFETCH(int, format);
    const std::optional<PictureFormat> got = PictureFormatOf(name.toStdString());
    // An empty optional becomes -1, so it compares against the table's column.
    QCOMPARE(got ? static_cast<int>(*got) : -1, format);
}

}  // namespace kicktab::test
