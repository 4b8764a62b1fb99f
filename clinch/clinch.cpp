#include "clinch/clinch.h"

#include "clinch/league_now.h"
#include "clinch/magic.h"
#include "clinch/questions.h"
#include "clinch/reach.h"

namespace kicktab {

using namespace clinch;

namespace {

// One club's answers. Possible in "rank <= k" is BestRank <= k and
// guaranteed is WorstRank <= k, straight from the definitions; only
// self-reliance and the magic number need questions of their own.
ClubClinch ClubAnswers(const LeagueNow& now, int32_t club, std::span<const int32_t> ks,
                       StopCheck& stop) {
    const int32_t n = now.Clubs;
    ClubClinch c;
    c.GamesLeft = now.GamesLeft[club];
    c.Points = now.Points[club];
    c.MaxPoints = c.Points + 3 * c.GamesLeft;
    c.BestRank = BestRank(now, club, n, stop);
    c.WorstRank = WorstRank(now, club, n, stop);

    // Winning all its games, can k clubs still draw level or pass it? Asked
    // only for zones that are possible but not guaranteed; the answer falls
    // as k grows, so answers known for one k settle others.
    const ReachProblem winningAll = LevelWith(now, club, true);
    int32_t reachable = 0, unreachable = n + 1;  // k known to be, and not to be, reachable
    const auto levelWithK = [&](int32_t k) {
        if (k <= reachable) return true;
        if (k >= unreachable) return false;
        const bool can = CanReach(winningAll, k, stop);
        (can ? reachable : unreachable) = k;
        return can;
    };

    for (const int32_t k : ks) {
        ZoneClinch z;
        if (c.WorstRank <= k) {
            z.Status = ClinchStatus::Guaranteed;
        } else if (c.BestRank > k) {
            z.Status = ClinchStatus::Eliminated;
        } else if (!levelWithK(k)) {
            z.Status = ClinchStatus::SelfReliant;
            z.Magic = MagicNumber(now, club, k, stop);
            z.NeedsEveryWin = z.Magic == 3 * c.GamesLeft;
        } else {
            z.Status = ClinchStatus::NeedsHelp;
        }
        c.Zones.push_back(z);
    }
    return c;
}

}  // namespace

ClinchTable ComputeClinch(const SeasonGames& games, std::span<const int32_t> zoneMaxRanks,
                          const std::atomic<bool>* cancel) {
    const LeagueNow now = ReadLeague(games);
    StopCheck stop(cancel);
    ClinchTable table;
    for (int32_t club = 0; club < now.Clubs && !stop.Stopped(); ++club)
        table.Clubs.push_back(ClubAnswers(now, club, zoneMaxRanks, stop));
    table.Cancelled = stop.Stopped();
    return table;
}

}  // namespace kicktab
