/*
 * Draws each club's points after each game as a line chart, one x step per game. A points axis
 * sits at the left, and club names with their final totals sit at the right. PointsChartFrame
 * measures the texts to cut the plotting band out of the area and picks the axis top.
 * DrawPointsChart measures again and repeats the axis choice, then paints the background, title,
 * axes, frame, lines and labels in that order, so the lines lie over the grid and the labels over
 * everything.
 */
#include "views/points_chart.h"

#include <algorithm>
#include <vector>

#include "texts/texts.h"
#include "views/chart_style.h"

namespace kicktab {

namespace {

constexpr int kGap = 6;
// The steps run in ascending order, and the first one that keeps the lines apart is taken.
constexpr int32_t kPointSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500};

struct Room {
    int pad = 0;
    int text = 0;     // text height
    int labels = 0;   // widest label at the right
    int numbers = 0;  // widest points number
};

// The highest total over every club and game; 0 when no club has points.
int32_t HighestTotal(const ChartData& chart) {
    int32_t most = 0;
    for (const ChartClub& club : chart.Clubs)
        for (int32_t p : club.Points) most = std::max(most, p);
    return most;
}

// The points axis: the smallest step that keeps its lines two text lines
// apart, and the highest total rounded up to it.
void PointsAxis(const ChartData& chart, int pixels, int minGap, int32_t* step, int32_t* top) {
    const int32_t most = HighestTotal(chart);
    // Example: a total of 47 on a 300 px band with minGap 30. Step 1 gives top 47 and about 6 px
    // per line, which is too close. Step 2 gives top 48 and 12.5 px. Step 5 gives top 50 and 30
    // px, so it is taken. The top is at least s, so a chart of zeros never divides by zero. If no
    // step fits, the last one tried (500) stays.
    for (int32_t s : kPointSteps) {
        *step = s;
        *top = std::max(s, (most + s - 1) / s * s);
        if (static_cast<double>(pixels) * s / *top >= minGap) return;
    }
}

Room Measure(Canvas& canvas, const ChartData& chart) {
    Room room;
    room.text = canvas.TextHeight("0");
    room.pad = std::max(8, room.text / 2);
    const bool bold = canvas.Bold();
    // Labels are measured in bold because the base club's label is drawn in bold. The caller's
    // bold setting is restored afterwards.
    canvas.SetBold(true);
    for (const ChartClub& club : chart.Clubs)
        room.labels = std::max(room.labels, canvas.TextWidth(PointsLabel(club)));
    // The axis ends at most one step above the highest total, below twice it.
    room.numbers = canvas.TextWidth(std::to_string(std::max(HighestTotal(chart), 5) * 2));
    canvas.SetBold(bold);
    return room;
}

void DrawPointsAxis(Canvas& canvas, const ChartFrame& frame, int32_t step, const Room& room) {
    const CellRect& band = frame.Band;
    canvas.SetPenWidth(1);
    canvas.SetBold(false);
    canvas.SetFontColour(kChartAxisTextColour);
    // TopValue is a multiple of step, so the last grid line and number sit at the top of the axis.
    for (int32_t v = 0; v <= frame.TopValue; v += step) {
        const int y = PointsPoint(frame, 1, v).Y;
        canvas.SetPen(kChartGridColour);
        canvas.Line(band.Left, y, band.Right - 1, y);
        canvas.TextAligned(band.Left - kGap, y - room.text / 2, TextAlign::Right,
                           std::to_string(v));
    }
    // The rotated axis title sits left of the widest number, in the room Measure reserved.
    canvas.TextRotated(band.Left - kGap - room.numbers - kGap - room.text / 2,
                       (band.Top + band.Bottom) / 2, 90, Text(TextId::ChartPointsAxis));
}

std::vector<CanvasPoint> LinePoints(const ChartFrame& frame, const ChartClub& club) {
    std::vector<CanvasPoint> points;
    for (std::size_t j = 0; j < club.Points.size(); ++j)
        points.push_back(PointsPoint(frame, static_cast<int32_t>(j) + 1, club.Points[j]));
    return points;
}

void DrawLines(Canvas& canvas, const ChartData& chart, const ChartFrame& frame) {
    auto draw = [&](std::size_t i) {
        const bool base = static_cast<int>(i) == chart.BaseClub;
        canvas.SetPen(ClubColour(chart, i));
        canvas.SetPenWidth(base ? kBaseLineWidth : kClubLineWidth);
        DrawSeries(canvas, LinePoints(frame, chart.Clubs[i]), chart.Clubs[i].PointsPredictedFrom);
    };
    // Other clubs are drawn from last to first, and the base club is drawn last so its line lies
    // on top.
    for (std::size_t i = chart.Clubs.size(); i-- > 0;)
        if (static_cast<int>(i) != chart.BaseClub) draw(i);
    if (chart.BaseClub >= 0) draw(static_cast<std::size_t>(chart.BaseClub));
}

// Names at the right, each as near its line's end as the others allow,
// with a thin leader from the end to its name.
void DrawLabels(Canvas& canvas, const ChartData& chart, const ChartFrame& frame, const Room& room) {
    std::vector<int> wanted;
    std::vector<CanvasPoint> ends;
    for (const ChartClub& club : chart.Clubs) {
        const CanvasPoint end =
            club.Points.empty() ? PointsPoint(frame, 1, 0) : LinePoints(frame, club).back();
        ends.push_back(end);
        wanted.push_back(end.Y - room.text / 2);
    }
    const int pitch = room.text;
    // SpreadLabels returns one top per club in the same order, kept within one text line above and
    // below the band.
    const std::vector<int> tops =
        SpreadLabels(wanted, pitch, frame.Band.Top - room.text, frame.Band.Bottom + room.text);
    const int x = frame.Band.Right - 1 + 2 * kGap;
    canvas.SetPenWidth(1);
    canvas.SetLineStyle(LineStyle::Solid);
    for (std::size_t i = 0; i < chart.Clubs.size(); ++i) {
        const Colour colour = ClubColour(chart, i);
        const bool base = static_cast<int>(i) == chart.BaseClub;
        if (!chart.Clubs[i].Points.empty()) {
            canvas.SetPen(colour);
            canvas.Line(ends[i].X, ends[i].Y, x - 2, tops[i] + room.text / 2);
        }
        canvas.SetBold(base);
        canvas.SetFontColour(LabelColour(colour));
        canvas.TextAligned(x, tops[i], TextAlign::Left, PointsLabel(chart.Clubs[i]));
    }
    canvas.SetBold(false);
}

}  // namespace

std::string PointsLabel(const ChartClub& club) {
    // A club with no points shows 0.
    return club.Name + " " + std::to_string(club.Points.empty() ? 0 : club.Points.back());
}

ChartFrame PointsChartFrame(Canvas& canvas, const ChartData& chart, const CellRect& area) {
    const Room room = Measure(canvas, chart);
    ChartFrame frame;
    // LastX is at least 1, so the column width below never divides by zero.
    frame.LastX = std::max<int32_t>(1, chart.MostGames);
    // The left edge reserves room for the rotated title, the numbers and two gaps. The top
    // reserves room for the title lines. The right reserves room for the labels, and the bottom
    // for the games axis text.
    frame.Band = {area.Left + room.pad + room.text + kGap + room.numbers + kGap,
                  area.Top + room.pad + room.text + room.pad + room.text,
                  area.Right - room.pad - room.labels - 2 * kGap,
                  area.Bottom - room.pad - 2 * room.text - 4};
    int32_t step = 1;
    PointsAxis(chart, frame.Band.Height(), 2 * room.text, &step, &frame.TopValue);
    frame.BottomValue = 0;
    // The plot is inset by half a column on each side, so the first and last games sit inside the
    // band. Example: a 400 px band with LastX 40 gives 10 px columns and a 5 px inset.
    const double column = static_cast<double>(frame.Band.Width()) / frame.LastX;
    frame.Plot = {frame.Band.Left + static_cast<int>(column / 2), frame.Band.Top,
                  frame.Band.Right - static_cast<int>(column / 2), frame.Band.Bottom};
    return frame;
}

void DrawPointsChart(Canvas& canvas, const ChartData& chart, const CellRect& area) {
    const Room room = Measure(canvas, chart);
    const ChartFrame frame = PointsChartFrame(canvas, chart, area);
    int32_t step = 1;
    int32_t top = 0;
    // The frame keeps only TopValue, so the step is worked out again. The same inputs give the
    // same top as in PointsChartFrame.
    PointsAxis(chart, frame.Band.Height(), 2 * room.text, &step, &top);
    bool predicted = false;
    // The predicted note is shown when any club has points predicted from some game on.
    for (const ChartClub& club : chart.Clubs) predicted |= club.PointsPredictedFrom > 0;

    canvas.SetBrush(kChartBackground);
    canvas.Fill(area);
    canvas.SetAntialiasing(true);
    DrawTitle(canvas, area, room.pad, Text(TextId::ChartPointsTitle), chart.Caption,
              predicted ? Text(TextId::ChartPredictedNote) : "");
    // Game ticks stay at least two digits plus a gap apart.
    const int minGap = canvas.TextWidth("00") + kGap;
    DrawXAxis(canvas, frame, TickStep(frame.LastX, frame.Plot.Width(), minGap),
              Text(TextId::ChartGamesAxis));
    DrawPointsAxis(canvas, frame, step, room);
    DrawBandFrame(canvas, frame);
    DrawLines(canvas, chart, frame);
    DrawLabels(canvas, chart, frame, room);
    canvas.SetAntialiasing(false);
}

}  // namespace kicktab
