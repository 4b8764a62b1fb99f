// The oracle for the clinch tests and the fuzz target: every answer taken
// straight from its definition over all 3^n completions of the n remaining
// games. Slow on purpose and kept obviously right; use it for n <= 12.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "clinch/clinch.h"

namespace kicktab::testing {

inline ClinchTable BruteForceClinch(const SeasonGames& season, std::span<const int32_t> ks) {
    const int32_t n = static_cast<int32_t>(season.Clubs.size());
    std::vector<int32_t> points(n, 0), left(n, 0);
    std::vector<SeasonGame> remaining;
    for (const SeasonGame& g : season.Games) {
        if (g.Home < 0 || g.Away < 0 || g.Home >= n || g.Away >= n || g.Home == g.Away) continue;
        if (g.State == GameState::Remaining) {
            remaining.push_back(g);
            ++left[g.Home], ++left[g.Away];
        } else if (g.HomeGoals > g.AwayGoals) {
            points[g.Home] += 3;
        } else if (g.HomeGoals < g.AwayGoals) {
            points[g.Away] += 3;
        } else {
            ++points[g.Home], ++points[g.Away];
        }
    }

    // Over all completions, per club: the fewest clubs strictly above, the
    // most clubs level or above, the same when it wins all its games, and
    // the most level or above by the points it gains.
    std::vector<int32_t> fewestAbove(n, n), mostLevel(n, -1), mostLevelWinningAll(n, -1);
    std::vector<std::vector<int32_t>> mostLevelByGain(n);
    for (int32_t x = 0; x < n; ++x) mostLevelByGain[x].assign(3 * left[x] + 1, -1);

    std::vector<int32_t> outcome(remaining.size(), 0);  // 0 home win, 1 draw, 2 away win
    while (true) {
        std::vector<int32_t> gain(n, 0);
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            const SeasonGame& g = remaining[i];
            gain[g.Home] += outcome[i] == 0 ? 3 : outcome[i] == 1 ? 1 : 0;
            gain[g.Away] += outcome[i] == 2 ? 3 : outcome[i] == 1 ? 1 : 0;
        }
        for (int32_t x = 0; x < n; ++x) {
            int32_t above = 0, level = 0;
            for (int32_t y = 0; y < n; ++y) {
                if (y == x) continue;
                above += points[y] + gain[y] > points[x] + gain[x];
                level += points[y] + gain[y] >= points[x] + gain[x];
            }
            fewestAbove[x] = std::min(fewestAbove[x], above);
            mostLevel[x] = std::max(mostLevel[x], level);
            if (gain[x] == 3 * left[x])
                mostLevelWinningAll[x] = std::max(mostLevelWinningAll[x], level);
            mostLevelByGain[x][gain[x]] = std::max(mostLevelByGain[x][gain[x]], level);
        }
        std::size_t i = 0;
        while (i < outcome.size() && outcome[i] == 2) outcome[i++] = 0;
        if (i == outcome.size()) break;
        ++outcome[i];
    }

    ClinchTable table;
    for (int32_t x = 0; x < n; ++x) {
        ClubClinch c;
        c.GamesLeft = left[x];
        c.Points = points[x];
        c.MaxPoints = points[x] + 3 * left[x];
        c.BestRank = 1 + fewestAbove[x];
        c.WorstRank = 1 + mostLevel[x];
        for (const int32_t k : ks) {
            ZoneClinch z;
            if (mostLevel[x] < k) {
                z.Status = ClinchStatus::Guaranteed;
            } else if (mostLevelWinningAll[x] < k) {
                z.Status = ClinchStatus::SelfReliant;
                // The smallest gain p that some completion gives for which
                // every completion with a gain of at least p leaves fewer
                // than k clubs level or above.
                for (int32_t p = 0; z.Magic < 0; ++p) {
                    if (mostLevelByGain[x][p] < 0) continue;  // no completion gains p
                    int32_t worst = -1;
                    for (int32_t g = p; g <= 3 * left[x]; ++g)
                        worst = std::max(worst, mostLevelByGain[x][g]);
                    if (worst < k) z.Magic = p;
                }
                z.NeedsEveryWin = z.Magic == 3 * left[x];
            } else if (fewestAbove[x] < k) {
                z.Status = ClinchStatus::NeedsHelp;
            } else {
                z.Status = ClinchStatus::Eliminated;
            }
            c.Zones.push_back(z);
        }
        table.Clubs.push_back(c);
    }
    return table;
}

}  // namespace kicktab::testing
