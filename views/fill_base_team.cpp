// View 40: the base team's games in play order. Each result stands in the row
// of the opponent it was played against, the base team's own row carries its
// running points (home games on line 1, away games on line 2), and column 3
// gathers the marks of all meetings with each opponent.
#include <cstdio>
#include <string>
#include <string_view>

#include "data/play_order.h"
#include "data/settings.h"
#include "views/fills.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

std::string ResultText(const PlayOrderRec& e) {
    const std::string_view mark = ResultMarkOrEmpty(e.Points);
    if (mark.empty()) return std::string(Text(TextId::NotPlayedYet));
    return std::string(mark) + " " + std::to_string(e.GoalsFor) + "-" +
           std::to_string(e.GoalsAgainst);
}

// "07節H\n04/12": matchday, side, and "mm/dd" out of the "yy/mm/dd" date.
std::string GameHeader(const PlayOrderRec& e) {
    const std::string monthDay = e.Date.size() > 3 ? e.Date.substr(3, 5) : std::string();
    return Format<TextId::BaseTeamGameHeader>(TwoDigits(static_cast<int>(e.Matchday)),
                                              std::string(1, e.HomeAway), monthDay);
}

}  // namespace

void FillBaseTeamResults(const ViewFill& f) {
    WriteRowHeader(f);
    SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const int n = static_cast<int>(d.TeamL.size());

    for (int p = 0; p < n; ++p) {
        const TeamRec& t = *d.TeamL[p];
        g.SetCell(2, p + 1, HasMatchday(t, 0) ? std::to_string(t.CumPoints[0]) : std::string());
        g.SetCell(3, p + 1, "");
    }

    // A base team kept from another division or season names no club here; it
    // is treated as no base team, and nothing is added to TeamL for it.
    const int32_t found = IsNoBaseTeam(f.Options.BaseTeam) ? -1 : FindTeam(d, f.Options.BaseTeam);
    if (found < 0) {
        f.Message.Text = Text(TextId::NoBaseTeamChosen);
        f.Message.FontColour = clRed;
        f.Message.FontSize = 18;
        return;
    }
    const int b = found + 1;

    g.SetColCount(d.MaxMatchday + 4);
    const PlayOrderList games = BuildPlayOrder(d, *d.TeamL[found]);

    int32_t total = 0;
    const int entries = static_cast<int>(games.size());
    for (int i = 0; i < entries; ++i) {
        const PlayOrderRec& e = games[i];
        const int c = i + 4;
        const int o = e.OpponentRank;
        const std::string result = ResultText(e);
        const bool hasResult = e.Points != -1;
        const std::string mark = hasResult ? std::string(ResultMark(e.Points)) : "--";
        // The opponent's row is known only while TeamL stands in the order of
        // its ranks; without it the result goes to the base row alone.
        if (o >= 1 && o <= n && o != b) {
            g.SetCell(c, o, result);
            g.SetCell(3, o, g.Cell(3, o) + mark);
        }
        if (hasResult) total += e.Points;
        const std::string running = mark + " " + std::to_string(total);
        g.SetCell(c, b, e.HomeAway == 'H' ? running : "\n" + running);
        g.SetCell(c, 0, GameHeader(e));
    }

    const int tall = static_cast<int>(f.Options.CellUnit * f.Options.TallRowFactor);
    g.SetRowHeight(b, tall);
    g.SetRowHeight(0, tall);
    g.SetColCount(entries + 4);
    g.SetCell(3, b, Text(TextId::HeaderHomeAway));
    f.Message.Text = Format<TextId::LegendBaseTeamResults>(f.PaneNumber);
    f.Pane.BaseRow = b;
}

}  // namespace kicktab
