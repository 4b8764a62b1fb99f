// The charts on a recording canvas: the shared pieces (label spreading,
// ticks, dashed tails, the palette) and where each chart puts its lines,
// names and zone stripes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/cp932.h"
#include "data/zones.h"
#include "tests/support/recording.h"
#include "tests/views/season_fixture.h"
#include "texts/texts.h"
#include "views/chart_data.h"
#include "views/chart_style.h"
#include "views/points_chart.h"
#include "views/rank_chart.h"

namespace kicktab {
namespace {

using test::RecordingCanvas;

// Each case passes a gap of 10 and a range from low to high, and expects positions back in the
// input's own order, so 50, 10, 30 comes back unsorted and unchanged. Overlapping labels form a
// run spaced 10 apart about the run's mean: 20, 21, 22 has mean 21 and becomes 11, 21, 31. Runs
// that then touch merge into one: 10, 14 and 30, 31 share the mean 21.25 and land on 6, 16, 26,
// 36.
TEST(ChartPieces, SpreadLabelsMovesOverlapsApartAndNothingElse) {
    struct Case {
        const char* name;
        std::vector<int> wanted;
        int low, high;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"apart already", {50, 10, 30}, 0, 200, {50, 10, 30}},
        {"two on one spot share the move", {40, 40}, 0, 200, {35, 45}},
        {"a run of three centred on its mean", {20, 21, 22}, 0, 200, {11, 21, 31}},
        {"a run pushed down from the top edge", {0, 2, 100}, 0, 200, {0, 10, 100}},
        {"a run pushed up from the bottom edge", {195, 195}, 0, 200, {180, 190}},
        {"merging with the run above", {10, 14, 30, 31}, 0, 200, {6, 16, 26, 36}},
        {"no room: kept apart, edges given up", {5, 5, 5}, 0, 20, {-5, 5, 15}},
    };
    // At an edge, a run slides inward as a whole. Centred at 1, the pair 0, 2 would start at -4,
    // so it moves to 0, 10. With a high of 200, the pair 195, 195 ends on 180, 190. Three labels
    // need 30 px but the range is 20, so 5, 5, 5 keeps its gaps of 10 about 5 and crosses both
    // edges.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpreadLabels(c.wanted, 10, c.low, c.high), c.expected);
    }
}

// Mapped points end one pixel short of Plot's right and bottom: matchday 34 at rank 20 lands on
// 440, 240. Matchdays 1 to 34 spread over 340 px, so matchday 12 falls at 100 + 11 × 340 / 33 ≈
// 213. Rank 10 falls at 50 + 9 × 190 / 19 = 140.
TEST(ChartPieces, FramePointMapsBothEndsOfEitherAxis) {
    ChartFrame ranks;  // 20 places over 34 matchdays: the top value is the smaller
    ranks.Plot = {100, 50, 441, 241};
    ranks.LastX = 34;
    ranks.TopValue = 1;
    ranks.BottomValue = 20;
    // A TopValue larger than BottomValue turns the axis over. The value 60 of 80 lies 20/80 of 190
    // px below the top, which is 47.5 px, so it lands at 98.
    ChartFrame points = ranks;  // 0 to 80 points: the top value is the larger
    points.TopValue = 80;
    points.BottomValue = 0;
    // With one matchday and one value, neither axis has a span. The point falls in the middle of
    // the plot: (100 + 440) / 2 = 270 and (50 + 240) / 2 = 145.
    ChartFrame single = ranks;  // one matchday, one club
    single.LastX = 1;
    single.BottomValue = 1;
    struct Case {
        const ChartFrame* frame;
        int32_t x, value;
        CanvasPoint expected;
    };
    const Case cases[] = {
        {&ranks, 1, 1, {100, 50}},   {&ranks, 34, 20, {440, 240}}, {&ranks, 12, 10, {213, 140}},
        {&points, 1, 80, {100, 50}}, {&points, 34, 0, {440, 240}}, {&points, 34, 60, {440, 98}},
        {&single, 1, 1, {270, 145}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FramePoint(*c.frame, c.x, c.value), c.expected) << c.x << ", " << c.value;
}

// The expected step, in axis units, keeps ticks at least minGap pixels apart. 38 units over 760 px
// is 20 px per unit, so step 1 is enough; over 380 px a unit is 10 px and the step is 2. Over 150
// px a unit is about 3.9 px, and step 5 would give 19.7 px, short of 20, so the step is 10. A span
// of 0 gives 1.
TEST(ChartPieces, TickStepKeepsTicksApart) {
    struct Case {
        int32_t span;
        int pixels, minGap;
        int32_t expected;
    };
    const Case cases[] = {{38, 760, 20, 1},  {38, 380, 20, 2}, {38, 150, 20, 10},
                          {80, 400, 30, 10}, {3, 10, 20, 5},   {0, 100, 20, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TickStep(c.span, c.pixels, c.minGap), c.expected)
            << c.span << " over " << c.pixels << " px";
}

// predictedFrom is the 1-based index of the first predicted point. The dashed part starts one
// point earlier, so the segment leading into the prediction is dashed too. At 4, the solid line
// covers points 1 to 3 and the dashed one covers 3 to 5, both sharing the third point. At 1 or 2
// the whole line is dashed, and 0 means nothing is predicted.
TEST(ChartPieces, SeriesTurnsDashedFromThePointBeforeThePrediction) {
    const std::vector<CanvasPoint> points = {{0, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}};
    struct Case {
        int32_t predictedFrom;
        std::vector<std::string> expected;
    };
    // Every series ends in a dot, drawn as a 5-wide line from the last point to itself.
    const std::string dot = "Line pen=00000000 w=5 40,4 40,4";
    const Case cases[] = {
        {0, {"Polyline pen=00000000 w=1 0,0 10,1 20,2 30,3 40,4", dot}},
        {1, {"Polyline pen=00000000 w=1 dashed 0,0 10,1 20,2 30,3 40,4", dot}},
        {2, {"Polyline pen=00000000 w=1 dashed 0,0 10,1 20,2 30,3 40,4", dot}},
        {4,
         {"Polyline pen=00000000 w=1 0,0 10,1 20,2",
          "Polyline pen=00000000 w=1 dashed 20,2 30,3 40,4", dot}},
        {5,
         {"Polyline pen=00000000 w=1 0,0 10,1 20,2 30,3",
          "Polyline pen=00000000 w=1 dashed 30,3 40,4", dot}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.predictedFrom);
        RecordingCanvas canvas;
        DrawSeries(canvas, points, c.predictedFrom);
        EXPECT_EQ(canvas.ops, c.expected);
        // After DrawSeries, the canvas is back on a solid pen of width 1, whatever style the
        // series switched to.
        EXPECT_EQ(canvas.Style(), LineStyle::Solid);
        EXPECT_EQ(canvas.PenWidth(), 1);
    }
    // A single point is the dot alone.
    RecordingCanvas canvas;
    DrawSeries(canvas, std::span(points).first(1), 0);
    EXPECT_EQ(canvas.ops, std::vector<std::string>{"Line pen=00000000 w=5 0,0 0,0"});
}

// Hues are compared around the wheel, so hues of 350 and 10 degrees are 20 apart, not 340.
double HueDistance(Colour a, Colour b) {
    const double d = std::fabs(HueOf(a) - HueOf(b));
    return std::min(d, 360.0 - d);
}

TEST(ChartPieces, NeighboursInTheTableGetHuesFarApartAndNoneLooksLikeTheBase) {
    for (int clubs = 2; clubs <= 24; ++clubs) {
        SCOPED_TRACE(std::to_string(clubs) + " clubs");
        ChartData chart;
        chart.Clubs.resize(clubs);
        // The base club sits mid-table, so it has neighbours on both sides.
        chart.BaseClub = clubs / 2;
        std::vector<Colour> colours;
        for (int i = 0; i < clubs; ++i) colours.push_back(ClubColour(chart, i));
        EXPECT_EQ(colours[chart.BaseClub], kBaseClubColour);
        for (int i = 0; i < clubs; ++i) {
            if (i == chart.BaseClub) continue;
            EXPECT_GE(HueDistance(colours[i], kBaseClubColour), 30.0) << "club " << i;
            // Neighbours are adjacent indexes, and a pair that includes the base club is left out
            // of the 90-degree rule; the base's own 30-degree distance is checked above.
            if (i + 1 < clubs && i + 1 != chart.BaseClub) {
                EXPECT_GE(HueDistance(colours[i], colours[i + 1]), 90.0) << "clubs " << i;
            }
            // Beyond neighbours, no two non-base clubs share a colour, for every club count from 2
            // to 24.
            for (int j = i + 1; j < clubs; ++j)
                if (j != chart.BaseClub) {
                    EXPECT_NE(colours[i], colours[j]) << i << " and " << j;
                }
        }
    }
}

// The five-club season with 東京 as the base club and J1's zones.
ChartData SmallChart() {
    MainState s;
    test::BuildSmallSeason(s);
    // RuiDispSW is 0 and the base club is 東京, third in this season's latest standings, at index 2.
    return BuildChartData(s.Data, 0, "東京", DefaultZones("J1", 5));
}

// Each rank test calls RankChartFrame with the same canvas, chart and area as the draw, and checks
// drawn positions against that frame.
const CellRect kArea{0, 0, 600, 400};

TEST(RankChart, NamesStandAtTheFirstAndLatestRanks) {
    const ChartData chart = SmallChart();
    RecordingCanvas canvas;
    const ChartFrame frame = RankChartFrame(canvas, chart, kArea);
    DrawRankChart(canvas, chart, kArea);
    std::vector<std::string> right(5), left(5);
    for (const auto& label : canvas.labels) {
        for (const ChartClub& club : chart.Clubs) {
            if (label.Text != club.Name) continue;
            // A name right of the plot is the latest-rank label at LastMatchday; any other name is
            // the label at matchday 1.
            const bool atRight = label.X > frame.Plot.Right;
            const int32_t rank = atRight ? club.Ranks.back() : club.Ranks.front();
            const int32_t x = atRight ? chart.LastMatchday : 1;
            // Each label's Y sits 6 px above the point it names; the hit test and the points-chart
            // leaders use the same offset.
            EXPECT_EQ(label.Y + 6, RankPoint(frame, x, rank).Y) << club.Name;
            EXPECT_EQ(label.Bold, club.Name == "東京") << club.Name;
            (atRight ? right : left)[rank - 1] = club.Name;
        }
    }
    EXPECT_EQ(right, (std::vector<std::string>{"Alpha", "Charlie", "東京", "Bravo", "Delta"}));
    // The left column follows matchday 1's ranks, where Delta is third and 東京 fourth.
    EXPECT_EQ(left, (std::vector<std::string>{"Alpha", "Charlie", "Delta", "東京", "Bravo"}));
}

TEST(RankChart, EveryClubOneLineThroughItsRanksTheBaseClubLastAndWide) {
    const ChartData chart = SmallChart();
    RecordingCanvas canvas;
    const ChartFrame frame = RankChartFrame(canvas, chart, kArea);
    DrawRankChart(canvas, chart, kArea);
    std::vector<RecordingCanvas::Stroke> lines;
    for (const auto& s : canvas.strokes)
        if (s.Points.size() == chart.Clubs[0].Ranks.size()) lines.push_back(s);
    ASSERT_EQ(lines.size(), chart.Clubs.size());
    // The base club's line is drawn after every other, and it runs through the ranks of 東京 at
    // index 2.
    const RecordingCanvas::Stroke& base = lines.back();
    EXPECT_EQ(base.Pen, kBaseClubColour);
    EXPECT_EQ(base.Width, kBaseLineWidth);
    for (std::size_t k = 0; k < base.Points.size(); ++k)
        EXPECT_EQ(base.Points[k],
                  RankPoint(frame, static_cast<int32_t>(k) + 1, chart.Clubs[2].Ranks[k]));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_NE(lines[i].Pen, kBaseClubColour);
        EXPECT_EQ(lines[i].Width, kClubLineWidth);
        EXPECT_EQ(lines[i].Style, LineStyle::Solid);
    }
    EXPECT_TRUE(canvas.antialiased == false);  // put back at the end
}

// A click picks the club whose name holds the point, at either end, or
// whose line passes within a few pixels; elsewhere none.
TEST(RankChart, AClickPicksTheClubOfANameOrOfALineNearIt) {
    const ChartData chart = SmallChart();
    RecordingCanvas canvas;
    const ChartFrame frame = RankChartFrame(canvas, chart, kArea);
    DrawRankChart(canvas, chart, kArea);
    // RankChartClubAt measures names on the same canvas the labels were drawn on, and it returns a
    // club's index, or -1 for none.
    auto clubAt = [&](CanvasPoint p) { return RankChartClubAt(canvas, chart, kArea, p); };
    int names = 0;
    for (const auto& label : canvas.labels) {
        for (std::size_t i = 0; i < chart.Clubs.size(); ++i) {
            if (label.Text != chart.Clubs[i].Name) continue;
            ++names;
            // Just inside the name's outer and inner ends.
            const int width = canvas.TextWidth(label.Text);
            // A right-aligned name ends at X and a left-aligned one starts there, so its outer end
            // lies a text width away on the far side.
            const int outer =
                label.Align == TextAlign::Right ? label.X - width + 1 : label.X + width - 2;
            const int inner = label.Align == TextAlign::Right ? label.X - 2 : label.X + 1;
            for (int x : {outer, inner})
                EXPECT_EQ(clubAt({x, label.Y + 6}), static_cast<int32_t>(i))
                    << label.Text << " at " << x;
            // Just outside it, beyond the chart's band: nothing.
            const int beyond =
                label.Align == TextAlign::Right ? label.X - width - 3 : label.X + width + 3;
            EXPECT_EQ(clubAt({beyond, label.Y + 6}), -1) << label.Text;
        }
    }
    // Each club is named twice, once on each side of the plot.
    EXPECT_EQ(names, 2 * static_cast<int>(chart.Clubs.size()));

    // Near each point of a line, within reach above and below; the ranks of
    // one matchday lie far more than that apart.
    for (std::size_t i = 0; i < chart.Clubs.size(); ++i) {
        for (std::size_t k = 0; k < chart.Clubs[i].Ranks.size(); ++k) {
            const CanvasPoint p =
                RankPoint(frame, static_cast<int32_t>(k) + 1, chart.Clubs[i].Ranks[k]);
            // A point still picks its club from kChartHitReach pixels above or below it.
            for (int dy : {0, kChartHitReach, -kChartHitReach})
                EXPECT_EQ(clubAt({p.X, p.Y + dy}), static_cast<int32_t>(i))
                    << chart.Clubs[i].Name << " matchday " << k + 1 << " dy " << dy;
        }
    }
    // Half way between two ranks of the first matchday: no line there.
    const CanvasPoint first = RankPoint(frame, 1, 1);
    const CanvasPoint second = RankPoint(frame, 1, 2);
    // The midpoint between ranks 1 and 2 is beyond reach of both lines, so no club is picked.
    EXPECT_EQ(clubAt({first.X, (first.Y + second.Y) / 2}), -1);
    EXPECT_EQ(clubAt({kArea.Left + 2, kArea.Top + 2}), -1);  // the title
}

// A picked club comes in front, wider, with bold names; the others fade but
// the base club, which stays red and wide.
TEST(RankChart, APickedClubIsDrawnInFrontAndTheOthersFade) {
    ChartData chart = SmallChart();
    ASSERT_EQ(chart.Clubs[2].Name, "東京");
    const CellRect area = kArea;
    auto linesOf = [&](const ChartData& c) {
        RecordingCanvas canvas;
        DrawRankChart(canvas, c, area);
        std::vector<RecordingCanvas::Stroke> lines;
        for (const auto& s : canvas.strokes)
            if (s.Points.size() == c.Clubs[0].Ranks.size()) lines.push_back(s);
        return std::pair(lines, canvas.labels);
    };
    const auto [plain, plainLabels] = linesOf(chart);
    // HighlightClub takes a club's Club field and stores that club's index in Highlighted, so
    // Bravo, fourth in the table, gives 3.
    HighlightClub(chart, chart.Clubs[3].Club);
    ASSERT_EQ(chart.Highlighted, 3);
    const auto [picked, pickedLabels] = linesOf(chart);
    ASSERT_EQ(picked.size(), chart.Clubs.size());
    // Drawn last, in its own colour, wider than a plain line.
    EXPECT_EQ(picked.back().Pen, ClubColour(chart, 3));
    EXPECT_EQ(picked.back().Width, kHighlightLineWidth);
    EXPECT_GT(kHighlightLineWidth, kClubLineWidth);
    int faded = 0;
    for (const auto& line : picked) {
        // The base club's line keeps its width whichever other club is picked.
        if (line.Pen == kBaseClubColour) {
            EXPECT_EQ(line.Width, kBaseLineWidth);
            continue;
        }
        // The picked line was checked above; every other non-base line counts as faded.
        if (&line == &picked.back()) continue;
        ++faded;
        // Lighter than any club's own colour on every channel it has.
        bool own = false;
        for (std::size_t i = 0; i < chart.Clubs.size(); ++i)
            own |= line.Pen == ClubColour(chart, i);
        EXPECT_FALSE(own);
        // A faded pen averages above 170 across red, green and blue, lighter than mid-grey.
        EXPECT_GT(RedOf(line.Pen) + GreenOf(line.Pen) + BlueOf(line.Pen), 3 * 170);
    }
    // Five clubs, less the base and the picked one, leave three faded lines.
    EXPECT_EQ(faded, 3);
    for (const auto& label : pickedLabels)
        if (label.Text == chart.Clubs[3].Name) {
            EXPECT_TRUE(label.Bold);
        }

    // The base club picked: still red, wider than either.
    HighlightClub(chart, "東京");
    const auto [base, baseLabels] = linesOf(chart);
    EXPECT_EQ(base.back().Pen, kBaseClubColour);
    EXPECT_GT(base.back().Width, kBaseLineWidth);
    // None picked again: as plain as before.
    HighlightClub(chart, "");
    EXPECT_EQ(chart.Highlighted, -1);
    const auto [again, againLabels] = linesOf(chart);
    ASSERT_EQ(again.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(again[i].Pen, plain[i].Pen);
        EXPECT_EQ(again[i].Width, plain[i].Width);
    }
}

TEST(RankChart, ZoneStripesCoverWholeRankRows) {
    const ChartData chart = SmallChart();  // J1, 5 clubs: title, top 3, bottom 2
    RecordingCanvas canvas;
    const ChartFrame frame = RankChartFrame(canvas, chart, kArea);
    DrawRankChart(canvas, chart, kArea);
    // A boundary between two rank rows lies halfway between their points, rounded up.
    auto between = [&](int32_t upper) {
        return (RankPoint(frame, 1, upper).Y + RankPoint(frame, 1, upper + 1).Y + 1) / 2;
    };
    const std::string band = std::to_string(frame.Band.Left) + ",";
    const std::string right = "-" + std::to_string(frame.Band.Right) + ",";
    auto fill = [&](int top, int bottom, Colour c) {
        return "Fill " + band + std::to_string(top) + right + std::to_string(bottom) +
               " bg=" + RecordingCanvas::Hex(c);
    };
    const std::vector<Zone>& z = chart.Zones;
    // Zone 1 runs from the band's top to between ranks 3 and 4, and zone 2 from there to the
    // band's bottom. Zone 0 is filled last, over the first rank row, so it lies on top of zone 1.
    const std::vector<std::string> expected = {
        fill(frame.Band.Top, between(3), ZoneColour(z, 1)),
        fill(between(3), frame.Band.Bottom, ZoneColour(z, 2)),
        fill(frame.Band.Top, between(1), ZoneColour(z, 0)),
    };
    std::vector<std::string> fills;
    for (const std::string& op : canvas.ops)
        if (op.rfind("Fill " + band, 0) == 0) fills.push_back(op);
    EXPECT_EQ(fills, expected);
}

TEST(PointsChart, LabelsKeepApartInTheOrderOfTheTotalsAndPointAtTheirLines) {
    const ChartData chart = SmallChart();  // totals 7, 2, 1, 1, 1
    RecordingCanvas canvas;
    const ChartFrame frame = PointsChartFrame(canvas, chart, kArea);
    DrawPointsChart(canvas, chart, kArea);
    std::vector<int> tops;
    for (const ChartClub& club : chart.Clubs) {
        SCOPED_TRACE(club.Name);
        const auto label = std::find_if(canvas.labels.begin(), canvas.labels.end(),
                                        [&](const auto& l) { return l.Text == PointsLabel(club); });
        ASSERT_NE(label, canvas.labels.end());
        // Label tops are collected in the order of the latest standings.
        tops.push_back(label->Y);
        // The leader runs from the line's end to the middle of the label's left.
        const CanvasPoint end =
            PointsPoint(frame, static_cast<int32_t>(club.Points.size()), club.Points.back());
        // Each label has a two-point leader from the last point of its club's line to 2 px left of
        // the label, at the label's middle height.
        const bool led =
            std::any_of(canvas.strokes.begin(), canvas.strokes.end(), [&](const auto& s) {
                return s.Points.size() == 2 && s.Points[0] == end &&
                       s.Points[1] == CanvasPoint{label->X - 2, label->Y + 6};
            });
        EXPECT_TRUE(led);
    }
    EXPECT_EQ(PointsLabel(chart.Clubs[0]), "Alpha 7");
    // Each label lies at least 12 px below the one before it, so the three clubs tied on 1 point
    // still read in the table's order.
    for (std::size_t i = 1; i < tops.size(); ++i) EXPECT_GE(tops[i] - tops[i - 1], 12) << i;
    // A line for every point where there is room; else 7 rounded up to a
    // step that keeps the lines two text lines apart.
    EXPECT_EQ(frame.TopValue, 7);
    EXPECT_EQ(PointsChartFrame(canvas, chart, {0, 0, 600, 150}).TopValue, 10);
}

TEST(Charts, NoClubsOrNoRoomStillDrawTheGroundAndTitle) {
    const ChartData none;
    const ChartData small = SmallChart();
    // Each area is tried with no clubs and with the five-club chart: a zero-sized area, one of 50
    // by 30, and the full area.
    const CellRect areas[] = {{0, 0, 0, 0}, {10, 10, 60, 40}, kArea};
    for (const ChartData* chart : {&none, &small}) {
        for (const CellRect& area : areas) {
            for (bool rank : {true, false}) {
                SCOPED_TRACE(std::to_string(chart->Clubs.size()) + " clubs in " +
                             RecordingCanvas::Rect(area) + (rank ? " rank" : " points"));
                RecordingCanvas canvas;
                if (rank)
                    DrawRankChart(canvas, *chart, area);
                else
                    DrawPointsChart(canvas, *chart, area);
                ASSERT_FALSE(canvas.ops.empty());
                // The first drawing step is a white fill of the whole area, even when the area has
                // no size.
                EXPECT_EQ(canvas.ops[0], "Fill " + RecordingCanvas::Rect(area) + " bg=00FFFFFF");
                ASSERT_FALSE(canvas.labels.empty());
                EXPECT_EQ(canvas.labels[0].Text,
                          Text(rank ? TextId::ChartRankTitle : TextId::ChartPointsTitle));
                // Antialiasing is off once drawing ends, whatever was drawn.
                EXPECT_FALSE(canvas.antialiased);
                // Every club ends in a dot, wider than its line, however short its line.
                std::size_t dots = 0;
                for (const auto& s : canvas.strokes)
                    dots += s.Width == kClubLineWidth + 4 || s.Width == kBaseLineWidth + 4;
                EXPECT_EQ(dots, chart->Clubs.size());
            }
        }
    }
}

}  // namespace
}  // namespace kicktab
