// The geometry and the pieces both charts draw alike: where the plot lies,
// how a value maps to a pixel, axis ticks, a club's line with its
// predicted part dashed, and labels moved apart where they would overlap.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "grid/canvas.h"
#include "views/chart_data.h"

namespace kicktab {

// x counts matchdays or games from 1 to LastX; a value is a rank or a points
// total. x = 1 lies on Plot.Left and x = LastX on Plot.Right - 1; TopValue on
// Plot.Top and BottomValue on Plot.Bottom - 1 (for ranks the top value is 1).
// Band is the framed background the plot sits in, a little larger.
struct ChartFrame {
    CellRect Band;
    CellRect Plot;
    int32_t LastX = 1;
    int32_t TopValue = 0;
    int32_t BottomValue = 0;
};

// Where a chart lies in area, measured in the canvas's font (RankChartFrame,
// PointsChartFrame).
using ChartFrameFn = ChartFrame (*)(Canvas& canvas, const ChartData& chart, const CellRect& area);

struct ChartSize {
    int Width = 0;
    int Height = 0;
};

// The smallest area a chart laid out by frameOf stays legible in: its band
// a text line high for each club (the names beside the lines must not
// touch) and kMinPixelsPerStep wide for each step of its x axis (at least
// kMinBandWidth), plus the margins the frame keeps around the band.
inline constexpr int kMinPixelsPerStep = 4;
inline constexpr int kMinBandWidth = 160;
ChartSize LegibleChartSize(Canvas& canvas, const ChartData& chart, ChartFrameFn frameOf);

// The pixel of (x, value), rounded to the nearest; a one-point axis puts
// everything in its middle.
CanvasPoint FramePoint(const ChartFrame& frame, int32_t x, int32_t value);

// Spacing of axis ticks: the smallest of 1, 2, 5, 10, 20, 50, ... that keeps
// ticks at least minGap pixels apart when `span` units take `pixels`.
int32_t TickStep(int32_t span, int pixels, int minGap);

// Tops for labels that each want their top at wanted[i], moved as little as
// possible (least squares, order kept) so that no two lie closer than
// `pitch`, and kept within low .. high - pitch where there is room.
std::vector<int> SpreadLabels(std::span<const int> wanted, int pitch, int low, int high);

// A club's line through points in the canvas's pen colour and width: solid,
// and from the point before predictedFrom (1-based; 0 none) on, dashed;
// then a dot on the last point, 4 pixels wider than the line.
void DrawSeries(Canvas& canvas, std::span<const CanvasPoint> points, int32_t predictedFrom);

// How far from a line's middle, in pixels, a click still picks its club.
inline constexpr int kChartHitReach = 4;

// The distance in pixels from p to the nearest point of the line through
// points (to the point itself for a single one); a very large value for none.
double DistanceToSeries(std::span<const CanvasPoint> points, CanvasPoint p);

// The x axis: a vertical grid line through the band and a number under it
// at x = 1 and every step-th x, the caption centred below the numbers.
void DrawXAxis(Canvas& canvas, const ChartFrame& frame, int32_t step, std::string_view caption);

// The band's frame.
void DrawBandFrame(Canvas& canvas, const ChartFrame& frame);

// The title in bold at the top left of area, the caption after it, and a
// note at the top right (empty: none).
void DrawTitle(Canvas& canvas, const CellRect& area, int pad, std::string_view title,
               std::string_view caption, std::string_view note);
// A chart whose part rests on pushed predictions says so in the note
// (TextId::ChartPredictedNote).

}  // namespace kicktab
