// View 41: every club against every other, the marks of their meetings in
// matchday order, and per club the pairings that went the same way twice or
// turned better or worse at the second meeting. Also FitColumnWidths.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/row_header.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// Count columns 4 to 8, by the exact text of a pairing's two meetings.
struct PairingCounts {
    int sameWin = 0;   // 〇〇
    int sameLoss = 0;  // ◆◆
    int sameDraw = 0;  // △△
    int better = 0;    // △〇, ◆〇, ◆△
    int worse = 0;     // 〇△, 〇◆, △◆
};

void CountPairing(const std::string& text, PairingCounts& n) {
    // Only a pairing of exactly two meetings with results counts; one still to
    // play leaves "- " in the text and matches none of these.
    if (text == "〇〇")
        ++n.sameWin;
    else if (text == "◆◆")
        ++n.sameLoss;
    else if (text == "△△")
        ++n.sameDraw;
    else if (text == "△〇" || text == "◆〇" || text == "◆△")
        ++n.better;
    else if (text == "〇△" || text == "〇◆" || text == "△◆")
        ++n.worse;
}

}  // namespace

void FitColumnWidths(const ViewFill& f) {
    GridModel& g = f.Grid();
    for (int c = 1; c < g.ColCount(); ++c) {
        int w = 0;
        for (int r = 0; r < g.RowCount(); ++r) {
            const std::string& text = g.Cell(c, r);
            if (f.Options.Measure && !text.empty())
                w = std::max(w, f.Options.Measure->TextWidth(text, f.Options.GridFontSize));
        }
        if (w < 8) w = 8;
        g.SetColWidth(c, w + f.Options.CellUnit);
    }
}

void FillHeadToHead(const ViewFill& f) {
    WriteRowHeader(f);
    SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const int n = static_cast<int>(d.TeamL.size());

    for (int j = 0; j < n; ++j) g.SetCell(9 + j, 0, ShownClubName(d.TeamL[j]->Name));
    g.SetColCount(n + 9);
    g.SetRowCount(n + 1);

    for (int p = 0; p < n; ++p) {
        const TeamRec& t = *d.TeamL[p];
        const int r = p + 1;
        std::vector<std::string> texts(n);
        for (int32_t m = 1; m <= d.MaxMatchday && HasMatchday(t, m); ++m) {
            const std::string_view mark = ResultMarkOrEmpty(t.Points[m]);
            // A view only looks names up: an opponent missing from TeamL (or
            // the empty name of a matchday off) adds no club and no mark.
            const int32_t j = FindTeam(d, t.Opponent[m]);
            if (j >= 0 && j < n) texts[j] += mark.empty() ? "- " : mark;
        }
        PairingCounts counts;
        for (int j = 0; j < n; ++j) {
            g.SetCell(9 + j, r, texts[j]);
            CountPairing(texts[j], counts);
        }
        g.SetCell(4, r, std::to_string(counts.sameWin));
        g.SetCell(5, r, std::to_string(counts.sameLoss));
        g.SetCell(6, r, std::to_string(counts.sameDraw));
        g.SetCell(7, r, std::to_string(counts.better));
        g.SetCell(8, r, std::to_string(counts.worse));
    }

    f.Message.Text = Text(TextId::LegendHeadToHead);
    FitColumnWidths(f);
    g.SetColWidth(1, 0);
}

}  // namespace kicktab
