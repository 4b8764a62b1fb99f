#include "ui/picture_export.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>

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

using PaintFn = std::function<void(QPainter&)>;

std::string ToBytes(const QByteArray& bytes) {
    return std::string(bytes.constData(), bytes.size());
}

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
    painter.end();
    return ToBytes(bytes);
}

// One region of the grid (the fixed corner, the fixed rows, the fixed
// columns or the data), in the string grid's order: its grid lines, then
// each cell's two drawing steps, all clipped to the region.
void PaintRegion(QtCanvas& canvas, QPainter& painter, const GridModel& model, const GridGeometry& g,
                 const StringGrid::DrawCellFn& drawCell, int row0, int row1, int col0, int col1,
                 const QColor& lineColour) {
    if (row1 < row0 || col1 < col0) return;
    const int left = g.ColX(col0);
    const int top = g.RowY(row0);
    const int right = g.ColX(col1) + g.ColWidth(col1) + (g.ColWidth(col1) > 0 ? 1 : 0);
    const int bottom = g.RowY(row1) + g.RowHeight(row1) + (g.RowHeight(row1) > 0 ? 1 : 0);
    if (right <= left || bottom <= top) return;
    painter.setClipRect(QRect(left, top, right - left, bottom - top));
    for (int c = col0; c <= col1; ++c)
        if (g.ColWidth(c) > 0)
            painter.fillRect(QRect(g.ColX(c) + g.ColWidth(c), top, 1, bottom - top), lineColour);
    for (int r = row0; r <= row1; ++r)
        if (g.RowHeight(r) > 0)
            painter.fillRect(QRect(left, g.RowY(r) + g.RowHeight(r), right - left, 1), lineColour);
    for (int r = row0; r <= row1; ++r) {
        for (int c = col0; c <= col1; ++c) {
            const CellRect rect = g.CellRectOf(c, r);
            if (rect.Width() <= 0 || rect.Height() <= 0) continue;
            CellState state;
            state.Fixed = c < g.FixedCols() || r < g.FixedRows();
            DrawCellDefault(canvas, model, c, r, rect, state);
            if (drawCell) drawCell(canvas, c, r, rect, state);
        }
    }
    canvas.Flush();
}

}  // namespace

QSize GridPictureSize(const GridModel& model) {
    GridGeometry g;
    g.Sync(model);
    const int lastCol = g.ColCount() - 1;
    const int lastRow = g.RowCount() - 1;
    // Offsets run on over hidden columns and rows, which take no room.
    const int width = g.ColX(lastCol) + g.ColWidth(lastCol) + (g.ColWidth(lastCol) > 0 ? 1 : 0);
    const int height = g.RowY(lastRow) + g.RowHeight(lastRow) + (g.RowHeight(lastRow) > 0 ? 1 : 0);
    return QSize(width, height);
}

std::string GridPicture(const GridModel& model, const StringGrid::DrawCellFn& drawCell,
                        const QFont& font, PictureFormat format, const QPalette& palette) {
    const QSize size = GridPictureSize(model);
    return Render(size, format, [&](QPainter& painter) {
        GridGeometry g;
        g.Sync(model);
        g.SetViewport(size.width(), size.height());
        TextCache cache;
        QtCanvas canvas(painter, cache, font, palette);
        const int fc = g.FixedCols();
        const int fr = g.FixedRows();
        const int lastCol = g.ColCount() - 1;
        const int lastRow = g.RowCount() - 1;
        PaintRegion(canvas, painter, model, g, drawCell, 0, fr - 1, 0, fc - 1, kFixedLineColour);
        PaintRegion(canvas, painter, model, g, drawCell, 0, fr - 1, fc, lastCol, kFixedLineColour);
        PaintRegion(canvas, painter, model, g, drawCell, fr, lastRow, 0, fc - 1, kFixedLineColour);
        PaintRegion(canvas, painter, model, g, drawCell, fr, lastRow, fc, lastCol, kDataLineColour);
    });
}

std::string ChartPicture(const DrawChartFn& draw, QSize size, const QFont& font,
                         PictureFormat format) {
    return Render(size, format, [&](QPainter& painter) {
        TextCache cache;
        QtCanvas canvas(painter, cache, font, QPalette());
        draw(canvas, CellRect{0, 0, size.width(), size.height()});
    });
}

QFont ChartFont(int pixelHeight) {
    return DesignedFont(QStringLiteral("ＭＳ ゴシック"), pixelHeight);
}

std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".png") return PictureFormat::Png;
    if (ext == ".svg") return PictureFormat::Svg;
    return std::nullopt;
}

Status SavePicture(const std::filesystem::path& path, std::string_view bytes) {
    return WriteWholeFile(path, bytes);
}

}  // namespace kicktab
