/*
 * Checks the small Qt helpers one at a time: colour codes resolved against a palette, designed
 * font faces mapped to installed ones, multi-line text kept inside its cell on the QtCanvas, and a
 * busy cursor that nests. HasInk scans rows of an image for a dark pixel and serves only the text
 * test; the other tests stand alone.
 */
#include "qt_pieces_test.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/qt_canvas.h"
#include "ui/qt_message_sink.h"
#include "ui/text_cache.h"

namespace kicktab::test {

namespace {
// Rows of the image [from, to) holding any dark pixel.
bool HasInk(const QImage& image, int from, int to) {
    // The range includes from and stops before to, so an empty range gives false.
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
}
}  // namespace

void QtPiecesTest::coloursResolve() {
    // Every system colour from its own palette role, each role a distinct colour.
    const struct {
        Colour colour;
        QPalette::ColorRole role;
    } systemColours[] = {
        {clBtnFace, QPalette::Button},
        {clBtnHighlight, QPalette::Light},
        {clBtnShadow, QPalette::Dark},
        {clWindow, QPalette::Base},
        {clWindowText, QPalette::Text},
        {clHighlight, QPalette::Highlight},
        {clHighlightText, QPalette::HighlightedText},
    };
    QPalette pal;
    // Each role gets a colour that differs only in its red value, 1, 2, 3 and so on, so a colour
    // read from the wrong role fails the second loop.
    int shade = 1;
    for (const auto& c : systemColours)
        pal.setColor(QPalette::Active, c.role, QColor(shade++, 2, 3));
    shade = 1;
    for (const auto& c : systemColours)
        QCOMPARE(ResolveColour(c.colour, pal), QColor(shade++, 2, 3));
    // 0x00BBGGRR: the low byte is red.
    QCOMPARE(ResolveColour(0xE72CF9, pal), QColor(249, 44, 231));
    // A plain colour needs nothing from the palette and comes back as pure blue.
    QCOMPARE(ResolveColour(clBlue, pal), QColor(0, 0, 255));
}

void QtPiecesTest::designedFacesMapToInstalledFonts_data() {
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QString>("installed");
    QTest::newRow("mincho") << "ＭＳ 明朝"
                            << "IPAMincho";
    QTest::newRow("gothic") << "ＭＳ ゴシック"
                            << "IPAGothic";
    QTest::newRow("p-gothic") << "ＭＳ Ｐゴシック"
                              << "IPAPGothic";
    QTest::newRow("meiryo") << "メイリオ"
                            << "IPAPGothic";
    QTest::newRow("tahoma") << "Tahoma"
                            << "DejaVu Sans";
    QTest::newRow("other") << "Courier"
                           << "Courier";
}

void QtPiecesTest::designedFacesMapToInstalledFonts() {
    QFETCH(QString, designed);
    QFETCH(QString, installed);
    QCOMPARE(InstalledFace(designed), installed);
    // A negative size of -11 must come back as a pixel size of 11, in the installed face, still
    // bold.
    const QFont font = DesignedFont(designed, -11, true);
    QCOMPARE(font.family(), installed);
    QCOMPARE(font.pixelSize(), 11);
    QVERIFY(font.bold());
}

void QtPiecesTest::textLinesDrawEveryLineWithinTheCell() {
    const QFont font = DesignedFont(QStringLiteral("ＭＳ ゴシック"), 12);
    const int lineHeight = QFontMetrics(font).height();
    TextCache cache;
    for (const bool tall : {false, true}) {
        // Room for one and a half lines, or for both: each line has its share.
        const int height = tall ? 2 * lineHeight : lineHeight + lineHeight / 2;
        // The image has room for two full lines plus 4 rows, so a second line drawn past a short
        // cell would land below it and be caught.
        QImage image(60, 2 * lineHeight + 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            QtCanvas canvas(painter, cache, font, QPalette());
            canvas.SetFontColour(clBlack);
            canvas.TextLines(CellRect{0, 0, 60, height}, "WW\nWW");
        }
        const int half = height / 2;
        QVERIFY2(HasInk(image, 0, half), tall ? "tall: first line" : "short: first line");
        QVERIFY2(HasInk(image, half + 1, height),
                 tall ? "tall: second line" : "short: second line");
        QVERIFY2(!HasInk(image, height, image.height()), "nothing below the cell");
    }
}

void QtPiecesTest::busyCursorNestsAndIgnoresStrayEnds() {
    QtBusyCursor busy;
    busy.End();  // nothing begun: must not pop anyone's cursor
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Two Begins need two Ends, so the first End below leaves the wait cursor in place.
    busy.Begin();
    busy.Begin();
    QVERIFY(QApplication::overrideCursor() != nullptr);
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.End();
    QVERIFY(QApplication::overrideCursor() != nullptr);
    busy.End();
    // This extra End, after both Begins are undone, must leave the cursor stack empty.
    busy.End();
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

}  // namespace kicktab::test
