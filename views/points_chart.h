// View 121, the points chart: the points race. Each club's running points
// total game by game in the order it played them (the numbers of view 12)
// runs left to right from its first game, the totals from 0 at the bottom
// up; the club's name and latest total stand at the right end, moved apart
// where they would overlap and joined to their line's end. Colours and the
// base club's emphasis are those of the rank chart; each club's line turns
// dashed from its first game with a pushed prediction.
#pragma once

#include <cstdint>
#include <string>

#include "grid/canvas.h"
#include "views/chart_data.h"
#include "views/chart_frame.h"

namespace kicktab {

// Where the points chart lies in area, measured in the canvas's font. The
// points axis runs from 0 to the highest total rounded up to a tick.
ChartFrame PointsChartFrame(Canvas& canvas, const ChartData& chart, const CellRect& area);

// The pixel of a club with `points` after its `game`-th game.
inline CanvasPoint PointsPoint(const ChartFrame& frame, int32_t game, int32_t points) {
    return FramePoint(frame, game, points);
}

// The label at the right end of a club's line: its name and latest total.
std::string PointsLabel(const ChartClub& club);

// Draws the whole chart in area, background included, in the canvas's
// font. Leaves the canvas's colours, pen and bold flag changed.
void DrawPointsChart(Canvas& canvas, const ChartData& chart, const CellRect& area);

}  // namespace kicktab
