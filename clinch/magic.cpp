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
    const auto atLeastK = [&](int32_t gain) {
        return GainPossible(gain, games) && CanReach(LevelWithGain(now, club, gain), k, stop);
    };
    // Not guaranteed: f(0) >= k. Self-reliant: f(3g - 1) = h(3g) < k, since
    // 3g - 1 points cannot be gained.
    int32_t failing = 0, holding = 3 * games - 1;
    while (holding - failing > 1 && !stop.Stopped()) {
        const int32_t p = failing + (holding - failing) / 2;
        if (atLeastK(p) || atLeastK(p + 1)) {
            failing = p;
        } else {
            holding = p;
        }
    }
    return holding;
}

}  // namespace kicktab::clinch
