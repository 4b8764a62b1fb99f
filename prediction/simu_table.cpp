/*
 * Builds the prediction grid's contents from the season's unplayed games. SetUpSimuGrid sizes the
 * grid for all eleven classic columns, and FillSimuGrid writes one row per game from the sorted
 * SimuL. ShowSimuTable runs these steps in order and then cuts the column count to the seven
 * shown. ShowSimuWords rewrites the word-bearing cells after a language change. It rebuilds each
 * matchday cell from the hidden plain-number column 9, so that column must be filled first.
 */
#include "prediction/simu_table.h"

#include "data/numbers.h"

namespace kicktab {

namespace {

std::string DecimalText(int32_t n) { return std::to_string(n); }

std::string MatchdayText(const SimuWords& words, int32_t m) {
    // An empty Matchday function gives the bare number, so 12 shows as "12".
    return words.Matchday ? words.Matchday(m) : DecimalText(m);
}

}  // namespace

void SetUpSimuGrid(SimuState& s, int unit) {
    GridModel& g = s.Grid;
    g.SetColCount(kSimuDataCols);
    g.SetFixedCols(kSimuFixedCols);
    g.SetFixedRows(1);
    g.SetDefaultColWidth(5 * unit);
    // Integer division: a unit of 7 gives rows 17 pixels high.
    g.SetDefaultRowHeight(5 * unit / 2);
    g.SetColWidth(0, 5 * unit);
    g.SetColWidth(1, 17 * unit / 2);
    g.SetColWidth(2, 7 * unit);
    g.SetColWidth(3, 7 * unit);
    g.SetColWidth(4, 8 * unit);
    g.SetColWidth(5, 7 * unit);
    g.SetColWidth(6, 7 * unit);
    ShowSimuHeaders(s);
    int32_t width = 0;
    // Each of the seven shown columns counts its width plus one pixel for its grid line, and the
    // last column is added once more. With unit 8 the widths 40, 68, 56, 56, 64, 56 and 56 sum to
    // 396, plus 7 gives 403, plus 56 gives 459.
    for (int c = 0; c < kSimuShownCols; ++c) width += g.ColWidth(c) + 1;
    s.SimuWidth = width + g.ColWidth(kSimuShownCols - 1);
}

void ShowSimuHeaders(SimuState& s) {
    for (int c = 0; c < kSimuDataCols; ++c) s.Grid.SetCell(c, 0, s.Words.Headers[c]);
}

void ShowSimuWords(SimuState& s) {
    GridModel& g = s.Grid;
    ShowSimuHeaders(s);
    for (int c = kSimuColHomeWinOdds; c < kSimuOddsCols; ++c)
        g.SetCell(c, 0, s.Words.OddsHeaders[c - kSimuColHomeWinOdds]);
    for (int r = 1; r < g.RowCount(); ++r)
        g.SetCell(kSimuColMatchday, r,
                  MatchdayText(s.Words, ReadNumber(g.Cell(kSimuColMatchdayNo, r))));
}

// A new row starts whenever Matchday or GameNo changes, so both records of a game must be
// adjacent. This relies on SortSimuList having run. Row k is the k-th game, with row 0 kept for
// the headers.
void FillSimuGrid(SimuState& s) {
    GridModel& g = s.Grid;
    int k = 0;
    bool first = true;
    int32_t prevMatchday = 0;
    int32_t prevGameNo = 0;
    for (const SimuRec& r : s.SimuL) {
        if (first || r.Matchday != prevMatchday || r.GameNo != prevGameNo) {
            first = false;
            prevMatchday = r.Matchday;
            prevGameNo = r.GameNo;
            ++k;
            // The grid keeps texts of earlier, longer tables; a game that
            // lists only one side must not inherit the other side's name.
            for (int c = 0; c < kSimuDataCols; ++c) g.SetCell(c, k, "");
        }
        // A record that is neither 'H' nor 'A' only opens and clears its row.
        if (r.HomeAway == 'H') {
            g.SetCell(kSimuColMatchday, k, MatchdayText(s.Words, r.Matchday));
            g.SetCell(kSimuColDate, k, r.Date);
            g.SetCell(kSimuColHome, k, r.Name);
            g.SetCell(kSimuColWinner, k, kSimuUnpredicted);
            g.SetCell(kSimuColHomeGoals, k, kSimuUnpredicted);
            g.SetCell(kSimuColAwayGoals, k, kSimuUnpredicted);
            g.SetCell(kSimuColHomeRank, k, DecimalText(r.Rank));
            g.SetCell(kSimuColMatchdayNo, k, DecimalText(r.Matchday));
            g.SetCell(kSimuColSeq, k, DecimalText(r.GameNo));
        } else if (r.HomeAway == 'A') {
            g.SetCell(kSimuColAway, k, r.Name);
            g.SetCell(kSimuColAwayRank, k, DecimalText(r.Rank));
        }
    }
    // An empty SimuL gives k = 0, so only the header row remains.
    g.SetRowCount(k + 1);
    s.Row = 1;
    s.Col = kSimuColHomeGoals;
}

void ShowSimuTable(SimuState& s, const SeasonData& data, const std::string& baseTeam, int unit) {
    s.BaseTeam = baseTeam;
    s.SaveNamePanelVisible = false;
    s.PushEnabled = true;
    SetUpSimuGrid(s, unit);
    s.SimuL = BuildSimuList(data);
    SortSimuList(s.SimuL);
    FillSimuGrid(s);
    // The count drops to the seven shown columns only after FillSimuGrid has written the hidden
    // carriers 7 to 10.
    s.Grid.SetColCount(kSimuShownCols);
    s.Filled = true;
    s.Division = data.Category;
    s.Season = data.Season;
}

void CloseSimuWindow(SimuState& s) {
    s.SimuL.clear();
    // Clearing keeps the capacity, so shrink_to_fit is also asked to let the storage go.
    s.SimuL.shrink_to_fit();
}

bool IsPredictedRow(const GridModel& g, int row) {
    // Any text other than "-" counts as predicted, an empty winner cell included.
    return g.Cell(kSimuColWinner, row) != kSimuUnpredicted;
}

}  // namespace kicktab
