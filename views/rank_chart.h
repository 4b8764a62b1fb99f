// View 120, the rank chart: the bump chart of the season. Matchdays run
// left to right up to the last with a result, ranks from 1 at the top down
// to the last place; one line per club, named at both ends (at its first
// and at its latest rank); the zones as light stripes behind; the base
// club's line wide and red, drawn over the others; every rank from the
// first pushed prediction on dashed. A club picked by a click is drawn in
// front and the others faded (ClubLook).
#pragma once

#include <cstdint>

#include "grid/canvas.h"
#include "views/chart_data.h"
#include "views/chart_frame.h"

namespace kicktab {

// Where the rank chart lies in area; the names and numbers beside it are
// measured in the canvas's font. Needs an area of some 300 x 200 pixels
// and, for the names not to touch, about one text line of height per club.
ChartFrame RankChartFrame(Canvas& canvas, const ChartData& chart, const CellRect& area);

// The pixel of a club that stands `rank` after `matchday`.
inline CanvasPoint RankPoint(const ChartFrame& frame, int32_t matchday, int32_t rank) {
    return FramePoint(frame, matchday, rank);
}

// Draws the whole chart in area, background included, in the canvas's
// font. Leaves the canvas's colours, pen and bold flag changed.
void DrawRankChart(Canvas& canvas, const ChartData& chart, const CellRect& area);

// The club (index into chart.Clubs) under point of the chart drawn in area:
// one whose name, at either end, holds the point, else the one whose line
// passes nearest, within kChartHitReach pixels of its middle; -1 for none.
int32_t RankChartClubAt(Canvas& canvas, const ChartData& chart, const CellRect& area,
                        CanvasPoint point);

}  // namespace kicktab
