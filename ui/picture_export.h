// Pictures of a whole grid or of a chart, as PNG or SVG bytes, and saving
// them. A grid's picture holds every row and column of its model (hidden
// columns of width 0 stay hidden), drawn as the string grid draws them:
// each region's grid lines, then every cell's default drawing and the
// owner's draw-cell callback on one canvas, with no selection and no
// current cell, under a band with its title when one is given. A chart's
// picture is whatever its draw function paints on a canvas of the size
// asked for, on a white ground, over a band with its legend when one is
// given.
//
// Texts are drawn in the font given; the SVG keeps them as text, so a
// picture's names can be searched and copied (Qt writes a text in pieces
// where its script changes: "川崎F" as "川崎" and "F").
#pragma once

#include <QFont>
#include <QPalette>
#include <QSize>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/status.h"
#include "grid/canvas.h"
#include "grid/grid_model.h"
#include "ui/string_grid.h"

namespace kicktab {

enum class PictureFormat { Png, Svg };

// Paints a chart filling area (the whole picture).
using DrawChartFn = std::function<void(Canvas& canvas, const CellRect& area)>;

// The size of a grid's whole picture: every shown column and row with the
// 1-pixel line after it.
QSize GridPictureSize(const GridModel& model);

// The whole grid as PNG or SVG bytes; empty when the grid has no room or
// the picture could not be encoded. System colours resolve through palette
// (by default the application's). A title (UTF-8; the season, the division
// and the view's title) stands in a band above the grid, in font made bold;
// the picture is widened where the title is wider than the grid.
std::string GridPicture(const GridModel& model, const StringGrid::DrawCellFn& drawCell,
                        const QFont& font, PictureFormat format,
                        const QPalette& palette = QPalette(), std::string_view title = {});

// The height of the title band above a grid's picture in font; 0 without title.
int TitleBandHeight(std::string_view title, const QFont& font);

// A chart picture of the given size in pixels as PNG or SVG bytes; empty
// when the size is empty or the picture could not be encoded. A legend
// (UTF-8) is written in a band at the bottom, wrapped to the width
// (LegendBandHeight), and the chart fills the rest.
std::string ChartPicture(const DrawChartFn& draw, QSize size, const QFont& font,
                         PictureFormat format, std::string_view legend = {});

// The height of the legend band of a picture `width` pixels wide; 0 without legend.
int LegendBandHeight(std::string_view legend, int width, const QFont& font);

// The smallest chart area (legend left out) in which a chart stays
// legible, measured on a canvas in the picture's font (for the views'
// charts: LegibleChartSize).
using ChartMinimumFn = std::function<QSize(Canvas& canvas)>;

// The smallest whole picture, the legend band included, of a chart whose
// smallest legible area minimum gives.
QSize SmallestChartPicture(const ChartMinimumFn& minimum, std::string_view legend,
                           const QFont& font);

// ChartPicture of `size` in all, or, when the area left for the chart
// beside the legend is smaller than minimum, no bytes and the failure
// PictureTooSmall naming SmallestChartPicture.
Status ChartPictureAtSize(const DrawChartFn& draw, const ChartMinimumFn& minimum,
                          std::string_view legend, QSize size, const QFont& font,
                          PictureFormat format, std::string& bytes);

// The font the charts are drawn in: the grids' gothic face, with the IPA
// fonts behind it, so that Japanese names never show as boxes.
QFont ChartFont(int pixelHeight = 13);

// The format a file name asks for by its extension (".png", ".svg", in any
// case); nothing for any other.
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& path);

// Writes the picture as the whole new content of path (temporary file, then
// rename); a failure says why, for the caller's message.
Status SavePicture(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kicktab
