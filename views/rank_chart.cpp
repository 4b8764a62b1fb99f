/*
 * Draws the rank chart and finds the club under a point on it. RankChartFrame lays out the band
 * and plot from text sizes that Measure takes in the canvas's font. DrawRankChart and
 * RankChartClubAt both rebuild the same frame, name places and drawing order from that font, so a
 * hit test matches what was drawn only while the font is unchanged. DrawRankChart paints in this
 * order: background, title, zone stripes, x axis, rank grid with numbers, lines, then names.
 * DrawingOrder decides both which line is painted on top and which line wins a tie in the hit
 * test.
 */
#include "views/rank_chart.h"

#include <algorithm>
#include <string>
#include <vector>

#include "texts/texts.h"
#include "views/chart_style.h"

namespace kicktab {

namespace {

// Pixels between the band, the rank number columns and the names.
constexpr int kGap = 6;

// Sizes, in the canvas's font, that the layout reserves around the band.
struct Room {
    int pad = 0;
    int text = 0;     // text height
    int names = 0;    // widest name
    int numbers = 0;  // widest rank number
};

Room Measure(Canvas& canvas, const ChartData& chart) {
    Room room;
    room.text = canvas.TextHeight("0");
    // At least 8 pixels, else half a text line: a text height of 20 gives a pad of 10, and 12
    // gives 8.
    room.pad = std::max(8, room.text / 2);
    const bool bold = canvas.Bold();
    canvas.SetBold(true);  // the base club's name is drawn bold: leave room for any name so
    for (const ChartClub& club : chart.Clubs)
        room.names = std::max(room.names, canvas.TextWidth(club.Name));
    // Width of the highest rank, the club count as text, so 18 clubs measure "18". With no clubs
    // it measures "1", so the column never shrinks to zero.
    room.numbers = canvas.TextWidth(std::to_string(std::max<std::size_t>(chart.Clubs.size(), 1)));
    // Puts back the caller's bold flag, so Measure leaves the canvas as it found it.
    canvas.SetBold(bold);
    return room;
}

// At least one place, so row heights and zone edges are never divided over zero rows.
int32_t Places(const ChartData& chart) { return std::max<int32_t>(1, chart.Clubs.size()); }

void DrawZones(Canvas& canvas, const ChartData& chart, const ChartFrame& frame) {
    const int32_t n = Places(chart);
    // Stripes of whole rank rows: row r spans half way to its neighbours.
    auto edge = [&](int32_t rankBelow) {
        // Rank 1 and below start at the band's top, and ranks past the last place end at its
        // bottom. In between, the edge is the rounded-up midpoint of two row centres: rows at y
        // 100 and 121 give (221 + 1) / 2 = 111.
        if (rankBelow <= 1) return frame.Band.Top;
        if (rankBelow > n) return frame.Band.Bottom;
        return (RankPoint(frame, 1, rankBelow - 1).Y + RankPoint(frame, 1, rankBelow).Y + 1) / 2;
    };
    // Larger upper zones first, so that the smaller ones inside show.
    std::vector<std::size_t> order(chart.Zones.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The stable sort keeps list order among zones of equal size. ZoneColour still gets the zone's
    // own index i, so a zone's colour does not depend on where it is drawn.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return chart.Zones[a].Places > chart.Zones[b].Places;
    });
    for (std::size_t i : order) {
        const Zone& zone = chart.Zones[i];
        const bool top = zone.Kind == ZoneKind::Top;
        // A top zone covers ranks 1 to Places, and a bottom zone the last Places ranks. With 18
        // places and Places 3 that is ranks 16 to 18, filled from edge(16) to edge(19), which is
        // the band's bottom.
        const int32_t first = top ? 1 : n - zone.Places + 1;
        const int32_t last = top ? zone.Places : n;
        canvas.SetBrush(ZoneColour(chart.Zones, i));
        canvas.Fill({frame.Band.Left, edge(first), frame.Band.Right, edge(last + 1)});
    }
}

void DrawRankAxes(Canvas& canvas, const ChartData& chart, const ChartFrame& frame,
                  const Room& room) {
    const CellRect& band = frame.Band;
    canvas.SetPenWidth(1);
    canvas.SetBold(false);
    canvas.SetFontColour(kChartAxisTextColour);
    for (int32_t r = 1; r <= Places(chart); ++r) {
        const int y = RankPoint(frame, 1, r).Y;
        canvas.SetPen(kChartGridColour);
        canvas.Line(band.Left, y, band.Right - 1, y);
        const std::string number = std::to_string(r);
        // Each rank is numbered on both sides. The right-hand number is right-aligned at the far
        // side of a column room.numbers wide, so numbers of different widths line up.
        canvas.TextAligned(band.Left - kGap, y - room.text / 2, TextAlign::Right, number);
        canvas.TextAligned(band.Right - 1 + kGap + room.numbers, y - room.text / 2,
                           TextAlign::Right, number);
    }
    // The axis caption sits over the left numbers, 2 pixels above a text line above the band.
    canvas.TextAligned(band.Left - kGap, band.Top - room.text - 2, TextAlign::Right,
                       Text(TextId::ChartRankAxis));
    DrawBandFrame(canvas, frame);
}

// The k-th entry of Ranks, counted from 0, is the rank after matchday k + 1.
std::vector<CanvasPoint> LinePoints(const ChartFrame& frame, const ChartClub& club) {
    std::vector<CanvasPoint> points;
    for (std::size_t k = 0; k < club.Ranks.size(); ++k)
        points.push_back(RankPoint(frame, static_cast<int32_t>(k) + 1, club.Ranks[k]));
    return points;
}

// The clubs in the order their lines are drawn: from the bottom of the
// table up, so that the leaders lie on top; then the base club over
// everyone, and the highlighted club in front of all.
std::vector<std::size_t> DrawingOrder(const ChartData& chart) {
    std::vector<std::size_t> order;
    // The base and highlighted clubs are skipped here and appended at the end.
    auto last = [&](int i) { return i == chart.BaseClub || i == chart.Highlighted; };
    // i-- > 0 counts down from the last index to 0 without an unsigned wrap.
    for (std::size_t i = chart.Clubs.size(); i-- > 0;)
        if (!last(static_cast<int>(i))) order.push_back(i);
    // A negative index means no such club; a base club that is also highlighted is pushed only
    // once, as the highlighted one.
    if (chart.BaseClub >= 0 && chart.BaseClub != chart.Highlighted)
        order.push_back(static_cast<std::size_t>(chart.BaseClub));
    if (chart.Highlighted >= 0) order.push_back(static_cast<std::size_t>(chart.Highlighted));
    return order;
}

void DrawLines(Canvas& canvas, const ChartData& chart, const ChartFrame& frame) {
    for (std::size_t i : DrawingOrder(chart)) {
        const ClubLook look = LookOf(chart, i);
        canvas.SetPen(look.Line);
        canvas.SetPenWidth(look.Width);
        // DrawSeries gets the first predicted matchday, from which the line turns dashed.
        DrawSeries(canvas, LinePoints(frame, chart.Clubs[i]), chart.RanksPredictedFrom);
    }
}

// A club's name beside the chart: TextAligned's x and top, and alignment.
struct NamePlace {
    std::size_t Club;
    int X;
    int Top;
    TextAlign Align;
};

// Each club's name twice: left of the band at the rank of the first
// matchday drawn, right of it at the latest.
std::vector<NamePlace> NamePlaces(const ChartData& chart, const ChartFrame& frame,
                                  const Room& room) {
    // Left names end one kGap left of the left rank numbers, which end kGap before the band. Right
    // names mirror this past the right-hand numbers.
    const int leftEdge = frame.Band.Left - kGap - room.numbers - kGap;
    const int rightEdge = frame.Band.Right - 1 + kGap + room.numbers + kGap;
    std::vector<NamePlace> places;
    for (std::size_t i = 0; i < chart.Clubs.size(); ++i) {
        const ChartClub& club = chart.Clubs[i];
        // A club with no ranks gets no left name, and its right name stands at LatestRank.
        if (!club.Ranks.empty())
            places.push_back({i, leftEdge,
                              RankPoint(frame, 1, club.Ranks.front()).Y - room.text / 2,
                              TextAlign::Right});
        const int32_t latest = club.Ranks.empty() ? club.LatestRank : club.Ranks.back();
        // Right names are centred on the row of the latest rank, at the last matchday column.
        places.push_back({i, rightEdge, RankPoint(frame, frame.LastX, latest).Y - room.text / 2,
                          TextAlign::Left});
    }
    return places;
}

void DrawNames(Canvas& canvas, const ChartData& chart, const ChartFrame& frame, const Room& room) {
    for (const NamePlace& place : NamePlaces(chart, frame, room)) {
        const ClubLook look = LookOf(chart, place.Club);
        canvas.SetBold(look.Bold);
        canvas.SetFontColour(look.Label);
        canvas.TextAligned(place.X, place.Top, place.Align, chart.Clubs[place.Club].Name);
    }
    canvas.SetBold(false);
}

}  // namespace

ChartFrame RankChartFrame(Canvas& canvas, const ChartData& chart, const CellRect& area) {
    const Room room = Measure(canvas, chart);
    // Room on each side for the pad, the widest name and the rank numbers with their gaps,
    // matching the name edges in NamePlaces.
    const int side = room.pad + room.names + kGap + room.numbers + kGap;
    ChartFrame frame;
    // At least one matchday, so the column width below never divides by zero.
    frame.LastX = std::max<int32_t>(1, chart.LastMatchday);
    frame.TopValue = 1;
    frame.BottomValue = Places(chart);
    // Above the band, two text lines with their pads; below it, a pad, two text lines and 4
    // pixels.
    frame.Band = {area.Left + side, area.Top + room.pad + room.text + room.pad + room.text,
                  area.Right - side, area.Bottom - room.pad - 2 * room.text - 4};
    // Points sit in the middle of their matchday's column and rank's row.
    const double column = static_cast<double>(frame.Band.Width()) / frame.LastX;
    const double row = static_cast<double>(frame.Band.Height()) / frame.BottomValue;
    frame.Plot = {frame.Band.Left + static_cast<int>(column / 2),
                  frame.Band.Top + static_cast<int>(row / 2),
                  frame.Band.Right - static_cast<int>(column / 2),
                  frame.Band.Bottom - static_cast<int>(row / 2)};
    return frame;
}

int32_t RankChartClubAt(Canvas& canvas, const ChartData& chart, const CellRect& area,
                        CanvasPoint point) {
    const Room room = Measure(canvas, chart);
    const ChartFrame frame = RankChartFrame(canvas, chart, area);
    const bool bold = canvas.Bold();
    int32_t found = -1;
    // Names are tested first, each measured with its own bold flag so the width matches the drawn
    // text. Of several names holding the point, the last in NamePlaces' order wins.
    for (const NamePlace& place : NamePlaces(chart, frame, room)) {
        canvas.SetBold(LookOf(chart, place.Club).Bold);
        const int width = canvas.TextWidth(chart.Clubs[place.Club].Name);
        const int left = place.Align == TextAlign::Right ? place.X - width : place.X;
        if (point.X >= left && point.X < left + width && point.Y >= place.Top &&
            point.Y < place.Top + room.text)
            found = static_cast<int32_t>(place.Club);
    }
    canvas.SetBold(bold);
    if (found >= 0) return found;
    // The nearest line within reach; of lines equally near, the one in front.
    double nearest = kChartHitReach + 0.5;
    for (std::size_t i : DrawingOrder(chart)) {
        const double d = DistanceToSeries(LinePoints(frame, chart.Clubs[i]), point);
        if (d <= nearest) {
            nearest = d;
            found = static_cast<int32_t>(i);
        }
    }
    return found;
}

void DrawRankChart(Canvas& canvas, const ChartData& chart, const CellRect& area) {
    const Room room = Measure(canvas, chart);
    const ChartFrame frame = RankChartFrame(canvas, chart, area);
    canvas.SetBrush(kChartBackground);
    canvas.Fill(area);
    canvas.SetAntialiasing(true);
    // The predicted note appears only when some ranks are predicted.
    DrawTitle(canvas, area, room.pad, Text(TextId::ChartRankTitle), chart.Caption,
              chart.RanksPredictedFrom > 0 ? Text(TextId::ChartPredictedNote) : "");
    // Tick labels stay at least two digits' width plus a gap apart.
    const int minGap = canvas.TextWidth("00") + kGap;
    DrawZones(canvas, chart, frame);
    DrawXAxis(canvas, frame, TickStep(frame.LastX, frame.Plot.Width(), minGap),
              Text(TextId::ChartMatchdayAxis));
    DrawRankAxes(canvas, chart, frame, room);
    DrawLines(canvas, chart, frame);
    // Names are drawn after the lines, so no line crosses them.
    DrawNames(canvas, chart, frame, room);
    canvas.SetAntialiasing(false);
}

}  // namespace kicktab
