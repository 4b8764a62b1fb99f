/*
 * Holds a table of grid set-ups keyed by view number and applies one of them to the target grid.
 * ApplyViewSetUp sets the title, widths, fixed columns and headers, then flags in the main state,
 * and sets the column count last.
 */
#include "views/setup_table.h"

#include <array>
#include <cstdio>

#include "views/view_support.h"

namespace kicktab {

namespace {

using W = ColumnWidth;
using H = HeaderText;

// Each pair is a column and its width in CellUnit steps.
constexpr W kW10[] = {{0, 13}, {1, 0}};
constexpr W kW12[] = {{0, 10}, {1, 0}};
constexpr W kW60[] = {{0, 10}, {1, 0}, {3, 3}};
constexpr W kW16[] = {{0, 10}, {1, 0}, {6, 4}};
constexpr W kW20[] = {{0, 4}};
constexpr W kW30[] = {{0, 10}, {1, 6}};
constexpr W kW40[] = {{0, 10}, {1, 0}, {2, 3}, {3, 4.5}};
constexpr W kW41[] = {{0, 10}};
constexpr W kW70[] = {{0, 10}, {1, 0}, {8, 5}, {13, 5}};
constexpr W kW100[] = {{0, 10}, {1, 0}, {2, 3}, {3, 3}, {4, 9}};

constexpr H kH10[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "得点"},
                      {5, "失点"},    {6, "差"}, {7, "勝"},   {8, "分"},   {9, "敗"}};
constexpr H kHTeam[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}};
constexpr H kH16[] = {{0, "順.Team"}, {2, "Gm\n数"}, {3, "勝\n点"}, {6, "差"}};
constexpr H kH20[] = {{0, "節"}};
constexpr H kH30[] = {{0, "順.Team"}, {1, "前節"}};
constexpr H kH40[] = {{2, "勝点"}, {3, "通季"}};
constexpr H kH41[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "〇〇"},
                      {5, "◆◆"},      {6, "△△"}, {7, "上昇"}, {8, "下降"}};
constexpr H kH50[] = {{0, "順.Team"}, {1, "色"},       {2, "Gm数"},     {3, "勝点"},    {4, "Home"},
                      {5, "Away"},    {6, "勝-分-敗"}, {7, "Home勝敗"}, {8, "Away勝敗"}};
constexpr H kH51[] = {{0, "順.Team"}, {1, "色"},   {2, "Gm\n数"}, {3, "勝\n点"},
                      {4, "得\n失"},  {5, "Home"}, {6, "得\n失"}, {7, "Away"}};
constexpr H kH61[] = {{0, "順.Team"}, {1, "色"},    {2, "Gm数"},   {3, "勝点"},
                      {4, "2連勝"},   {5, "3連勝"}, {6, "4連勝"},  {7, "5以上"},
                      {8, "2連敗"},   {9, "3連敗"}, {10, "4連敗"}, {11, "5以上"}};
constexpr H kH70[] = {{0, "順.Team"}, {1, "色"},   {2, "Gm数"}, {3, "勝点"},   {4, "0得"},
                      {5, "1得"},     {6, "2得"},  {7, "3得"},  {8, "4以上"},  {9, "0失"},
                      {10, "1失"},    {11, "2失"}, {12, "3失"}, {13, "4以上"}, {14, "得点"},
                      {15, "失点"},   {16, "差"}};
constexpr H kH100[] = {{0, "順.Team"}, {1, "色"}, {2, "Gm数"}, {3, "勝点"}, {4, "平均人数"}};

// Used for DefaultColWidth and FixedCols, where a value below 0 leaves the grid's setting as it
// is.
constexpr int kLeave = -1;
// Empty lists for a view that sets no widths or headers.
constexpr std::span<const W> kNoWidths;
constexpr std::span<const H> kNoHeaders;
using R = ColCountRule;
using M = MatchdayHeaders;

// View, title, default width, widths, fixed columns, count rule, count,
// headers, per-matchday headers, view number shown, tall rows, tall header
// row, matchday box, "Homeのみ".
const std::array<ViewSetUp, 19> kSetUps = {{
    {10, "最新順位", 6, kW10, 2, R::Fixed, 10, kH10, M::None, true, false, false, false, false},
    {11, "順位推移", 4, kW10, 4, R::MatchdaysPlus4, 0, kHTeam, M::TwoDigitsSetsu, true, false,
     false, false, false},
    {12, "勝点累計", 3, kW12, 4, R::MatchdaysPlus4, 0, kHTeam, M::TwoDigits, true, false, false,
     false, false},
    {13, "得点累計", 3, kW12, 4, R::MatchdaysPlus4, 0, kHTeam, M::TwoDigits, true, false, false,
     false, false},
    {14, "失点累計", 3, kW12, 4, R::MatchdaysPlus4, 0, kHTeam, M::TwoDigits, true, false, false,
     false, false},
    {15, "得失点差累計", 4, kW12, 4, R::MatchdaysPlus4, 0, kHTeam, M::TwoDigits, true, false, false,
     false, false},
    {16, "得失点マーク", 3, kW16, 2, R::Fixed, 7, kH16, M::None, false, true, false, false, false},
    {20, "勝敗一覧", 15, kW20, 1, R::Leave, 0, kH20, M::None, false, false, false, false, true},
    {30, "対戦結果", 6, kW30, 2, R::Leave, 0, kH30, M::None, false, false, true, true, false},
    {40, "基準チーム　勝敗", 6.5, kW40, 4, R::Leave, 0, kH40, M::None, false, false, false, false,
     false},
    {41, "全チーム対戦表", kLeave, kW41, 4, R::Leave, 0, kH41, M::None, false, false, false, false,
     false},
    {50, "Home.Awayマーク", 7, kW12, 2, R::Leave, 0, kH50, M::None, false, false, false, false,
     false},
    {51, "Home.Away得失点", 3, kW12, 2, R::Leave, 0, kH51, M::None, false, true, false, false,
     false},
    {60, "連勝連敗色表示", 2.5, kW60, 4, R::MatchdaysPlus4, 0, kHTeam, M::TwoDigits, true, false,
     false, false, false},
    {61, "連勝連敗回数", 5, kW41, kLeave, R::Fixed, 12, kH61, M::None, false, false, false, false,
     false},
    {70, "得失点別試合数", 4, kW70, kLeave, R::Fixed, 17, kH70, M::None, false, false, false, false,
     false},
    {90, "月別成績", kLeave, kNoWidths, 2, R::Leave, 0, kNoHeaders, M::None, false, false, false,
     false, false},
    {100, "入場観客数", 8, kW100, 5, R::Fixed, 6, kH100, M::None, false, false, false, false,
     false},
    {101, "入場観客数", 13, kW100, 5, R::Fixed, 6, kH100, M::None, false, false, false, false,
     false},
}};

void WriteMatchdayHeaders(MainState& s, MatchdayHeaders kind) {
    if (kind == MatchdayHeaders::None) return;
    // TwoDigitsSetsu adds 節 after the number, so matchday 5 reads "05節"; TwoDigits gives just
    // "05".
    const char* format = kind == MatchdayHeaders::TwoDigitsSetsu ? "%02d節" : "%02d";
    GridModel& g = s.Target();
    char text[32];
    for (int k = 1; k <= s.Data.MaxMatchday; ++k) {
        std::snprintf(text, sizeof text, format, k);
        // Matchday k's header goes to column 3 + k of row 0.
        g.SetCell(3 + k, 0, text);
    }
}

}  // namespace

// A linear search: the first entry with the number wins, and nullptr means none.
const ViewSetUp* FindViewSetUp(int view) {
    for (const auto& setUp : kSetUps)
        if (setUp.View == view) return &setUp;
    return nullptr;
}

void ApplyViewSetUp(MainState& s, const ViewSetUp& v) {
    GridModel& g = s.Target();
    WriteTitle(s, v.Title);
    // Units turns a width in CellUnit steps into the grid's measure.
    if (v.DefaultColWidth >= 0) g.SetDefaultColWidth(Units(s, v.DefaultColWidth));
    for (const auto& w : v.ColWidths) g.SetColWidth(w.Col, Units(s, w.Units));
    if (v.FixedCols >= 0) g.SetFixedCols(v.FixedCols);
    for (const auto& h : v.Headers) g.SetCell(h.Col, 0, h.Text);
    WriteMatchdayHeaders(s, v.PerMatchday);
    if (v.TallRows) g.SetDefaultRowHeight(Units(s, s.TallRowFactor));
    if (v.TallHeaderRow) g.SetRowHeight(0, Units(s, s.TallRowFactor));
    if (v.ShowsMatchdayBox) s.Panel3Visible = true;
    if (v.ShowsHomeOnly) s.Sw20HomeVisible = true;
    // Replaces the message line's text with the view number.
    if (v.ShowsViewNumber) s.LabelMess.Text = "  SW:" + std::to_string(v.View);
    // The count comes last, so that the fixed columns and widths above are
    // already in place when the per-matchday columns appear.
    if (v.CountRule == ColCountRule::Fixed) g.SetColCount(v.ColCount);
    if (v.CountRule == ColCountRule::MatchdaysPlus4) g.SetColCount(s.Data.MaxMatchday + 4);
}

}  // namespace kicktab
