// The season the chart tests draw, and drawing a chart into an image with
// the Qt canvas in the charts' font.
#pragma once

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <functional>

#include "data/cp932.h"
#include "data/zones.h"
#include "tests/support/real_season.h"
#include "ui/picture_export.h"
#include "ui/qt_canvas.h"
#include "ui/text_cache.h"
#include "views/chart_data.h"
#include "views/chart_frame.h"

namespace kicktab::test {

inline const std::filesystem::path kAfter34 =
    std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons/j1_2025_after_34.KTG";

// J1 2025 after matchday 34 (or false when it cannot be read).
inline bool LoadAfter34(SeasonData& data) { return ImportSeasonFile(data, kAfter34, "J1"); }

inline ChartData ChartOf(SeasonData& data, int ruiDisp = 0) {
    return BuildChartData(data, ruiDisp, "鹿島",
                          DefaultZones("J1", static_cast<int32_t>(data.TeamL.size())));
}

struct RenderedChart {
    QImage image;
    ChartFrame frame;
};

using FrameFn = std::function<ChartFrame(Canvas&, const ChartData&, const CellRect&)>;
using DrawFn = std::function<void(Canvas&, const ChartData&, const CellRect&)>;

inline RenderedChart Render(const ChartData& chart, const FrameFn& frameOf, const DrawFn& draw,
                            QSize size = QSize(1000, 640)) {
    RenderedChart out{QImage(size, QImage::Format_RGB32), {}};
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    TextCache cache;
    QtCanvas canvas(painter, cache, ChartFont(), QPalette());
    const CellRect area{0, 0, size.width(), size.height()};
    out.frame = frameOf(canvas, chart, area);
    draw(canvas, chart, area);
    canvas.Flush();
    return out;
}

// Within `tolerance` of the colour, summed over the three channels.
inline bool Near(QRgb pixel, Colour colour, int tolerance = 40) {
    return std::abs(qRed(pixel) - RedOf(colour)) + std::abs(qGreen(pixel) - GreenOf(colour)) +
               std::abs(qBlue(pixel) - BlueOf(colour)) <=
           tolerance;
}

// True when a pixel within `reach` of p has the colour.
inline bool NearAround(const QImage& image, CanvasPoint p, Colour colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (image.valid(p.X + dx, p.Y + dy) && Near(image.pixel(p.X + dx, p.Y + dy), colour))
                return true;
    return false;
}

}  // namespace kicktab::test
