/*
 * Applies the ViewDef that FindView returns to a pane. It sets the title and clears the pane's
 * per-view extras, then the grid's widths, fixed columns, headers, row heights and finally the
 * column count.
 */
#include "views/pane_setup.h"

#include "texts/texts.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// Matchday k goes to column 3+k. For example, maxMatchday 38 fills columns 4..41, which fits the
// count of 42 set by MatchdaysPlus4.
void WriteMatchdayHeaders(GridModel& g, int32_t maxMatchday, MatchdayHeaders kind) {
    if (kind == MatchdayHeaders::None) return;
    for (int k = 1; k <= maxMatchday; ++k) {
        const std::string number = TwoDigits(k);
        g.SetCell(3 + k, 0,
                  kind == MatchdayHeaders::TwoDigitsSetsu
                      ? Format<TextId::HeaderMatchdayNumber>(number)
                      : number);
    }
}

}  // namespace

void SetUpPane(GridPane& pane, ViewId view, const ViewOptions& options, int32_t maxMatchday) {
    GridModel& g = pane.Grid;
    // This is set before the lookup, so even a view the table lacks gets the standard row height.
    g.SetDefaultRowHeight(Units(options, kStandardRowUnits));
    const ViewDef* def = FindView(view);
    if (def == nullptr) return;
    const ViewDef& v = *def;
    pane.Title.assign(Text(v.Title));
    pane.Chart.reset();
    pane.Shades.clear();
    pane.RowClubs.clear();
    pane.BaseRowTip.clear();
    // A negative DefaultColWidth or FixedCols means the grid keeps its current value.
    if (v.DefaultColWidth >= 0) g.SetDefaultColWidth(Units(options, v.DefaultColWidth));
    for (const auto& w : v.ColWidths) g.SetColWidth(w.Col, Units(options, w.Units));
    if (v.FixedCols >= 0) g.SetFixedCols(v.FixedCols);
    for (const auto& h : v.Headers) g.SetCell(h.Col, 0, Text(h.Text));
    WriteMatchdayHeaders(g, maxMatchday, v.PerMatchday);
    // Tall rows replace the standard height that was set at the start.
    if (v.TallRows) g.SetDefaultRowHeight(Units(options, options.TallRowFactor));
    if (v.TallHeaderRow) g.SetRowHeight(0, Units(options, options.TallRowFactor));
    // The count comes last, so that the fixed columns and widths above are
    // already in place when the per-matchday columns appear.
    if (v.CountRule == ColCountRule::Fixed) g.SetColCount(v.ColCount);
    if (v.CountRule == ColCountRule::MatchdaysPlus4) g.SetColCount(maxMatchday + 4);
}

}  // namespace kicktab
