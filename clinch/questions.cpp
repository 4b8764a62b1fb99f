#include "clinch/questions.h"

#include <utility>

namespace kicktab::clinch {
namespace {

int32_t Index(int32_t leagueIndex, int32_t club) {
    return leagueIndex < club ? leagueIndex : leagueIndex - 1;
}

// The other clubs' games; the club's own games go to ownGames (by opponent).
ReachProblem Others(const LeagueNow& now, int32_t club, std::vector<int32_t>& ownGames) {
    ReachProblem p;
    for (const Pairing& g : now.Remaining) {
        if (g.A == club || g.B == club) {
            ownGames.push_back(Index(g.A == club ? g.B : g.A, club));
        } else {
            p.Games.push_back({Index(g.A, club), Index(g.B, club)});
        }
    }
    return p;
}

}  // namespace

ReachProblem StayBelowMax(const LeagueNow& now, int32_t club) {
    std::vector<int32_t> ownGames;
    ReachProblem p = Others(now, club, ownGames);
    p.DrawPoints = 2;
    const int32_t cap = now.Points[club] + 3 * now.GamesLeft[club];
    std::vector<int32_t> againstClub(now.Clubs - 1, 0);
    for (const int32_t o : ownGames) ++againstClub[o];
    // Its games against the club are lost; of its other games it may win
    // cap - points, so it must drop the rest of their 3 points each.
    for (int32_t y = 0; y < now.Clubs; ++y) {
        if (y == club) continue;
        const int32_t others = now.GamesLeft[y] - againstClub[Index(y, club)];
        p.Need.push_back(3 * others - (cap - now.Points[y]));
    }
    return p;
}

ReachProblem LevelWith(const LeagueNow& now, int32_t club, bool clubWinsAll) {
    std::vector<int32_t> ownGames;
    ReachProblem p = Others(now, club, ownGames);
    const int32_t target = now.Points[club] + (clubWinsAll ? 3 * now.GamesLeft[club] : 0);
    for (int32_t y = 0; y < now.Clubs; ++y)
        if (y != club) p.Need.push_back(target - now.Points[y]);
    if (!clubWinsAll)
        for (const int32_t o : ownGames) p.Need[o] -= 3;
    return p;
}

ReachProblem LevelWithGain(const LeagueNow& now, int32_t club, int32_t gain) {
    std::vector<int32_t> ownGames;
    ReachProblem p = Others(now, club, ownGames);
    p.OwnGames = std::move(ownGames);
    p.OwnGain = gain;
    const int32_t target = now.Points[club] + gain;
    for (int32_t y = 0; y < now.Clubs; ++y)
        if (y != club) p.Need.push_back(target - now.Points[y]);
    return p;
}

int32_t BestRank(const LeagueNow& now, int32_t club, int32_t enough, StopCheck& stop) {
    return now.Clubs - MostReaching(StayBelowMax(now, club), enough, stop);
}

int32_t WorstRank(const LeagueNow& now, int32_t club, int32_t enough, StopCheck& stop) {
    return 1 + MostReaching(LevelWith(now, club, false), enough, stop);
}

namespace {

// One completion built greedily, game by game, as a witness: the points of
// every club after it. The club's own games all end `ownWin` (won or lost);
// each other game goes to the side that `prefer` (points after, side A or
// B of the game) names.
template <typename Prefer>
std::vector<int32_t> GreedyCompletion(const LeagueNow& now, int32_t club, bool ownWin,
                                      Prefer prefer) {
    std::vector<int32_t> points = now.Points;
    for (const Pairing& g : now.Remaining) {
        if (g.A == club || g.B == club) {
            points[ownWin ? club : (g.A == club ? g.B : g.A)] += 3;
            continue;
        }
        const int side = prefer(points, g);  // 0: A wins, 1: draw, 2: B wins
        points[g.A] += side == 0 ? 3 : side == 1 ? 1 : 0;
        points[g.B] += side == 2 ? 3 : side == 1 ? 1 : 0;
    }
    return points;
}

}  // namespace

bool Guaranteed(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop) {
    // The club loses all its games: who is level or above already, and who
    // could get there on its own.
    int32_t already = 0, could = 0;
    for (int32_t y = 0; y < now.Clubs; ++y) {
        if (y == club) continue;
        already += now.Points[y] >= now.Points[club];
        could += now.Points[y] + 3 * now.GamesLeft[y] >= now.Points[club];
    }
    if (already >= k) return false;
    if (could < k) return true;
    // A quick witness: each game to the side still short of the club's
    // points, the one nearer to them when both are.
    const int32_t target = now.Points[club];
    const std::vector<int32_t> points =
        GreedyCompletion(now, club, false, [&](const std::vector<int32_t>& p, Pairing g) {
            const int32_t a = target - p[g.A], b = target - p[g.B];
            if (a <= 0 && b <= 0) return 1;
            if (a <= 0 || (b > 0 && b < a)) return 2;
            return 0;
        });
    int32_t reaching = 0;
    for (int32_t y = 0; y < now.Clubs; ++y) reaching += y != club && points[y] >= target;
    if (reaching >= k) return false;
    return !CanReach(LevelWith(now, club, false), k, stop) && !stop.Stopped();
}

bool Eliminated(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop) {
    // The club wins all its games: who stays above its maximum whatever
    // happens, and who could pass it on its own.
    const int32_t most = now.Points[club] + 3 * now.GamesLeft[club];
    std::vector<int32_t> others(now.Clubs, 0);  // games not against the club
    for (const Pairing& g : now.Remaining)
        if (g.A != club && g.B != club) ++others[g.A], ++others[g.B];
    int32_t above = 0, could = 0;
    for (int32_t y = 0; y < now.Clubs; ++y) {
        if (y == club) continue;
        above += now.Points[y] > most;
        could += now.Points[y] + 3 * others[y] > most;
    }
    if (above >= k) return true;
    if (could < k) return false;
    // A quick witness: each game's points to the side with more room below
    // the club's maximum, a draw when neither can take a win but both a
    // point.
    const std::vector<int32_t> points =
        GreedyCompletion(now, club, true, [&](const std::vector<int32_t>& p, Pairing g) {
            const int32_t a = most - p[g.A], b = most - p[g.B];
            if (a < 3 && b < 3 && a >= 1 && b >= 1) return 1;
            return a >= b ? 0 : 2;
        });
    int32_t below = 0;
    for (int32_t y = 0; y < now.Clubs; ++y) below += y != club && points[y] <= most;
    if (below >= now.Clubs - k) return false;
    return !CanReach(StayBelowMax(now, club), now.Clubs - k, stop) && !stop.Stopped();
}

}  // namespace kicktab::clinch
