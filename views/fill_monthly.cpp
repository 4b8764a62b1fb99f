// View 90: each club's wins, draws, losses and goals per calendar month, one
// column per month in which games with a result were played.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/play_order.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

struct MonthTally {
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int64_t goalsFor = 0;
    int64_t goalsAgainst = 0;

    void Add(const PlayOrderRec& e) {
        if (e.Points == 3) ++wins;
        if (e.Points == 1) ++draws;
        if (e.Points == 0) ++losses;
        goalsFor += e.GoalsFor;
        goalsAgainst += e.GoalsAgainst;
    }
    std::string Text() const {
        char text[96];
        std::snprintf(text, sizeof text, "%d-%d-%d %2lld %2lld", wins, draws, losses,
                      static_cast<long long>(goalsFor), static_cast<long long>(goalsAgainst));
        return text;
    }
};

struct CellText {
    int col;
    int row;
    std::string text;
};

// The work list of month records: one per game with a result, the month text
// "yy/mm" in Date and the club's row in OwnRank.
PlayOrderList CollectMonthRecords(const SeasonData& d) {
    PlayOrderList records;
    const int n = static_cast<int>(d.TeamL.size());
    for (int p = 0; p < n; ++p) {
        const TeamRec& t = *d.TeamL[p];
        for (int32_t m = 1; m <= d.MaxMatchday && HasMatchday(t, m); ++m) {
            if (t.Points[m] == -1) continue;
            PlayOrderRec rec;
            rec.Date = t.GameDate[m].substr(0, 5);
            rec.OwnRank = p + 1;
            rec.Points = t.Points[m];
            rec.GoalsFor = t.GoalsFor[m];
            rec.GoalsAgainst = t.GoalsAgainst[m];
            records.push_back(std::move(rec));
        }
    }
    std::stable_sort(
        records.begin(), records.end(),
        [](const PlayOrderRec& a, const PlayOrderRec& b) { return CompareMonthTeam(a, b) < 0; });
    return records;
}

}  // namespace

void FillMonthlyRecord(const ViewFill& f) {
    WriteRowHeader(f);
    SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const int n = static_cast<int>(d.TeamL.size());

    const PlayOrderList records = CollectMonthRecords(d);
    g.SetRowCount(n + 1);

    std::vector<CellText> cells;
    int c = 4;
    std::string month;
    int row = 0;
    MonthTally tally;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlayOrderRec& e = records[i];
        if (i == 0) {
            month = e.Date;
            cells.push_back({4, 0, month});
            row = e.OwnRank;
        }
        if (e.OwnRank != row || e.Date != month) {
            cells.push_back({c, row, tally.Text()});
            row = e.OwnRank;
            tally = MonthTally();
        }
        if (e.Date != month) {
            ++c;
            month = e.Date;
            cells.push_back({c, 0, month});
        }
        tally.Add(e);
    }
    if (!records.empty()) cells.push_back({c, row, tally.Text()});

    // The row header empties only the first MaxMatchday columns; a season
    // with more months than matchdays would otherwise show texts of an
    // earlier view in the last month columns.
    for (int col = 4; col <= c; ++col)
        for (int r = 1; r <= n; ++r) g.SetCell(col, r, "");
    for (const CellText& cell : cells) g.SetCell(cell.col, cell.row, cell.text);

    g.SetColCount(c + 1);
    FitColumnWidths(f);
    g.SetColWidth(1, 0);
    g.SetColWidth(2, 3 * f.Options.CellUnit);
    g.SetColWidth(3, 3 * f.Options.CellUnit);
    g.SetFixedCols(4);
    f.Message.Text = Text(TextId::LegendMonthlyRecord);
}

}  // namespace kicktab
