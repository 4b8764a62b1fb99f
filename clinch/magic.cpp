#include "clinch/magic.h"

#include "clinch/questions.h"

namespace kicktab::clinch {

// Let h(G) be the most clubs level or above over completions in which the
// club gains exactly G (none when G cannot be gained), and f(p) the most
// over completions with a gain of at least p: f(p) = max of h(G), G >= p.
// Turning one of the club's results one step worse (a win to a draw, a
// draw to a loss) lowers its points and raises an opponent's, so it never
// lowers the count; doing that while the gain stays >= p ends at a gain of
// p, or of p + 1 when no draw is left. Hence f(p) = max(h(p), h(p + 1)),
// and f falls as p grows: a bisection finds the smallest p with f(p) < k.
int32_t MagicNumber(const LeagueNow& now, int32_t club, int32_t k, StopCheck& stop) {
    const int32_t games = now.GamesLeft[club];
    // h(G) >= k, exactly or as far as the relaxation can tell (a necessary
    // condition, so "no" is exact).
    const auto atLeastK = [&](int32_t gain, bool exact) {
        if (!GainPossible(gain, games)) return false;
        const ReachProblem problem = LevelWithGain(now, club, gain);
        return exact ? CanReach(problem, k, stop) : MightReach(problem, k, stop);
    };
    const auto fails = [&](int32_t p, bool exact) {
        return atLeastK(p, exact) || atLeastK(p + 1, exact);
    };
    // f(p) >= k known for `failing`, f(p) < k for `holding`: bisect between.
    const auto bisect = [&](int32_t failing, int32_t holding, bool exact) {
        while (holding - failing > 1 && !stop.Stopped()) {
            const int32_t p = failing + (holding - failing) / 2;
            (fails(p, exact) ? failing : holding) = p;
        }
        return holding;
    };
    // Not guaranteed: f(0) >= k. Self-reliant: f(3g - 1) = h(3g) < k, since
    // 3g - 1 points cannot be gained. Bisecting on the relaxation first
    // gives a p with f(p) < k, as its "no" is exact: an upper bound, and
    // mostly the magic number itself.
    const int32_t bound = bisect(0, 3 * games - 1, false);
    const int32_t p = bound <= 1 || fails(bound - 1, true) ? bound : bisect(0, bound - 1, true);
    // Of 1 .. 3g - 1 only 3g - 1 cannot be gained, and "at least 3g - 1"
    // means winning every game: 3g.
    return GainPossible(p, games) ? p : 3 * games;
}

}  // namespace kicktab::clinch
