/*
 * Geometry and drawing helpers shared by both charts. FramePoint maps a (x, value) pair to a pixel
 * by linear interpolation over a ChartFrame. TickStep spaces the axis ticks, and SpreadLabels
 * moves overlapping labels apart. DrawSeries and DistanceToSeries draw and hit-test one club's
 * polyline. The axis, frame and title painters set their own pen, style and font before drawing.
 * LegibleChartSize calls a chart's frame function once on a large probe area to learn its margins.
 */
#include "views/chart_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include "views/chart_style.h"

namespace kicktab {

namespace {

int Lerp(int from, int to, int32_t i, int32_t last) {
    if (last == 0) return (from + to) / 2;
    // From 10 to 110 with i = 2 and last = 4, this gives 10 + round(100 * 2 / 4) = 60.
    return from + static_cast<int>(std::lround(static_cast<double>(to - from) * i / last));
}

}  // namespace

CanvasPoint FramePoint(const ChartFrame& frame, int32_t x, int32_t value) {
    const CellRect& p = frame.Plot;
    // Both axes are offset so x = 1 and TopValue land on the first pixel. For example, with ranks
    // 1 to 18, rank 1 lies on Plot.Top and rank 18 on Plot.Bottom - 1.
    return {Lerp(p.Left, p.Right - 1, x - 1, frame.LastX - 1),
            Lerp(p.Top, p.Bottom - 1, value - frame.TopValue, frame.BottomValue - frame.TopValue)};
}

int32_t TickStep(int32_t span, int pixels, int minGap) {
    static constexpr int32_t kSteps[] = {1, 2, 5};
    for (int32_t scale = 1;; scale *= 10) {
        for (int32_t s : kSteps) {
            const int32_t step = s * scale;
            // The loop ends at the first step that fits, and a step reaching the span always fits.
            // For example, a span of 38 over 300 pixels with minGap 20 gives gaps of 7.9, 15.8 and
            // then 39.5, so the step is 5.
            if (span <= 0 || step >= span || static_cast<double>(pixels) * step / span >= minGap)
                return step;
        }
    }
}

std::vector<int> SpreadLabels(std::span<const int> wanted, int pitch, int low, int high) {
    const std::size_t n = wanted.size();
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Labels are sorted by wanted top. The sort is stable, so equal wants keep their input order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    // Runs of labels that touch, each placed as a block of `pitch` steps at
    // the mean of where its labels want to be; a block that then reaches
    // into the one above merges with it.
    struct Block {
        std::size_t first = 0;  // into order
        std::size_t count = 0;
        // Each label's wanted top less its offset within the block, so the mean of these is the
        // block top that best fits them all.
        double sum = 0;  // of wanted top minus the offset within the block
        int top = 0;
    };
    auto place = [&](Block& b) {
        int top = static_cast<int>(std::lround(b.sum / static_cast<double>(b.count)));
        const int room = high - low;
        const int need = static_cast<int>(b.count) * pitch;
        // The block is clamped only when it fits between low and high. Otherwise it stays at its
        // mean, even outside the range.
        if (need <= room) top = std::clamp(top, low, high - need);
        b.top = top;
    };
    std::vector<Block> blocks;
    for (std::size_t k = 0; k < n; ++k) {
        Block b{k, 1, static_cast<double>(wanted[order[k]]), 0};
        place(b);
        while (!blocks.empty() &&
               blocks.back().top + static_cast<int>(blocks.back().count) * pitch > b.top) {
            Block& above = blocks.back();
            // The new labels sit below above.count labels, so each one's offset of above.count *
            // pitch is taken off its wanted top. For example, with pitch 10 and wants 50 and 55,
            // the sum is 95 and the top is 48, giving 48 and 58.
            above.sum += b.sum - static_cast<double>(above.count) * pitch * b.count;
            above.count += b.count;
            // The merged block keeps above.first, so each block covers a contiguous run of
            // `order`.
            b = above;
            blocks.pop_back();
            place(b);
        }
        blocks.push_back(b);
    }
    std::vector<int> tops(n);
    for (const Block& b : blocks)
        for (std::size_t j = 0; j < b.count; ++j)
            tops[order[b.first + j]] = b.top + static_cast<int>(j) * pitch;
    return tops;
}

void DrawSeries(Canvas& canvas, std::span<const CanvasPoint> points, int32_t predictedFrom) {
    if (points.empty()) return;
    canvas.SetLineStyle(LineStyle::Solid);
    // dashedFrom is the 0-based index of the point before predictedFrom. For example,
    // predictedFrom 5 draws points 0 to 3 solid and dashes from index 3 on. With predictedFrom 1
    // or 2 there is no solid part.
    const std::size_t dashedFrom = predictedFrom <= 0
                                       ? points.size()
                                       : static_cast<std::size_t>(std::max(predictedFrom - 2, 0));
    // The solid part is drawn only if it spans at least two points.
    if (dashedFrom >= 1 && points.size() >= 2)
        canvas.Polyline(points.first(std::min(dashedFrom + 1, points.size())));
    // The dashed part is drawn only if at least two points remain from dashedFrom.
    if (dashedFrom + 1 < points.size()) {
        canvas.SetLineStyle(LineStyle::Dashed);
        canvas.Polyline(points.subspan(dashedFrom));
        canvas.SetLineStyle(LineStyle::Solid);
    }
    // A dot where the club stands now, wider than its line.
    const int width = canvas.PenWidth();
    canvas.SetPenWidth(width + 4);
    // A zero-length line drawn with the widened pen makes the dot. The pen width is then put back.
    canvas.Line(points.back().X, points.back().Y, points.back().X, points.back().Y);
    canvas.SetPenWidth(width);
}

double DistanceToSeries(std::span<const CanvasPoint> points, CanvasPoint p) {
    double best = std::numeric_limits<double>::max();
    for (std::size_t k = 0; k < points.size(); ++k) {
        const CanvasPoint a = points[k];
        // The last point is paired with itself, so a single point is measured directly.
        const CanvasPoint b = k + 1 < points.size() ? points[k + 1] : a;
        const double dx = b.X - a.X, dy = b.Y - a.Y;
        const double length2 = dx * dx + dy * dy;
        // The segment's point nearest to p, as a share of the way from a to b.
        const double t = length2 > 0
                             ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0)
                             : 0.0;
        best = std::min(best, std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y));
    }
    return best;
}

void DrawXAxis(Canvas& canvas, const ChartFrame& frame, int32_t step, std::string_view caption) {
    const CellRect& band = frame.Band;
    canvas.SetPenWidth(1);
    canvas.SetLineStyle(LineStyle::Solid);
    const int h = canvas.TextHeight("0");
    canvas.SetBold(false);
    canvas.SetFontColour(kChartAxisTextColour);
    for (int32_t x = 1; x <= frame.LastX; ++x) {
        // x = 1 is always numbered, then every multiple of step. For example, step 5 and LastX 12
        // give 1, 5 and 10.
        if (x != 1 && x % step != 0) continue;
        const int px = FramePoint(frame, x, frame.TopValue).X;
        canvas.SetPen(kChartGridColour);
        // The grid line is drawn anew in kChartGridColour for each tick, down to the band's last
        // pixel row.
        canvas.Line(px, band.Top, px, band.Bottom - 1);
        canvas.TextAligned(px, band.Bottom + 3, TextAlign::Centre, std::to_string(x));
    }
    // The caption sits one text line plus 4 pixels below the band.
    canvas.TextAligned((band.Left + band.Right) / 2, band.Bottom + 3 + h + 1, TextAlign::Centre,
                       caption);
}

void DrawBandFrame(Canvas& canvas, const ChartFrame& frame) {
    const CellRect& b = frame.Band;
    canvas.SetPen(kChartAxisColour);
    canvas.SetPenWidth(1);
    canvas.SetLineStyle(LineStyle::Solid);
    // The corners use Right - 1 and Bottom - 1 so the frame stays inside the band. The first
    // corner is repeated to close it.
    const CanvasPoint corners[] = {{b.Left, b.Top},
                                   {b.Right - 1, b.Top},
                                   {b.Right - 1, b.Bottom - 1},
                                   {b.Left, b.Bottom - 1},
                                   {b.Left, b.Top}};
    canvas.Polyline(corners);
}

void DrawTitle(Canvas& canvas, const CellRect& area, int pad, std::string_view title,
               std::string_view caption, std::string_view note) {
    const int x = area.Left + pad;
    const int y = area.Top + pad;
    canvas.SetFontColour(kChartTitleColour);
    canvas.SetBold(true);
    canvas.TextAligned(x, y, TextAlign::Left, title);
    const int titleWidth = canvas.TextWidth(title);
    canvas.SetBold(false);
    // One ideographic space's width apart: a gap, not a word.
    canvas.TextAligned(x + titleWidth + canvas.TextWidth("　"), y, TextAlign::Left, caption);
    canvas.SetFontColour(kChartAxisTextColour);
    // The note is right-aligned against the same padding as the title.
    canvas.TextAligned(area.Right - pad, y, TextAlign::Right, note);
}

ChartSize LegibleChartSize(Canvas& canvas, const ChartData& chart, ChartFrameFn frameOf) {
    // The frames keep fixed margins around the band: measure them on a large area.
    constexpr int kProbe = 4000;
    const ChartFrame probe = frameOf(canvas, chart, CellRect{0, 0, kProbe, kProbe});
    const int clubs = std::max<int>(1, static_cast<int>(chart.Clubs.size()));
    const int bandWidth = std::max(kMinBandWidth, probe.LastX * kMinPixelsPerStep);
    const int bandHeight = clubs * canvas.TextHeight("0");
    // The margins are the probe size less the probe band. For example, a band of 3900 by 3850
    // leaves 100 and 150. Then 20 clubs at text height 14 give a height of 430, and LastX 34 gives
    // 136, raised to 160, for a width of 260.
    return {kProbe - probe.Band.Width() + bandWidth, kProbe - probe.Band.Height() + bandHeight};
}

}  // namespace kicktab
