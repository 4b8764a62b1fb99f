/*
 * Builds small seasons for the fill tests. The constructor gives each listed club a record sized
 * to maxMatchday and writes every game into both sides' records through Write. It raises
 * LastPlayedMatchday only for games with a result from the data, then runs Compute for cumulative
 * totals and ranks. Show points the active pane at a view, sets up its grid, then runs the given
 * fill on it. Row finds a club's row by the text after the first blank in column 0.
 */
#include "tests/views/fill_season.h"

#include <algorithm>
#include <memory>

#include "data/standings.h"
#include "session/view_commands.h"

namespace kicktab::filltest {

namespace {

// Points from own goals: a win scores 3, a draw 1, a loss 0. A 2-1 home win gives the home side 3
// and the away side 0.
int PointsOf(int own, int other) { return own > other ? 3 : own < other ? 0 : 1; }

TeamRec* Club(SeasonData& d, const std::string& name) {
    for (auto& t : d.TeamL)
        if (t->Name == name) return t.get();
    return nullptr;
}

void WriteSide(TeamRec& t, const GameSpec& g, bool home) {
    const int m = g.md;
    t.GameDate[m] = g.date;
    t.Opponent[m] = home ? g.away : g.home;
    t.HomeAway[m] = home ? 'H' : 'A';
    t.GameNo[m] = 1;
    t.KickOff[m] = "19:00";
    const int own = home ? g.hg : g.ag;
    const int other = home ? g.ag : g.hg;
    t.GoalsFor[m] = own;
    t.GoalsAgainst[m] = other;
    // Goals are written even with no result, so an unplayed game keeps -1 for both. Points, source
    // and attendance are written only when there is a result.
    if (g.hg >= 0) {
        t.Points[m] = PointsOf(own, other);
        t.ResultSource[m] = g.source;
        if (home) t.Attendance[m] = g.attendance;
    }
}

}  // namespace

Season::Season(int maxMatchday, const std::vector<std::string>& clubs,
               const std::vector<GameSpec>& games) {
    s.CellUnit = 7;
    s.Measure = &measure;
    s.Data.MaxMatchday = maxMatchday;
    for (const std::string& name : clubs)
        s.Data.TeamL.push_back(std::make_unique<TeamRec>(name, maxMatchday));
    for (const GameSpec& g : games) {
        Write(g);
        // As the import sets it: the last matchday with a result from the data.
        if (g.hg >= 0 && g.source == 0)
            s.Data.LastPlayedMatchday = std::max(s.Data.LastPlayedMatchday, g.md);
    }
    Compute();
}

void Season::Write(const GameSpec& game) {
    // A name outside the list, such as "Ghost", gets no record, but the other side is still
    // written.
    if (TeamRec* h = Club(s.Data, game.home)) WriteSide(*h, game, true);
    if (TeamRec* a = Club(s.Data, game.away)) WriteSide(*a, game, false);
}

void Season::Compute() {
    ComputeCumulative(s.Data);
    ComputeRanks(s.Data);
}

GridModel& Season::Show(int view, FillFn fill) {
    s.Pane(s.ActiveGrid).View = ViewId{view};
    SetUpGrid(s, s.ActiveGrid, ViewId{view});
    ViewOptions options;
    fill(FillOf(s, s.ActiveGrid, ViewId{view}, options));
    return Grid();
}

int Season::Row(std::string_view utf8Name) {
    const GridModel& g = Grid();
    // Row 0 is the header, so the search starts at row 1. A cell like "01 A" matches "A".
    for (int r = 1; r < g.RowCount(); ++r) {
        const std::string& head = g.Cell(0, r);
        const auto blank = head.find(' ');
        if (blank != std::string::npos && head.substr(blank + 1) == utf8Name) return r;
    }
    return -1;
}

}  // namespace kicktab::filltest
