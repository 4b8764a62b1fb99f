// Saving a picture: the active grid's view as a PNG or SVG file. A grid is
// saved whole (every row and column, not only what the pane shows); a chart
// at the size the pane shows it (at least 600 x 400 pixels).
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
#include "views/view_def.h"

namespace kicktab {

namespace {

// Named by their formats, which no language translates.
const QString kPngFilter = QStringLiteral("PNG (*.png)");
const QString kSvgFilter = QStringLiteral("SVG (*.svg)");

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
    }

    std::string bytes;
    if (def->DrawChart != nullptr && pane.Chart) {
        const QSize shown = c_.Pane(n).chart->size();
        const QSize size(std::max(shown.width(), 600), std::max(shown.height(), 400));
        const ChartDrawFn draw = def->DrawChart;
        const ChartData& chart = *pane.Chart;
        bytes =
            ChartPicture([&](Canvas& canvas, const CellRect& area) { draw(canvas, chart, area); },
                         size, ChartFont(), *format);
    } else {
        const int cellUnit = state_.CellUnit;
        bytes = GridPicture(
            pane.Grid,
            [&](Canvas& canvas, int col, int row, const CellRect& rect, CellState cell) {
                DrawGridCell(pane, cellUnit, canvas, col, row, rect, cell);
            },
            c_.Grid(n)->gridFont(), *format, palette());
    }
    Status saved = bytes.empty() ? Status::Failure(StatusCode::PictureNotDrawn)
                                 : kicktab::SavePicture(path.toStdString(), bytes);
    if (Report(state_.Messages, saved))
        state_.MessageLine.Text = Format<TextId::PictureSaved>(path.toStdString());
    ShowState();
}

}  // namespace kicktab
