/*
 * Builds the flat game list from the per-club slots, and can roll played results back to an
 * earlier matchday. Clubs get indexes in CompareClubNames order, and each game is read once, from
 * its home side, so Games comes out by matchday, then home index.
 */
#include "data/season_games.h"

#include <algorithm>
#include <unordered_map>

namespace kicktab {

SeasonGames CollectSeasonGames(const SeasonData& data) {
    SeasonGames out;
    std::vector<const TeamRec*> clubs;
    clubs.reserve(data.TeamL.size());
    for (const auto& t : data.TeamL) clubs.push_back(t.get());
    std::sort(clubs.begin(), clubs.end(), [](const TeamRec* a, const TeamRec* b) {
        return CompareClubNames(a->Name, b->Name) < 0;
    });

    // The views point into the names of TeamL's records, which outlive this map.
    std::unordered_map<std::string_view, int32_t> indexOf;
    for (const TeamRec* t : clubs) {
        indexOf.emplace(t->Name, static_cast<int32_t>(out.Clubs.size()));
        out.Clubs.push_back(t->Name);
    }

    for (int32_t m = 1; m <= data.MaxMatchday; ++m) {
        for (int32_t home = 0; home < static_cast<int32_t>(clubs.size()); ++home) {
            const TeamRec& t = *clubs[home];
            if (static_cast<int32_t>(t.HomeAway.size()) <= m || t.HomeAway[m] != 'H') continue;
            const auto away = indexOf.find(t.Opponent[m]);
            // Skips opponents without a record and a club listed against itself.
            if (away == indexOf.end() || away->second == home) continue;
            SeasonGame g;
            g.Home = home;
            g.Away = away->second;
            g.Matchday = m;
            if (t.Points[m] >= 0) {
                // ResultSource 1 marks a pushed prediction; a result from any other source counts
                // as played.
                g.State = t.ResultSource[m] == 1 ? GameState::Predicted : GameState::Played;
                g.HomeGoals = t.GoalsFor[m];
                g.AwayGoals = t.GoalsAgainst[m];
            }
            out.Games.push_back(g);
        }
    }
    return out;
}

void ForgetResultsAfter(SeasonGames& games, int32_t matchday) {
    for (SeasonGame& g : games.Games) {
        if (g.Matchday <= matchday || g.State != GameState::Played) continue;
        g.State = GameState::Remaining;
        g.HomeGoals = -1;
        g.AwayGoals = -1;
    }
}

}  // namespace kicktab
