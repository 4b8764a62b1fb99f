#include "tools/table_picture.h"

#include <QGuiApplication>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "texts/status_text.h"
#include "texts/texts.h"
#include "ui/fonts.h"
#include "ui/picture_export.h"
#include "ui/qt_text_measure.h"
#include "views/cell_renderer.h"
#include "views/chart_data.h"
#include "views/view_def.h"

namespace kicktab {

namespace {

// Qt's notes on its surroundings (no XDG_RUNTIME_DIR on a server, and the
// like) say nothing about the picture and would only clutter a script's
// standard error; its errors still reach it.
void QtErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "kicktab-table: " << text.toStdString() << "\n";
}

int Failed(const std::string& problem) {
    std::cerr << "kicktab-table: " << problem << "\n";
    return 1;
}

// The pane's view as picture bytes: its chart when the view draws one (a
// size too small for it to be read is refused), else the whole grid with
// the window's cell painting.
Status PictureOf(const MainState& s, const TableOptions& o, PictureFormat format,
                 std::string& bytes) {
    const GridPane& pane = s.Panes[0];
    const ViewDef* def = FindView(pane.View);
    if (def != nullptr && def->DrawChart != nullptr && def->ChartLayout != nullptr && pane.Chart) {
        const ChartData& chart = *pane.Chart;
        const ChartDrawFn draw = def->DrawChart;
        const ChartFrameFn layout = def->ChartLayout;
        return ChartPictureAtSize([&](Canvas& c, const CellRect& area) { draw(c, chart, area); },
                                  [&](Canvas& c) {
                                      const ChartSize smallest = LegibleChartSize(c, chart, layout);
                                      return QSize(smallest.Width, smallest.Height);
                                  },
                                  chart.Legend, QSize(o.Width, o.Height), ChartFont(), format,
                                  bytes);
    }
    const int cellUnit = s.CellUnit;
    bytes = GridPicture(
        pane.Grid,
        [&](Canvas& c, int col, int row, const CellRect& rect, CellState state) {
            DrawGridCell(pane, cellUnit, c, col, row, rect, state);
        },
        ResultGridFont(s.GridFontSize), format, QPalette(), PictureTitle(s.Data, pane.Title));
    return bytes.empty() ? Status::Failure(StatusCode::PictureNotDrawn) : Status();
}

int WritePictures(const MainState& s, const TableOptions& o) {
    std::vector<std::pair<std::string, PictureFormat>> wanted;
    if (o.Png) wanted.emplace_back(*o.Png, PictureFormat::Png);
    if (o.Svg) wanted.emplace_back(*o.Svg, PictureFormat::Svg);
    for (const auto& [path, format] : wanted) {
        std::string bytes;
        const Status made = PictureOf(s, o, format, bytes);
        if (made.Code() == StatusCode::PictureNotDrawn)
            return Failed(Format<TextId::TableNothingToDraw>(path));
        if (!made.Ok()) return Failed(StatusMessage(made).Text);
        const Status saved = SavePicture(path, bytes);
        if (!saved.Ok()) return Failed(StatusMessage(saved).Text);
    }
    return 0;
}

}  // namespace

int DrawTablePictures(MainState& s, const TableOptions& o,
                      const std::function<void(MainState&)>& fill) {
    // Qt gets its own arguments, never the user's, and always the offscreen
    // platform: a picture needs no display, and a desktop's QT_QPA_PLATFORM
    // must not make the tool ask for one.
    char name[] = "kicktab-table";
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {name, platformOption, offscreen, nullptr};
    int argc = 3;
    qInstallMessageHandler(QtErrorsOnly);
    const QGuiApplication app(argc, argv);

    QtTextMeasure measure(ResultGridFont(s.GridFontSize));
    s.Measure = &measure;
    const GridMeasure grid = MeasureGridFont(measure, s.GridFontSize);
    s.CellUnit = grid.CellUnit;
    for (GridPane& pane : s.Panes) pane.Grid.SetDefaultRowHeight(grid.RowHeight);
    fill(s);
    const int status = WritePictures(s, o);
    s.Measure = nullptr;
    return status;
}

}  // namespace kicktab
