/*
 * Decides when a club's place among the clubs level with it on points can no longer change, and
 * then narrows the clinch table to the official order. A club's place is final when it has no game
 * left and no club with games left is at or below its points with enough games to reach them.
 * SettleFinalTies reads the current league and its official order. For each final club it counts
 * the clubs that stay above it and the level clubs sharing its rank, then writes a rank range and
 * the zones that range decides.
 */
#include "clinch/settled_ties.h"

#include "clinch/league_now.h"
#include "data/season_results.h"

namespace kicktab {

namespace clinch {

bool LevelPlaceFinal(std::span<const int32_t> points, std::span<const int32_t> gamesLeft,
                     int32_t club) {
    if (gamesLeft[club] != 0) return false;
    const int32_t own = points[club];
    // A club already above cannot fall back, so only clubs at or below it count; for example, own
    // 40 and y at 38 with one game left can reach 41, so the place is not final.
    for (std::size_t y = 0; y < points.size(); ++y)
        if (gamesLeft[y] != 0 && points[y] <= own && points[y] + 3 * gamesLeft[y] >= own)
            return false;
    return true;
}

}  // namespace clinch

void SettleFinalTies(const SeasonGames& games, std::span<const int32_t> zoneMaxRanks,
                     ClinchTable& table) {
    const clinch::LeagueNow now = clinch::ReadLeague(games);
    // A cancelled table, or one whose club count differs from the league's, is left unchanged.
    if (table.Cancelled || static_cast<int32_t>(table.Clubs.size()) != now.Clubs) return;
    const OfficialOrder order = RankCurrentTable(games);
    for (int32_t club = 0; club < now.Clubs; ++club) {
        if (!clinch::LevelPlaceFinal(now.Points, now.GamesLeft, club)) continue;
        // Every other club ends above it (more points now), below it, or
        // level with nothing left to play: then the official order places it.
        int32_t before = 0, lots = 0;
        for (int32_t y = 0; y < now.Clubs; ++y) {
            if (y == club) continue;
            if (now.Points[y] > now.Points[club]) {
                ++before;
            } else if (now.Points[y] == now.Points[club]) {
                // A level club counts as ahead only when it ranks better in the official order; an
                // equal rank is left to lots and widens the range.
                before += order.Rank[y] < order.Rank[club];
                lots += order.Rank[y] == order.Rank[club];
            }
        }
        ClubClinch& c = table.Clubs[club];
        c.BestRank = 1 + before;
        // Three clubs above, one level club ahead and one sharing its rank give best 5 and worst
        // 6.
        c.WorstRank = c.BestRank + lots;
        for (std::size_t z = 0; z < zoneMaxRanks.size() && z < c.Zones.size(); ++z) {
            const int32_t k = zoneMaxRanks[z];
            // A zone whose edge falls inside the lots range keeps its earlier status.
            if (c.WorstRank <= k)
                c.Zones[z] = {ClinchStatus::Guaranteed};
            else if (c.BestRank > k)
                c.Zones[z] = {ClinchStatus::Eliminated};
        }
    }
}

}  // namespace kicktab
