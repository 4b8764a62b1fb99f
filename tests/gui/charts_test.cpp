/*
 * Tests the rank chart in two ways, for the season cut after matchday 34. In one, it renders the
 * chart to an image and probes pixels near positions from RankPoint. In the other, it draws on a
 * RecordingCanvas and compares the recorded strokes and labels with those positions. Each test
 * loads the season with LoadAfter34 and builds ChartData with ChartOf, so the chart reflects the
 * data only as it stood at that call. The prediction test therefore pushes matchdays 35 and 36
 * before calling ChartOf again. RankChartFrame gets the same canvas and area as DrawRankChart so
 * that its frame places points where the drawing does.
 */
#include "charts_test.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <vector>

#include "chart_fixture.h"
#include "tests/support/recording.h"
#include "views/chart_style.h"
#include "views/points_chart.h"
#include "views/rank_chart.h"

namespace kicktab::test {

namespace {

// Pairs the frame function with the matching draw function, so the returned frame and image
// describe the same layout.
RenderedChart RenderRank(const ChartData& chart) {
    return Render(chart, RankChartFrame, DrawRankChart);
}

// Indexes Clubs by BaseClub without a check, so BaseClub must be a valid index into Clubs.
const ChartClub& Base(const ChartData& chart) { return chart.Clubs[chart.BaseClub]; }

// A stroke of two identical points is the dot at the end of a line, which BaseStrokes keeps apart
// from the line strokes.
bool IsDot(const RecordingCanvas::Stroke& s) {
    return s.Points.size() == 2 && s.Points[0] == s.Points[1];
}

// The base club's rank lines on the recording canvas, in drawing order, and
// the dot at its end.
std::vector<RecordingCanvas::Stroke> BaseStrokes(const RecordingCanvas& canvas, bool dots = false) {
    // A stroke is kept when its pen is the base colour and its dot-ness matches the flag, so the
    // default call returns only lines.
    std::vector<RecordingCanvas::Stroke> strokes;
    for (const auto& s : canvas.strokes)
        if (s.Pen == kBaseClubColour && IsDot(s) == dots) strokes.push_back(s);
    return strokes;
}

// Of `samples` points along the segment a-b (ends left out), how many show
// the colour.
int CountAlong(const QImage& image, CanvasPoint a, CanvasPoint b, Colour colour, int samples) {
    int hits = 0;
    // The loop runs i from 1 to samples-1, so both ends are skipped: with 20 samples it checks 19
    // points at t = 0.05 to 0.95, each rounded to the nearest pixel.
    for (int i = 1; i < samples; ++i) {
        const double t = static_cast<double>(i) / samples;
        const CanvasPoint p{static_cast<int>(std::lround(a.X + (b.X - a.X) * t)),
                            static_cast<int>(std::lround(a.Y + (b.Y - a.Y) * t))};
        hits += Near(image.pixel(p.X, p.Y), colour) ? 1 : 0;
    }
    return hits;
}

}  // namespace

void ChartsTest::baseClubsLinePassesThroughItsRanks() {
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    const ChartData chart = ChartOf(data);
    QCOMPARE(chart.LastMatchday, 34);
    QVERIFY(chart.BaseClub >= 0);
    const RenderedChart r = RenderRank(chart);
    const ChartClub& base = Base(chart);
    // Ranks is indexed from zero, so matchday m reads Ranks[m - 1]; the matchdays are spread
    // across the season.
    for (int32_t m : {1, 9, 17, 26, 34}) {
        const int32_t rank = base.Ranks[m - 1];
        const CanvasPoint p = RankPoint(r.frame, m, rank);
        QVERIFY2(NearAround(r.image, p, kBaseClubColour),
                 qPrintable(QStringLiteral("matchday %1 rank %2").arg(m).arg(rank)));
        // Three places away on the same matchday there is no base line.
        const int32_t away = rank > 10 ? rank - 3 : rank + 3;
        // For a rank above 10 it looks three places up, otherwise three down, so the probe stays
        // between ranks 4 and 13: rank 12 probes 9, and rank 4 probes 7.
        QVERIFY2(!NearAround(r.image, RankPoint(r.frame, m, away), kBaseClubColour, 2),
                 qPrintable(QStringLiteral("matchday %1 rank %2").arg(m).arg(away)));
    }
}

void ChartsTest::baseClubsColourIsNoOtherClubs() {
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    const ChartData chart = ChartOf(data);
    RecordingCanvas canvas;
    const ChartFrame frame = RankChartFrame(canvas, chart, {0, 0, 1000, 640});
    DrawRankChart(canvas, chart, {0, 0, 1000, 640});
    std::vector<RecordingCanvas::Stroke> lines;
    // Only club lines have one point per matchday, which is 34 here; the two-point dots drop out.
    for (const auto& s : canvas.strokes)
        if (s.Points.size() == 34) lines.push_back(s);
    QCOMPARE(lines.size(), std::size_t{20});
    const std::vector<RecordingCanvas::Stroke> base = BaseStrokes(canvas);
    // Without predictions the base club is drawn as one solid stroke.
    QCOMPARE(base.size(), std::size_t{1});
    QCOMPARE(base[0].Width, kBaseLineWidth);
    QCOMPARE(base[0].Points.back(), RankPoint(frame, 34, Base(chart).Ranks.back()));
    for (const auto& s : lines) {
        // The base line is recognised by its points, so that every remaining line must use another
        // colour and the normal width.
        if (s.Points == base[0].Points) continue;
        QVERIFY(s.Pen != kBaseClubColour);
        QCOMPARE(s.Width, kClubLineWidth);
    }
    // On the picture as well: the base club's colour lies nowhere near the
    // end of another club's line (away from where the base line runs).
    const RenderedChart r = RenderRank(chart);
    for (const ChartClub& club : chart.Clubs) {
        // Clubs that finished within one place of the base club are skipped, because the base line
        // itself runs close to their ends: with base rank 5, ranks 4 and 6 are skipped.
        if (&club == &Base(chart) || std::abs(club.Ranks.back() - Base(chart).Ranks.back()) < 2)
            continue;
        QVERIFY2(!NearAround(r.image, RankPoint(r.frame, 34, club.Ranks.back()), kBaseClubColour),
                 club.Name.c_str());
    }
}

void ChartsTest::namesAtTheRightEndStandInTheLatestOrder() {
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    const ChartData chart = ChartOf(data);
    RecordingCanvas canvas;
    const ChartFrame frame = RankChartFrame(canvas, chart, {0, 0, 1000, 640});
    DrawRankChart(canvas, chart, {0, 0, 1000, 640});
    std::vector<RecordingCanvas::Label> right;
    for (const auto& label : canvas.labels)
        if (label.X > frame.Band.Right && label.Align == TextAlign::Left) right.push_back(label);
    // Sorting by Y puts the labels in top-to-bottom order, to compare with Clubs by index.
    std::sort(right.begin(), right.end(), [](const auto& a, const auto& b) { return a.Y < b.Y; });
    QCOMPARE(right.size(), chart.Clubs.size());
    for (std::size_t i = 0; i < right.size(); ++i) {
        // The check assumes chart.Clubs is ordered by latest rank, so that the i-th label from the
        // top names Clubs[i].
        const ChartClub& club = chart.Clubs[i];
        QCOMPARE(right[i].Text, club.Name);
        // Each name's Y is expected to sit 6 pixels above its club's point at matchday 34.
        QCOMPARE(right[i].Y + 6, RankPoint(frame, 34, club.LatestRank).Y);
        QCOMPARE(right[i].Bold, static_cast<int>(i) == chart.BaseClub);
    }
    QCOMPARE(Base(chart).Name, std::string("鹿島"));
}

void ChartsTest::predictionsMoveTheEndsAndAreDashed() {
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    const ChartData before = ChartOf(data);
    // Both pushes are expected to return 20.
    QCOMPARE(PredictMatchday(data, 35, 2, 1), 20);
    QCOMPARE(PredictMatchday(data, 36, 0, 3), 20);
    const ChartData after = ChartOf(data);
    QCOMPARE(after.LastMatchday, 36);
    // RanksPredictedFrom names the first predicted matchday, here 35.
    QCOMPARE(after.RanksPredictedFrom, 35);
    const ChartClub& base = Base(after);
    const TeamRec* kashima = Club(data, "鹿島");
    QVERIFY(kashima);
    // TeamRec::Rank is indexed by the matchday itself, unlike ChartClub::Ranks, so Rank[36]
    // matches Ranks.back().
    QCOMPARE(base.Ranks.back(), kashima->Rank[36]);
    // The pushed matchdays must leave the first 34 actual ranks unchanged.
    QCOMPARE(std::vector<int32_t>(base.Ranks.begin(), base.Ranks.begin() + 34), Base(before).Ranks);

    // Recorded: the actual part solid, the two predicted matchdays dashed.
    RecordingCanvas canvas;
    const CellRect area{0, 0, 1000, 640};
    const ChartFrame frame = RankChartFrame(canvas, after, area);
    DrawRankChart(canvas, after, area);
    const std::vector<RecordingCanvas::Stroke> strokes = BaseStrokes(canvas);
    QCOMPARE(strokes.size(), std::size_t{2});
    QCOMPARE(strokes[0].Style, LineStyle::Solid);
    QCOMPARE(strokes[0].Points.size(), std::size_t{34});
    QCOMPARE(strokes[1].Style, LineStyle::Dashed);
    // The dashed stroke starts at the last actual point, matchday 34, so that it joins the solid
    // line.
    const std::vector<CanvasPoint> dashed = {RankPoint(frame, 34, base.Ranks[33]),
                                             RankPoint(frame, 35, base.Ranks[34]),
                                             RankPoint(frame, 36, base.Ranks[35])};
    QCOMPARE(strokes[1].Points, dashed);
    const std::vector<RecordingCanvas::Stroke> dots = BaseStrokes(canvas, true);
    QCOMPARE(dots.size(), std::size_t{1});
    // The single dot marks the new end at matchday 36.
    QCOMPARE(dots[0].Points[0], dashed.back());
    QCOMPARE(dots[0].Style, LineStyle::Solid);

    // On the picture: the line reaches its new end; the predicted part has
    // gaps, the last actual segment none.
    const RenderedChart r = RenderRank(after);
    QVERIFY(NearAround(r.image, RankPoint(r.frame, 36, base.Ranks[35]), kBaseClubColour));
    const CanvasPoint p33 = RankPoint(r.frame, 33, base.Ranks[32]);
    const CanvasPoint p34 = RankPoint(r.frame, 34, base.Ranks[33]);
    const CanvasPoint p35 = RankPoint(r.frame, 35, base.Ranks[34]);
    const CanvasPoint p36 = RankPoint(r.frame, 36, base.Ranks[35]);
    // A solid segment must show the colour at all 19 interior samples.
    QCOMPARE(CountAlong(r.image, p33, p34, kBaseClubColour, 20), 19);
    // The two predicted segments give up to 38 samples. A count of 9 to 33 means the dashes leave
    // gaps but are still drawn.
    const int predicted = CountAlong(r.image, p34, p35, kBaseClubColour, 20) +
                          CountAlong(r.image, p35, p36, kBaseClubColour, 20);
    QVERIFY2(predicted > 8 && predicted < 34, qPrintable(QString::number(predicted)));
}

// With KICKTAB_CHART_PICTURES set to a folder, writes both charts of the
// season with and without predictions there, to be looked at.
void ChartsTest::writePicturesWhenAsked() {
    const QString folder = qEnvironmentVariable("KICKTAB_CHART_PICTURES");
    if (folder.isEmpty()) QSKIP("KICKTAB_CHART_PICTURES is not set");
    QVERIFY(QDir().mkpath(folder));
    SeasonData data;
    QVERIFY(LoadAfter34(data));
    // The empty suffix runs first with the actual data. The predictions then stay in data, so the
    // second pass draws them.
    for (const char* suffix : {"", "-predicted"}) {
        if (*suffix) {
            PredictMatchday(data, 35, 2, 1);
            PredictMatchday(data, 36, 1, 1);
        }
        const ChartData chart = ChartOf(data);
        const std::pair<const char*, DrawFn> charts[] = {{"rank", DrawRankChart},
                                                         {"points", DrawPointsChart}};
        for (const auto& [name, draw] : charts) {
            for (PictureFormat format : {PictureFormat::Png, PictureFormat::Svg}) {
                // The lambda binds this pass's chart to the draw function, because ChartPicture
                // supplies only the canvas and the area.
                const std::string bytes =
                    ChartPicture([&](Canvas& c, const CellRect& a) { draw(c, chart, a); },
                                 QSize(1000, 640), ChartFont(), format);
                const QString path =
                    folder + "/" + name + suffix + (format == PictureFormat::Png ? ".png" : ".svg");
                QVERIFY(SavePicture(path.toStdString(), bytes).Ok());
            }
        }
    }
}

}  // namespace kicktab::test
