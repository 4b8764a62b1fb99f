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

// A completion built greedily, game by game, as a witness. The club's own
// games all end `ownWin` (won or lost); each other game goes as `prefer`
// (points after so far, the game) says: 0 its A wins, 1 a draw, 2 its B
// wins. `points` receives every club's points after it.
template <typename Prefer>
Completion GreedyCompletion(const LeagueNow& now, int32_t club, bool ownWin, Prefer prefer,
                            std::vector<int32_t>& points) {
    Completion completion;
    points = now.Points;
    for (const Pairing& g : now.Remaining) {
        uint8_t toA = 1;
        if (g.A == club || g.B == club) {
            toA = (g.A == club) == ownWin ? 3 : 0;
        } else {
            const int side = prefer(points, g);
            toA = side == 0 ? 3 : side == 1 ? 1 : 0;
        }
        completion.push_back(toA);
        points[g.A] += toA;
        points[g.B] += PointsToB(toA);
    }
    return completion;
}

// The completion a search found for the question about the club (the
// problem's games are the other clubs' games, in the same order), with the
// club's own games all won or all lost. Counting points dropped, 3 to a
// side is its loss.
Completion FromProblem(const LeagueNow& now, int32_t club, bool ownWin, bool pointsDropped,
                       const std::vector<GameResult>& results) {
    Completion completion;
    std::size_t next = 0;
    for (const Pairing& g : now.Remaining) {
        if (g.A == club || g.B == club) {
            completion.push_back((g.A == club) == ownWin ? 3 : 0);
            continue;
        }
        const GameResult r = results[next++];
        const bool aWins = r == (pointsDropped ? GameResult::ToB : GameResult::ToA);
        const bool bWins = r == (pointsDropped ? GameResult::ToA : GameResult::ToB);
        completion.push_back(aWins ? 3 : bWins ? 0 : 1);
    }
    return completion;
}

// The other way: a completion as the problem's results (the club's own
// games left out).
std::vector<GameResult> ToProblem(const LeagueNow& now, int32_t club, bool pointsDropped,
                                  const Completion& completion) {
    std::vector<GameResult> results;
    for (std::size_t i = 0; i < now.Remaining.size(); ++i) {
        const Pairing& g = now.Remaining[i];
        if (g.A == club || g.B == club) continue;
        const uint8_t toA = completion[i];
        const GameResult aWins = pointsDropped ? GameResult::ToB : GameResult::ToA;
        const GameResult bWins = pointsDropped ? GameResult::ToA : GameResult::ToB;
        results.push_back(toA == kSearchChooses ? GameResult::Any
                          : toA == 3            ? aWins
                          : toA == 0            ? bWins
                                                : GameResult::Draw);
    }
    return results;
}

}  // namespace

bool Guaranteed(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop, Completion* against,
                const Completion* near, ShortSets* shortSets) {
    // The club loses all its games: who could get level with it or above.
    int32_t could = 0;
    for (int32_t y = 0; y < now.Clubs; ++y)
        could += y != club && now.Points[y] + 3 * now.GamesLeft[y] >= now.Points[club];
    if (could < k) return true;
    // A quick witness: each game to the side still short of the club's
    // points, the one nearer to them when both are. (With k clubs there
    // already, any completion is one; this one too.)
    const int32_t target = now.Points[club];
    std::vector<int32_t> points;
    Completion greedy = GreedyCompletion(
        now, club, false,
        [&](const std::vector<int32_t>& p, Pairing g) {
            const int32_t a = target - p[g.A], b = target - p[g.B];
            if (a <= 0 && b <= 0) return 1;
            if (a <= 0 || (b > 0 && b < a)) return 2;
            return 0;
        },
        points);
    int32_t reaching = 0;
    for (int32_t y = 0; y < now.Clubs; ++y) reaching += y != club && points[y] >= target;
    if (reaching >= k) {
        if (against != nullptr) *against = std::move(greedy);
        return false;
    }
    std::vector<GameResult> found, start;
    if (near != nullptr) start = ToProblem(now, club, false, *near);
    if (CanReach(LevelWith(now, club, false), k, stop, against != nullptr ? &found : nullptr,
                 near != nullptr ? &start : nullptr, shortSets)) {
        if (against != nullptr) *against = FromProblem(now, club, false, false, found);
        return false;
    }
    return !stop.Stopped();
}

bool Eliminated(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop, Completion* against,
                const Completion* near, ShortSets* shortSets) {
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
    // A quick witness: each game's points to the side with more room below
    // the club's maximum, a draw when neither can take a win but both a
    // point. (With fewer than k clubs able to pass it, any completion is
    // one; this one too.)
    std::vector<int32_t> points;
    Completion greedy = GreedyCompletion(
        now, club, true,
        [&](const std::vector<int32_t>& p, Pairing g) {
            const int32_t a = most - p[g.A], b = most - p[g.B];
            if (a < 3 && b < 3 && a >= 1 && b >= 1) return 1;
            return a >= b ? 0 : 2;
        },
        points);
    int32_t below = 0;
    for (int32_t y = 0; y < now.Clubs; ++y) below += y != club && points[y] <= most;
    if (could < k || below >= now.Clubs - k) {
        if (against != nullptr) *against = std::move(greedy);
        return false;
    }
    std::vector<GameResult> found, start;
    if (near != nullptr) start = ToProblem(now, club, true, *near);
    if (CanReach(StayBelowMax(now, club), now.Clubs - k, stop,
                 against != nullptr ? &found : nullptr, near != nullptr ? &start : nullptr,
                 shortSets)) {
        if (against != nullptr) *against = FromProblem(now, club, true, true, found);
        return false;
    }
    return !stop.Stopped();
}

}  // namespace kicktab::clinch
