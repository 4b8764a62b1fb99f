/*
 * Builds small seasons for tests. Clubs are added in the given order, each game is written into
 * the home and away clubs' slots for its matchday, and cumulative figures and ranks are then
 * computed over them.
 */
#include "tests/prediction/season_builder.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "data/standings.h"

namespace kicktab::test {

namespace {

// Fixture fields are always set, but a negative goal count leaves the result fields untouched,
// which marks an open game. Otherwise points follow 3/1/0: Alpha 2-0 Bravo gives Alpha 3 and Bravo
// 0, and Charlie 1-1 Delta gives both 1.
void WriteSide(TeamRec& t, const GameSpec& g, const std::string& opponent, char ha, int gf,
               int ga) {
    const int m = g.Matchday;
    t.GameDate[m] = g.Date;
    t.GameNo[m] = g.GameNo;
    t.Opponent[m] = opponent;
    t.HomeAway[m] = ha;
    if (gf < 0) return;
    t.GoalsFor[m] = gf;
    t.GoalsAgainst[m] = ga;
    t.Points[m] = gf > ga ? 3 : (gf == ga ? 1 : 0);
    t.ResultSource[m] = 0;
}

}  // namespace

SeasonData MakeSeason(int maxMatchday, const std::vector<std::string>& clubs,
                      const std::vector<GameSpec>& games, const std::string& season,
                      const std::string& category) {
    SeasonData data;
    data.MaxMatchday = maxMatchday;
    data.Season = season;
    data.Category = category;
    for (const std::string& c : clubs) FindOrAddTeam(data, c);
    for (const GameSpec& g : games) {
        const std::string& home = g.Home;
        const std::string& away = g.Away;
        const int32_t homeAt = FindTeam(data, home);
        const int32_t awayAt = FindTeam(data, away);
        EXPECT_GE(homeAt, 0) << g.Home;
        EXPECT_GE(awayAt, 0) << g.Away;
        // A game naming an unknown club fails the test and is skipped, so the remaining games
        // still build.
        if (homeAt < 0 || awayAt < 0) continue;
        TeamRec* h = data.TeamL[homeAt].get();
        TeamRec* a = data.TeamL[awayAt].get();
        WriteSide(*h, g, away, 'H', g.HomeGoals, g.AwayGoals);
        WriteSide(*a, g, home, 'A', g.AwayGoals, g.HomeGoals);
    }
    ComputeCumulative(data);
    ComputeRanks(data);
    return data;
}

const TeamRec& Club(const SeasonData& data, const std::string& nameUtf8) {
    for (const auto& t : data.TeamL)
        if (t->Name == nameUtf8) return *t;
    // Returns the first team after recording the failure, so the caller's later checks can still
    // run.
    ADD_FAILURE() << "no club " << nameUtf8;
    return *data.TeamL.front();
}

std::vector<GameSpec> FourClubGames() {
    return {
        {1, 1, "Alpha", "Bravo", 2, 0, "26/03/01"},
        {1, 2, "Charlie", "Delta", 1, 1, "26/03/01"},
        {2, 1, "Bravo", "Charlie", -1, -1, "26/03/08"},
        {2, 2, "Delta", "Alpha", -1, -1, "26/03/09"},
        {3, 1, "Alpha", "Charlie", -1, -1, "26/03/15"},
        {3, 2, "Bravo", "Delta", -1, -1, "26/03/15"},
    };
}

SeasonData FourClubSeason() {
    return MakeSeason(3, {"Alpha", "Bravo", "Charlie", "Delta"}, FourClubGames());
}

}  // namespace kicktab::test
