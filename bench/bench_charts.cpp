// The charts: building their data from a season, drawing the rank chart and
// the points chart for 20 clubs over 38 matchdays into an image (as a
// picture does, with a fresh text cache), and a chart picture as PNG and
// SVG bytes and as a saved PNG file. Targets: drawing at most 20 ms, a saved
// PNG at most 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "data/import.h"
#include "data/zones.h"
#include "tools/season_gen.h"
#include "ui/picture_export.h"
#include "ui/qt_canvas.h"
#include "ui/text_cache.h"
#include "views/chart_data.h"
#include "views/points_chart.h"
#include "views/rank_chart.h"

namespace {

using namespace kicktab;

constexpr QSize kSize(1200, 800);

// A whole season of 20 clubs, every one of its 38 matchdays played.
SeasonData& Season() {
    static SeasonData data = [] {
        gen::SeasonGenOptions o;
        o.Clubs = 20;
        o.Played = gen::MatchdayCount(20);
        o.Seed = 11;
        const std::string text = gen::GenerateSeasonText(o);
        SeasonData d;
        SetResultText(d, text);
        ImportResultText(d, "J1", nullptr);
        return d;
    }();
    return data;
}

ChartData Chart() {
    SeasonData& d = Season();
    return BuildChartData(d, 0, d.TeamL[3]->Name, DefaultZones("J1", 20));
}

using DrawFn = void (*)(Canvas&, const ChartData&, const CellRect&);
DrawFn Drawing(int64_t which) { return which == 0 ? DrawRankChart : DrawPointsChart; }
const char* Name(int64_t which) { return which == 0 ? "rank chart" : "points chart"; }

void BM_BuildChartData(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(Chart());
    st.SetLabel("20 clubs x 38 matchdays");
}
BENCHMARK(BM_BuildChartData)->Unit(benchmark::kMicrosecond);

void BM_DrawChart(benchmark::State& st) {
    const ChartData chart = Chart();
    if (chart.LastMatchday != 38) st.SkipWithError("the season is not complete");
    const DrawFn draw = Drawing(st.range(0));
    QImage image(kSize, QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter painter(&image);
        TextCache cache;
        QtCanvas canvas(painter, cache, ChartFont(), QPalette());
        draw(canvas, chart, {0, 0, kSize.width(), kSize.height()});
        canvas.Flush();
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    st.SetLabel(std::string(Name(st.range(0))) + ", 1200 x 800");
}
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChartPicture(benchmark::State& st) {
    const ChartData chart = Chart();
    const DrawFn draw = Drawing(st.range(0));
    const auto format = st.range(1) == 0 ? PictureFormat::Png : PictureFormat::Svg;
    std::size_t bytes = 0;
    for (auto _ : st) {
        const std::string picture = ChartPicture(
            [&](Canvas& c, const CellRect& a) { draw(c, chart, a); }, kSize, ChartFont(), format);
        bytes = picture.size();
        benchmark::DoNotOptimize(picture.data());
    }
    st.SetLabel(std::string(Name(st.range(0))) + (st.range(1) == 0 ? " PNG " : " SVG ") +
                std::to_string(bytes / 1024) + " KiB");
}
BENCHMARK(BM_ChartPicture)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// Drawn, encoded and written whole (temporary file, then rename).
void BM_SaveChartPng(benchmark::State& st) {
    const ChartData chart = Chart();
    const DrawFn draw = Drawing(st.range(0));
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("kicktab-bench-chart-" + std::to_string(::getpid()) + ".png");
    for (auto _ : st) {
        const Status saved =
            SavePicture(path, ChartPicture([&](Canvas& c, const CellRect& a) { draw(c, chart, a); },
                                           kSize, ChartFont(), PictureFormat::Png));
        if (!saved.Ok()) st.SkipWithError("the picture could not be saved");
    }
    std::filesystem::remove(path);
    st.SetLabel(std::string(Name(st.range(0))) + ", 1200 x 800");
}
BENCHMARK(BM_SaveChartPng)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
