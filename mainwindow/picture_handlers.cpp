// Saving a picture: the active grid's view as a PNG or SVG file. A grid is
// saved whole (every row and column, not only what the pane shows) under a
// band naming the season, the division and the pane's title (which holds
// the matchday the view stands after); a chart at the size the pane shows
// it (at least 600 x 400 pixels, and never below its legible size) with its
// legend under it. A name typed without extension gets the filter's, and an
// existing file of that name is replaced only when the user agrees.
#include <QAction>
#include <QFileInfo>

#include "data/status.h"
#include "mainwindow/desktop_services.h"
#include "mainwindow/main_window.h"
#include "texts/status_text.h"
#include "ui/chart_widget.h"
#include "ui/picture_export.h"
#include "ui/qt_text.h"
#include "ui/string_grid.h"
#include "views/cell_renderer.h"
#include "views/chart_data.h"
#include "views/view_def.h"

namespace kicktab {

namespace {

// Named by their formats, which no language translates.
const QString kPngFilter = QStringLiteral("PNG (*.png)");
const QString kSvgFilter = QStringLiteral("SVG (*.svg)");
const QSize kSmallestChartPicture(600, 400);

}  // namespace

void MainWindow::ConnectPictureHandlers() {
    connect(menu_.savePicture, &QAction::triggered, this, &MainWindow::SavePicture);
    menu_.savePicture->setEnabled(true);
}

void MainWindow::SavePicture() {
    const int n = state_.ActiveGrid == 2 ? 2 : 1;
    const GridPane& pane = state_.Pane(n);
    const ViewDef* def = FindView(pane.View);
    if (def == nullptr) {
        state_.MessageLine.Text = Text(TextId::NoViewForPicture);
        ShowState();
        return;
    }
    QString filter = kPngFilter;
    const QString suggested = QString::fromStdString(
        (folder_ / ("kicktab-" + std::to_string(ViewNumber(def->Id)) + ".png")).string());
    QString path = desktop_->SaveFileName(this, QtText(TextId::SavePictureTitle), suggested,
                                          kPngFilter + QStringLiteral(";;") + kSvgFilter, &filter);
    if (path.isEmpty()) return;
    std::optional<PictureFormat> format = PictureFormatOf(path.toStdString());
    if (!format) {
        // No known extension: the filter chosen decides, and names the file.
        format = filter == kSvgFilter ? PictureFormat::Svg : PictureFormat::Png;
        path += *format == PictureFormat::Svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        // The dialog asked about the name typed, not this one.
        if (QFileInfo::exists(path) &&
            !desktop_->ConfirmReplace(this, QtText(TextId::SavePictureTitle), path))
            return;
    }

    std::string bytes;
    Status made;
    if (def->DrawChart != nullptr && def->ChartLayout != nullptr && pane.Chart) {
        const ChartData& chart = *pane.Chart;
        const ChartDrawFn draw = def->DrawChart;
        const ChartFrameFn layout = def->ChartLayout;
        const auto minimum = [&](Canvas& canvas) {
            const ChartSize smallest = LegibleChartSize(canvas, chart, layout);
            return QSize(smallest.Width, smallest.Height);
        };
        // The size the pane shows it with the legend below, larger where the
        // chart would not be legible.
        const QSize shown = c_.Pane(n).chart->size().expandedTo(kSmallestChartPicture);
        const QSize size =
            QSize(shown.width(),
                  shown.height() + LegendBandHeight(chart.Legend, shown.width(), ChartFont()))
                .expandedTo(SmallestChartPicture(minimum, chart.Legend, ChartFont()));
        made = ChartPictureAtSize(
            [&](Canvas& canvas, const CellRect& area) { draw(canvas, chart, area); }, minimum,
            chart.Legend, size, ChartFont(), *format, bytes);
    } else {
        const int cellUnit = state_.CellUnit;
        bytes = GridPicture(
            pane.Grid,
            [&](Canvas& canvas, int col, int row, const CellRect& rect, CellState cell) {
                DrawGridCell(pane, cellUnit, canvas, col, row, rect, cell);
            },
            c_.Grid(n)->gridFont(), *format, palette(), PictureTitle(state_.Data, pane.Title));
        if (bytes.empty()) made = Status::Failure(StatusCode::PictureNotDrawn);
    }
    const Status saved = made.Ok() ? kicktab::SavePicture(path.toStdString(), bytes) : made;
    if (Report(state_.Messages, saved))
        state_.MessageLine.Text = Format<TextId::PictureSaved>(path.toStdString());
    ShowState();
}

}  // namespace kicktab
