// Full repaint of a result grid: 20 columns x 45 rows drawn by the renderer
// on an offscreen widget, rendered into an image.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "session/main_state.h"
#include "ui/fonts.h"
#include "ui/string_grid.h"
#include "views/cell_renderer.h"

namespace {

using namespace kicktab;

struct Scene {
    MainState state;
    StringGrid grid;

    explicit Scene(int view) {
        state.Panes[0].View = ViewId{view};
        state.CellUnit = 7;
        GridModel& m = state.Panes[0].Grid;
        m.SetColCount(20);
        m.SetRowCount(45);
        m.SetFixedCols(4);
        m.SetDefaultColWidth(42);
        m.SetColWidth(0, 91);
        m.SetColWidth(1, 0);
        m.SetDefaultRowHeight(15);
        for (int r = 0; r < 45; ++r)
            for (int c = 0; c < 20; ++c)
                m.SetCell(c, r,
                          c == 0 ? std::to_string(r) + " 鹿島アントラーズ"
                                 : (r % 3 == 0 ? "3 " : std::to_string(r * c % 97)));
        grid.setGridFont(DesignedFont(QStringLiteral("ＭＳ 明朝"), 12));
        grid.setModel(&m);
        grid.setDrawCell([this](Canvas& c, int col, int row, const CellRect& rect, CellState st) {
            DrawGridCell(state.Panes[0], state.CellUnit, c, col, row, rect, st);
        });
        // Big enough to show every cell: 91 + 18 * 43 + 1 wide, 45 * 16 high.
        grid.resize(91 + 18 * 43 + 40, 45 * 16 + 40);
    }
};

void BM_FullRepaint(benchmark::State& st) {
    Scene scene(static_cast<int>(st.range(0)));
    QImage image(scene.grid.size(), QImage::Format_RGB32);
    for (auto _ : st) {
        // The cells and scroll bars, without the window background under them.
        scene.grid.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    st.SetLabel("20 x 45 cells, view " + std::to_string(st.range(0)));
}
BENCHMARK(BM_FullRepaint)->Arg(10)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);

// The cells alone, painted straight into the image (no widget machinery).
void BM_PaintCells(benchmark::State& st) {
    Scene scene(static_cast<int>(st.range(0)));
    QImage image(scene.grid.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : st) {
        QPainter painter(&image);
        scene.grid.paintCells(painter, image.rect());
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintCells)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
