/*
 * Builds the table as it stands in a single pass over the season. Each valid game either adds to
 * the remaining list and both clubs' games-left counts, or awards points from its score.
 */
#include "clinch/league_now.h"

namespace kicktab::clinch {

LeagueNow ReadLeague(const SeasonGames& season) {
    LeagueNow now;
    now.Clubs = static_cast<int32_t>(season.Clubs.size());
    now.Points.assign(now.Clubs, 0);
    now.GamesLeft.assign(now.Clubs, 0);
    for (const SeasonGame& g : season.Games) {
        const int32_t h = g.Home, a = g.Away;
        // An invalid game is skipped entirely: it neither scores nor counts as remaining.
        if (h < 0 || a < 0 || h >= now.Clubs || a >= now.Clubs || h == a) continue;
        if (g.State == GameState::Remaining) {
            now.Remaining.push_back({h, a});
            ++now.GamesLeft[h];
            ++now.GamesLeft[a];
        } else if (g.HomeGoals > g.AwayGoals) {
            now.Points[h] += 3;
        } else if (g.HomeGoals < g.AwayGoals) {
            now.Points[a] += 3;
        } else {
            ++now.Points[h];
            ++now.Points[a];
        }
    }
    return now;
}

}  // namespace kicktab::clinch
