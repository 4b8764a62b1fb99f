// One of the main window's two result grids with what belongs to it: the
// grid model, the view it shows, the row of the base team in view 40, the
// title of its header strip and the strip's colour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "grid/colour.h"
#include "grid/grid_model.h"
#include "views/chart_data.h"
#include "views/view_id.h"

namespace kicktab {

struct GridPane {
    GridModel Grid;
    ViewId View = ViewId::None;
    int32_t BaseRow = 0;     // view 40: the base team's row (painted apart)
    std::string BaseRowTip;  // UTF-8, shown over the base team's row; empty: none
    std::string Title;       // UTF-8, the header strip's label
    Colour HeaderColour = clBtnHighlight;
    // A chart view's drawing data; the pane then shows the chart, not the grid.
    std::optional<ChartData> Chart;
    // The league's name of the club a click on the chart highlighted; empty:
    // none. Kept over refills (another matchday, the base team), so that the
    // chart built again highlights it too.
    std::string ChartHighlight;
    // Background colours a fill gives single cells (a heat map, a status),
    // by row then column; a cell outside or without one keeps the view's own.
    std::vector<std::vector<std::optional<Colour>>> Shades;
    // The numbers come from the analysis of an earlier question while the new
    // one is worked out: they stay readable, in grey, until it arrives.
    bool AnalysisOutdated = false;
    // The club whose row header each row shows, by row (the header row and
    // rows without one: empty). The row header routines write it, so that a
    // double click finds its club by row, never by reading the shown text.
    std::vector<std::string> RowClubs;

    void SetShade(int col, int row, Colour colour) {
        if (row < 0 || col < 0) return;
        if (static_cast<int>(Shades.size()) <= row) Shades.resize(row + 1);
        auto& line = Shades[row];
        if (static_cast<int>(line.size()) <= col) line.resize(col + 1);
        line[col] = colour;
    }
    // The club of a row, or "" for a row that shows none.
    const std::string& ClubOfRow(int row) const {
        static const std::string kNone;
        return row >= 0 && row < static_cast<int>(RowClubs.size()) ? RowClubs[row] : kNone;
    }
    std::optional<Colour> ShadeAt(int col, int row) const {
        if (row < 0 || col < 0 || row >= static_cast<int>(Shades.size())) return std::nullopt;
        const auto& line = Shades[row];
        return col < static_cast<int>(line.size()) ? line[col] : std::nullopt;
    }
};

// The view texts the fills write and the renderer recognises.
inline constexpr std::string_view kLineMarkText = "1";     // column 1 of a marked row
inline constexpr std::string_view kWinStreakText = "3 ";   // view 60: a win next to a win
inline constexpr std::string_view kLossStreakText = "0 ";  // view 60: a loss next to a loss
// View 30's last column is recognised by its header, TextId::HeaderShownMatchday.

}  // namespace kicktab
