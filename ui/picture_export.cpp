/*
 * Renders a whole grid model or a chart to PNG or SVG bytes through one Render helper, which hands
 * a QPainter on a white image or SVG generator to a paint callback. GridPicture syncs a fresh
 * GridGeometry to the model, draws an optional bold title band, then paints the four grid regions
 * in the string grid's order, each through PaintRegion with a QtCanvas. ChartPicture gives the
 * chart's draw function the area above an optional wrapped legend band. ChartPictureAtSize checks
 * the size against the chart's measured minimum before drawing, and the last functions map file
 * extensions to formats and write the bytes.
 */
#include "ui/picture_export.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

#include "data/ascii_case.h"
#include "data/file_io.h"
#include "grid/default_drawing.h"
#include "ui/fonts.h"
#include "ui/grid_geometry.h"
#include "ui/qt_canvas.h"
#include "ui/text_cache.h"

namespace kicktab {

namespace {

// The grid lines as the string grid draws them: darker between fixed cells.
const QColor kFixedLineColour(160, 160, 160);
const QColor kDataLineColour(192, 192, 192);

// Room around the texts of the title and legend bands.
constexpr int kBandPad = 6;

using PaintFn = std::function<void(QPainter&)>;

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont BoldOf(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The legend's lines, wrapped to width less the pads.
QRect LegendTextRect(const QString& legend, int width, const QFont& font) {
    const QFontMetrics metrics(font);
    // The height is a large bound (1 << 20 pixels), so only the width limits the wrapped lines and
    // the text is never cut at the bottom. The width stays at least 1 so a very narrow picture
    // still gives a valid rectangle: a width of 10 gives max(1, 10 - 12) = 1.
    const QRect room(kBandPad, kBandPad, std::max(1, width - 2 * kBandPad), 1 << 20);
    return metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, legend);
}

std::string ToBytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), bytes.size());
}

// An empty size yields no bytes before any device is made. PNG paints into an RGB32 image filled
// white and encodes it into the buffer; SVG paints through a generator whose size and view box
// match the picture, filled white first to match the PNG. A failed encode or a painter that cannot
// begin gives empty bytes.
std::string Render(QSize size, PictureFormat format, const PaintFn& paint) {
    if (size.isEmpty()) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PictureFormat::Png) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        paint(painter);
        // The painter must end before the image is encoded, so that all painting is in it.
        painter.end();
        if (!image.save(&buffer, "PNG")) return {};
        return ToBytes(bytes);
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paint(painter);
    // Ending the painter finishes the SVG document in the buffer before the bytes are copied out.
    painter.end();
    return ToBytes(bytes);
}

// One region of the grid (the fixed corner, the fixed rows, the fixed
// columns or the data), in the string grid's order: its grid lines, then
// each cell's two drawing steps, all clipped to the region.
void PaintRegion(QtCanvas& canvas, QPainter& painter, const GridModel& model, const GridGeometry& g,
                 const StringGrid::DrawCellFn& drawCell, int row0, int row1, int col0, int col1,
                 const QColor& lineColour) {
    // An empty range, such as rows 0 to -1 when the grid has no fixed rows, draws nothing.
    if (row1 < row0 || col1 < col0) return;
    const int left = g.ColX(col0);
    const int top = g.RowY(row0);
    // The region reaches past its last column by the 1-pixel line after it, unless that column is
    // hidden (width 0) and so has no line.
    const int right = g.ColX(col1) + g.ColWidth(col1) + (g.ColWidth(col1) > 0 ? 1 : 0);
    const int bottom = g.RowY(row1) + g.RowHeight(row1) + (g.RowHeight(row1) > 0 ? 1 : 0);
    // A region made only of hidden columns or rows takes no room and is skipped.
    if (right <= left || bottom <= top) return;
    // The clip keeps cells and texts that overhang the region out of the neighbouring regions.
    painter.setClipRect(QRect(left, top, right - left, bottom - top));
    for (int c = col0; c <= col1; ++c)
        if (g.ColWidth(c) > 0)
            painter.fillRect(QRect(g.ColX(c) + g.ColWidth(c), top, 1, bottom - top), lineColour);
    for (int r = row0; r <= row1; ++r)
        if (g.RowHeight(r) > 0)
            painter.fillRect(QRect(left, g.RowY(r) + g.RowHeight(r), right - left, 1), lineColour);
    // Cells are drawn after the lines so their fills cover everything but the lines' pixels. No
    // cell is marked focused or selected, so the picture shows no cursor or selection.
    for (int r = row0; r <= row1; ++r) {
        for (int c = col0; c <= col1; ++c) {
            const CellRect rect = g.CellRectOf(c, r);
            if (rect.Width() <= 0 || rect.Height() <= 0) continue;
            CellState state;
            state.Fixed = c < g.FixedCols() || r < g.FixedRows();
            // The default drawing comes first, then the owner's callback over it, as in the string
            // grid with default drawing on.
            DrawCellDefault(canvas, model, c, r, rect, state);
            if (drawCell) drawCell(canvas, c, r, rect, state);
        }
    }
    // Pending text must be drawn before the next region changes the clip, or it would be clipped
    // to the wrong region.
    canvas.Flush();
}

// minimum's answer on a scratch canvas in font: charts measure their texts.
QSize MeasuredMinimum(const ChartMinimumFn& minimum, const QFont& font) {
    // The 1×1 image only gives the painter a device; the canvas serves for measuring, and nothing
    // drawn on it is kept.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TextCache cache;
    QtCanvas canvas(painter, cache, font, QPalette());
    return minimum(canvas);
}

}  // namespace

QSize GridPictureSize(const GridModel& model) {
    GridGeometry g;
    g.Sync(model);
    const int lastCol = g.ColCount() - 1;
    const int lastRow = g.RowCount() - 1;
    // Offsets run on over hidden columns and rows, which take no room.
    const int width = g.ColX(lastCol) + g.ColWidth(lastCol) + (g.ColWidth(lastCol) > 0 ? 1 : 0);
    // For example, a last row at y 40 with height 20 gives a picture 40 + 20 + 1 = 61 pixels high;
    // a hidden last row adds no line.
    const int height = g.RowY(lastRow) + g.RowHeight(lastRow) + (g.RowHeight(lastRow) > 0 ? 1 : 0);
    return QSize(width, height);
}

int TitleBandHeight(std::string_view title, const QFont& font) {
    // The band is one line of the bold font with a pad above and below it; a bold line height of
    // 16 gives 16 + 12 = 28.
    return title.empty() ? 0 : QFontMetrics(BoldOf(font)).height() + 2 * kBandPad;
}

std::string GridPicture(const GridModel& model, const StringGrid::DrawCellFn& drawCell,
                        const QFont& font, PictureFormat format, const QPalette& palette,
                        std::string_view title) {
    const QSize grid = GridPictureSize(model);
    // An empty grid gives no picture, before any title is measured.
    if (grid.isEmpty()) return {};
    const int band = TitleBandHeight(title, font);
    // A title longer than a narrow grid widens the picture rather than being cut.
    const int titleWidth =
        band > 0 ? QFontMetrics(BoldOf(font)).horizontalAdvance(Utf8(title)) + 2 * kBandPad : 0;
    const QSize size(std::max(grid.width(), titleWidth), grid.height() + band);
    return Render(size, format, [&](QPainter& painter) {
        if (band > 0) {
            painter.setFont(BoldOf(font));
            painter.setPen(Qt::black);
            // The title is vertically centred in the band's own rectangle. The painter is then
            // moved down by the band, so the grid's coordinates start at 0 below the band.
            painter.drawText(QRect(kBandPad, 0, size.width() - kBandPad, band),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Utf8(title));
            painter.translate(0, band);
        }
        GridGeometry g;
        g.Sync(model);
        g.SetViewport(size.width(), size.height());
        TextCache cache;
        QtCanvas canvas(painter, cache, font, palette);
        const int fc = g.FixedCols();
        const int fr = g.FixedRows();
        const int lastCol = g.ColCount() - 1;
        const int lastRow = g.RowCount() - 1;
        // The order is fixed corner, fixed rows, fixed columns, then data, with the lighter lines
        // only in the data.
        PaintRegion(canvas, painter, model, g, drawCell, 0, fr - 1, 0, fc - 1, kFixedLineColour);
        // The scrollable regions run from the first non-fixed column and row to the last, not from
        // a scroll position, so every cell is drawn.
        PaintRegion(canvas, painter, model, g, drawCell, 0, fr - 1, fc, lastCol, kFixedLineColour);
        PaintRegion(canvas, painter, model, g, drawCell, fr, lastRow, 0, fc - 1, kFixedLineColour);
        PaintRegion(canvas, painter, model, g, drawCell, fr, lastRow, fc, lastCol, kDataLineColour);
    });
}

std::string ChartPicture(const DrawChartFn& draw, QSize size, const QFont& font,
                         PictureFormat format, std::string_view legend) {
    if (size.isEmpty()) return {};
    const int band = LegendBandHeight(legend, size.width(), font);
    const int chartHeight = size.height() - band;
    // A legend band that leaves the chart no height gives no bytes; for example, a 100-pixel-high
    // picture with a 120-pixel legend band.
    if (chartHeight <= 0) return {};
    return Render(size, format, [&](QPainter& painter) {
        {
            TextCache cache;
            QtCanvas canvas(painter, cache, font, QPalette());
            draw(canvas, CellRect{0, 0, size.width(), chartHeight});
        }
        if (band == 0) return;
        // The chart may have left a clip on the painter, and the legend below the chart must not
        // be cut by it.
        painter.setClipping(false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QString text = Utf8(legend);
        // The legend rectangle is measured as if at the picture's top, pads included, then moved
        // below the chart's area. This keeps it in the height that LegendBandHeight gave.
        painter.drawText(LegendTextRect(text, size.width(), font).translated(0, chartHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    });
}

int LegendBandHeight(std::string_view legend, int width, const QFont& font) {
    if (legend.empty()) return 0;
    // The band is the wrapped text's height plus a pad above and below it; two wrapped lines of 15
    // pixels each give 30 + 12 = 42.
    return LegendTextRect(Utf8(legend), width, font).height() + 2 * kBandPad;
}

QSize SmallestChartPicture(const ChartMinimumFn& minimum, std::string_view legend,
                           const QFont& font) {
    // The legend band is measured at the chart's minimum width, since a narrower picture wraps the
    // legend into more lines and needs a taller band.
    const QSize chartArea = MeasuredMinimum(minimum, font);
    return {chartArea.width(),
            chartArea.height() + LegendBandHeight(legend, chartArea.width(), font)};
}

Status ChartPictureAtSize(const DrawChartFn& draw, const ChartMinimumFn& minimum,
                          std::string_view legend, QSize size, const QFont& font,
                          PictureFormat format, std::string& bytes) {
    // The bytes are cleared first, so a failure leaves them empty.
    bytes.clear();
    const QSize legible = MeasuredMinimum(minimum, font);
    // The legend band is measured at the width asked for: a wider picture wraps it into fewer
    // lines and leaves more height for the chart.
    const int chartHeight = size.height() - LegendBandHeight(legend, size.width(), font);
    if (size.width() < legible.width() || chartHeight < legible.height()) {
        // The failure carries the smallest whole picture, with the width as the number and the
        // height as the line, for the caller's message.
        const QSize smallest = SmallestChartPicture(minimum, legend, font);
        return Status::Failure(StatusCode::PictureTooSmall)
            .WithNumber(smallest.width())
            .WithLine(smallest.height());
    }
    bytes = ChartPicture(draw, size, font, format, legend);
    // An encode failure after the size check is reported apart from a size that is too small.
    return bytes.empty() ? Status::Failure(StatusCode::PictureNotDrawn) : Status();
}

QFont ChartFont(int pixelHeight) {
    return DesignedFont(QStringLiteral("ＭＳ ゴシック"), pixelHeight);
}

std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& path) {
    // The extension is lowered so that ".PNG" and ".Svg" match as well. A path with no extension
    // gives no format.
    const std::string ext = AsciiLower(path.extension().string());
    if (ext == ".png") return PictureFormat::Png;
    if (ext == ".svg") return PictureFormat::Svg;
    return std::nullopt;
}

Status SavePicture(const std::filesystem::path& path, std::string_view bytes) {
    return WriteWholeFile(path, bytes);
}

}  // namespace kicktab
