// View 16 (goals for and against as bars of marks) and view 20 (the season
// as a list, matchdays down and clubs across).
#include <algorithm>
#include <cstdio>
#include <string>

#include "views/fills.h"
#include "views/row_header.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

std::string Repeat(char mark, int32_t count) {
    return std::string(static_cast<std::size_t>(std::max<int32_t>(0, count)), mark);
}

}  // namespace

void FillResultMarks(const ViewFill& f) {
    WriteRowHeader(f);
    GridModel& g = f.Grid();
    const auto& teams = f.Data.TeamL;

    // Every bar is measured from the league's smallest figure; above 10 the
    // base steps one lower so that even that club shows one mark.
    int32_t base = 999;
    int32_t top = 0;
    for (const auto& t : teams) {
        if (!HasMatchday(*t, 0)) continue;
        for (int32_t v : {t->CumGoalsFor[0], t->CumGoalsAgainst[0]}) {
            top = std::max(top, v);
            base = std::min(base, v);
        }
    }
    if (base > 10) base -= 1;

    for (std::size_t p = 0; p < teams.size(); ++p) {
        const TeamRec& t = *teams[p];
        if (!HasMatchday(t, 0)) continue;
        const int r = static_cast<int>(p) + 1;
        const int32_t f = t.CumGoalsFor[0];
        const int32_t a = t.CumGoalsAgainst[0];
        g.SetCell(4, r, std::to_string(f) + "\n" + std::to_string(a));
        g.SetCell(5, r, Repeat('o', f - base) + "\n" + Repeat('*', a - base));
        g.SetCell(6, r, std::to_string(f - a));
    }

    g.SetCell(5, 0, Format<TextId::HeaderGoalScale>(base, top));
    g.SetCell(4, 0, Text(TextId::HeaderForAgainstTall));
    g.SetRowCount(static_cast<int>(teams.size()) + 1);
    f.Message.Text = Text(TextId::LegendGoalMarks);
    g.SetColWidth(5, std::max(top - base + 7, 47) * f.Options.CellUnit);
}

namespace {

// One club's cell of the win/loss list for matchday m.
std::string GameText(const TeamRec& t, int32_t m, bool homeOnly) {
    const char side = t.HomeAway[m];
    if (homeOnly) {
        if (side == 'A') return std::string();
        return ShownClubName(t.Opponent[m]);
    }
    if (side == '0') return std::string();
    const std::string opponent = ShownClubName(t.Opponent[m]);
    std::string text(1, side);
    if (t.Points[m] == -1) return text + "   VS   " + opponent;
    char score[32];
    std::snprintf(score, sizeof score, " %d-%d ", t.GoalsFor[m], t.GoalsAgainst[m]);
    text += ' ';
    text += ResultMark(t.Points[m]);
    return text + score + opponent;
}

}  // namespace

void FillWinLossList(const ViewFill& f) {
    WriteRowHeader(f);
    GridModel& g = f.Grid();
    const auto& teams = f.Data.TeamL;
    const int32_t maxMatchday = f.Data.MaxMatchday;
    const bool homeOnly = f.Options.HomeOnly;
    // Rows are matchdays here and clubs columns: no row names a club.
    f.Pane.RowClubs.clear();
    for (int32_t m = 1; m <= maxMatchday; ++m)
        g.SetCell(0, m, Format<TextId::HeaderMatchdayNumber>(TwoDigits(m)));
    g.SetRowCount(maxMatchday + 1);

    for (std::size_t p = 0; p < teams.size(); ++p) {
        const TeamRec& t = *teams[p];
        const int c = static_cast<int>(p) + 1;
        if (!HasMatchday(t, 0)) continue;
        g.SetCell(c, 0,
                  TwoDigits(t.Rank[0]) + " " + ShownClubName(t.Name) + " [" +
                      std::to_string(t.CumPoints[0]) + "]");
        for (int32_t m = 1; m <= maxMatchday && HasMatchday(t, m); ++m)
            g.SetCell(c, m, GameText(t, m, homeOnly));
    }
    g.SetColCount(static_cast<int>(teams.size()) + 1);
    f.Message.Text = Text(TextId::LegendWinLossList);
}

}  // namespace kicktab
