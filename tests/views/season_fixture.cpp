#include "tests/views/season_fixture.h"

#include <algorithm>

#include "data/standings.h"

namespace kicktab::test {

namespace {

void WriteSide(SeasonData& d, const GameSpec& g, int gameNo, bool home) {
    TeamRec& t = *FindOrAddTeam(d, home ? g.Home : g.Away);
    const int m = g.Matchday;
    const int goalsFor = home ? g.HomeGoals : g.AwayGoals;
    const int goalsAgainst = home ? g.AwayGoals : g.HomeGoals;
    t.GameDate[m] = g.Date;
    t.Opponent[m] = home ? g.Away : g.Home;
    t.KickOff[m] = g.KickOff;
    t.HomeAway[m] = home ? 'H' : 'A';
    t.GoalsFor[m] = g.HomeGoals >= 0 ? goalsFor : -1;
    t.GoalsAgainst[m] = g.HomeGoals >= 0 ? goalsAgainst : -1;
    t.GameNo[m] = gameNo;
    if (g.HomeGoals >= 0) {
        t.Points[m] = goalsFor > goalsAgainst ? 3 : goalsFor < goalsAgainst ? 0 : 1;
        t.ResultSource[m] = 0;
        d.LastPlayedMatchday = std::max(d.LastPlayedMatchday, m);
    }
}

}  // namespace

void BuildSeason(MainState& s, int maxMatchday, std::span<const GameSpec> games) {
    SeasonData& d = s.Data;
    ClearTables(d);
    d.MaxMatchday = maxMatchday;
    d.LastPlayedMatchday = 0;
    int previous = -1;
    int gameNo = 0;
    for (const GameSpec& g : games) {
        if (g.Matchday != previous) {
            gameNo = 1;
            previous = g.Matchday;
        }
        WriteSide(d, g, gameNo, true);
        WriteSide(d, g, gameNo, false);
        ++gameNo;
    }
    ComputeCumulative(d);
    ComputeRanks(d);
    d.ShownMatchday = d.LastPlayedMatchday;
    s.MatchdayBoxText = std::to_string(d.LastPlayedMatchday);
    s.CellUnit = 7;
}

// Alpha, Bravo, Charlie, Delta and 東京; an odd number of clubs, so one has
// a matchday off every time. Matchday 2's Delta-Alpha was put back and played
// after matchday 3; Tokyo-Delta of matchday 3 was called off; matchday 4 is
// not played yet. Bravo and Delta end level on points, difference and goals.
void BuildSmallSeason(MainState& s) {
    static const GameSpec kGames[] = {
        {1, "24/03/01", "19:00", "Alpha", "Bravo", 2, 0},
        {1, "24/03/01", "14:00", "Charlie", "Delta", 1, 1},
        {2, "24/03/08", "15:00", "Bravo", "東京", 1, 1},
        {2, "24/03/20", "16:00", "Delta", "Alpha", 0, 2},
        {3, "24/03/15", "19:00", "Alpha", "Charlie", 1, 1},
        {3, "24/03/15", "13:00", "東京", "Delta", -1, -1},
        {4, "24/03/22", "19:00", "Charlie", "Bravo", -1, -1},
        {4, "24/03/22", "14:00", "Delta", "東京", -1, -1},
    };
    BuildSeason(s, 4, kGames);
}

std::string RowText(const GridModel& g, int row, int count) {
    std::string text;
    for (int c = 0; c < count; ++c) {
        if (c) text += '|';
        text += g.Cell(c, row);
    }
    return text;
}

}  // namespace kicktab::test
