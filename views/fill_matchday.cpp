// View 30: the games of one matchday, each game a column that joins the rows
// of its two clubs; rows in the standings before that matchday.
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/numbers.h"
#include "data/standings.h"
#include "data/text_field.h"
#include "views/fills.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// The matchday box may hold anything the user typed (or 0 before any game
// has a result). The view needs matchdays s - 1 and s, so the number is
// brought into 1..MaxMatchday and the box shows the number actually used.
int32_t ShownMatchdayInRange(const ViewFill& f) {
    const int32_t m = MatchdayInRange(f.Data.MaxMatchday, f.MatchdayBox);
    f.Data.ShownMatchday = m;
    f.MatchdayBox = std::to_string(m);
    return m;
}

// "mm/dd" from "yy/mm/dd", a line feed, then the kick-off's "hh:mm".
std::string GameHeader(const TeamRec& t, int32_t m) {
    const std::string& date = t.GameDate[m];
    std::string text = date.size() > 3 ? FitField(std::string_view(date).substr(3), 5) : "";
    return text + "\n" + FitField(t.KickOff[m], 5);
}

std::string PreviousMatchday(const TeamRec& t, int32_t s) {
    if (s < 2) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%2d ", t.CumPoints[s - 1]);
    return text + std::string(ResultMarkOrEmpty(t.Points[s - 1]));
}

std::string GameText(const TeamRec& t, int32_t s) {
    std::string text(1, t.HomeAway[s]);
    if (t.Points[s] == -1) return text;
    text += ' ';
    text += ResultMark(t.Points[s]);
    return text + std::to_string(t.GoalsFor[s]);
}

// Every cell between the two clubs of a game gets a blank, so that the
// renderer draws the game as one band from one club's row to the other's.
void JoinGameColumn(GridModel& g, int c, int rowCount) {
    bool inside = false;
    for (int r = 1; r < rowCount; ++r) {
        const bool empty = g.Cell(c, r).empty();
        if (!inside) {
            inside = !empty;
        } else if (empty) {
            g.SetCell(c, r, " ");
        } else {
            return;
        }
    }
}

}  // namespace

void FillMatchdayResults(const ViewFill& f) {
    SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const int32_t shown = ShownMatchdayInRange(f);
    const int n = static_cast<int>(d.TeamL.size());
    const int h = n / 2;

    // Columns up to the shown matchday's column are emptied too: with few matchdays and
    // many clubs it lies beyond MaxMatchday + 4, and older texts would stay.
    const int lastCol = std::max(d.MaxMatchday + 4, h + 2);
    for (int c = 0; c <= lastCol; ++c)
        for (int r = 0; r <= n; ++r) g.SetCell(c, r, "");

    if (shown >= 1) {
        const int32_t before = shown == 1 ? 1 : shown - 1;
        for (auto& t : d.TeamL) {
            if (!HasMatchday(*t, shown)) continue;
            t->GameNo[0] = t->GameNo[before];
            t->Rank[0] = t->Rank[before];
        }
        SortTeams(d, CompareRoundOrder);

        char text[64];
        for (auto& tp : d.TeamL) {
            TeamRec& t = *tp;
            if (!HasMatchday(t, shown)) continue;
            const int r = t.Rank[0];
            std::snprintf(text, sizeof text, "%02d ", r);
            g.SetCell(0, r, text + ShownClubName(t.Name));
            g.SetCell(1, r, PreviousMatchday(t, shown));
            std::snprintf(text, sizeof text, "%02d(%d)", t.Rank[shown], t.CumPoints[shown]);
            g.SetCell(h + 2, r, text);
            t.GameNo[0] = t.GameNo[shown];
            const int gameCol = t.GameNo[shown] + 1;
            if (t.GameNo[shown] > 0) g.SetCell(gameCol, r, GameText(t, shown));
            if (t.HomeAway[shown] == 'H') g.SetCell(gameCol, 0, GameHeader(t, shown));
        }
    }

    g.SetCell(1, 0, Text(TextId::HeaderPreviousMatchday));
    g.SetCell(h + 2, 0, Text(TextId::HeaderShownMatchday));
    g.SetColCount(h + 3);
    g.SetRowCount(n + 1);
    for (int c = 2; c <= g.ColCount() - 2; ++c) JoinGameColumn(g, c, g.RowCount());

    f.Message.Text = Text(TextId::LegendMatchdayResults);
    f.Pane.Title = Format<TextId::MatchdayTitle>(shown);
    g.SetColWidth(h + 2, 7 * f.Options.CellUnit);
}

}  // namespace kicktab
