// How every view prepares its grid before it is filled: title, default and
// individual column widths (in CellUnit steps), fixed columns, column count,
// header texts of row 0 and the few extra steps some views need.
#pragma once

#include <span>
#include <string_view>

#include "views/main_state.h"

namespace kicktab {

struct HeaderText {
    int Col;
    std::string_view Text;  // UTF-8
};

struct ColumnWidth {
    int Col;
    double Units;  // times CellUnit, truncated
};

enum class ColCountRule { Leave, Fixed, MatchdaysPlus4 };
// Headers of the per-matchday columns 3 + k, k = 1..MaxMatchday.
enum class MatchdayHeaders { None, TwoDigitsSetsu, TwoDigits };

struct ViewSetUp {
    int View;
    std::string_view Title;
    double DefaultColWidth;  // units; below 0: left as it is
    std::span<const ColumnWidth> ColWidths;
    int FixedCols;  // below 0: left as it is (the fill sets it)
    ColCountRule CountRule;
    int ColCount;  // for ColCountRule::Fixed
    std::span<const HeaderText> Headers;
    MatchdayHeaders PerMatchday;
    bool ShowsViewNumber;   // "  SW:<view>" in the message line
    bool TallRows;          // DefaultRowHeight := TallRowFactor x CellUnit
    bool TallHeaderRow;     // RowHeights[0] := TallRowFactor x CellUnit
    bool ShowsMatchdayBox;  // Panel3
    bool ShowsHomeOnly;     // the pop-up item "Homeのみ"
};

// The set-up of a view, or nullptr for a number that has none.
const ViewSetUp* FindViewSetUp(int view);

// Runs the steps of one view's set-up on the target grid.
void ApplyViewSetUp(MainState& s, const ViewSetUp& setUp);

}  // namespace kicktab
