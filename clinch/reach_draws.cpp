/*
 * Finds a completion in which every Open club of a node reaches its need by guessing which
 * undecided games are drawn and then placing the wins by a maximum flow. Find shuffles the games,
 * draws those whose two clubs both still want a draw, and calls Place. Where wins remain unplaced,
 * it toggles one draw picked from the cut's source side and places again. Draw keeps drawn_ and
 * draws_ in step, and Place rebuilds the flow from them on every call.
 */
#include "clinch/reach_draws.h"

#include <algorithm>
#include <utility>

#include "clinch/xorshift.h"

namespace kicktab::clinch {
namespace {

// The flow's nodes: the source, the clubs, the games, the sink.
constexpr int32_t kSource = 0;

}  // namespace

int32_t DrawsThenWins::Wins(int32_t club, int32_t draws) const {
    // Rounds the points still missing up to whole wins, e.g. need 7 with DrawPoints 1: no draws
    // gives (7 + 2) / 3 = 3 wins, one draw gives 6 / 3 = 2.
    const int32_t rest = need_[club] - model_.DrawPoints * draws;
    return rest <= 0 ? 0 : (rest + 2) / 3;
}

// The wins one more draw saves each side, summed; two clubs that each need 7 points with no draws
// yet save 1 each, so 2.
int32_t DrawsThenWins::Spared(int32_t game) const {
    const Pairing& p = model_.Games[games_[game]];
    return Wins(p.A, draws_[p.A]) - Wins(p.A, draws_[p.A] + 1) + Wins(p.B, draws_[p.B]) -
           Wins(p.B, draws_[p.B] + 1);
}

void DrawsThenWins::Draw(int32_t game, bool drawn) {
    const Pairing& p = model_.Games[games_[game]];
    const int32_t step = drawn ? 1 : -1;
    drawn_[game] = drawn ? 1 : 0;
    draws_[p.A] += step;
    draws_[p.B] += step;
}

// Node layout: source 0, club c at 1 + c, game i at 1 + clubs + i, sink last. Source-to-club
// capacity is the wins the club needs, and each undrawn game can pass a single unit to the sink,
// so it gives one win to A or B.
int32_t DrawsThenWins::Place() {
    const int32_t clubs = static_cast<int32_t>(need_.size());
    const int32_t sink = 1 + clubs + static_cast<int32_t>(games_.size());
    flow_.Reset(sink + 1);
    int32_t wins = 0;
    for (int32_t c = 0; c < clubs; ++c) {
        const int32_t w = Wins(c, draws_[c]);
        if (w > 0) flow_.AddEdge(kSource, 1 + c, w);
        wins += w;
    }
    // Stays -1 for drawn games, which get no edges.
    toB_.assign(games_.size(), -1);
    for (std::size_t i = 0; i < games_.size(); ++i) {
        if (drawn_[i]) continue;
        const Pairing& p = model_.Games[games_[i]];
        const int32_t node = 1 + clubs + static_cast<int32_t>(i);
        flow_.AddEdge(1 + p.A, node, 1);
        toB_[i] = flow_.AddEdge(1 + p.B, node, 1);
        flow_.AddEdge(node, sink, 1);
    }
    return wins - flow_.Run(kSource, sink, wins);
}

bool DrawsThenWins::Find(const ReachNode& node, int32_t tries, int32_t mends, uint64_t seed,
                         StopCheck& stop, std::vector<GameResult>& results) {
    // Own-club problems fix an exact gain, which this placing of wins does not model.
    if (model_.HasOwn) return false;
    random_ = XorshiftSeed(seed);
    const int32_t clubs = model_.Clubs;
    games_.clear();
    for (int32_t g = 0; g < static_cast<int32_t>(node.Slots.size()); ++g)
        if (node.Slots[g] == Slot::Undecided) games_.push_back(g);
    need_.assign(clubs, 0);
    for (int32_t c = 0; c < clubs; ++c)
        if (node.Roles[c] == Role::Open) need_[c] = std::max(node.Need[c], 0);
    // The draws a club would like: as many as leave it a whole number of
    // wins to find (0, 1 or 2).
    std::vector<int32_t> wantedAtFirst(clubs, 0), wanted, order(games_.size());
    // Counts the fewest draws that leave a multiple of 3: need 7 gives one draw (6 left), need 5
    // gives two (3 left), with DrawPoints 1.
    for (int32_t c = 0; c < clubs; ++c)
        while (need_[c] > 0 && (need_[c] - model_.DrawPoints * wantedAtFirst[c]) % 3 != 0)
            ++wantedAtFirst[c];
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    std::vector<int32_t> mendable;
    for (int32_t t = 0; t < tries && !stop.Stopped(); ++t) {
        wanted = wantedAtFirst;
        drawn_.assign(games_.size(), 0);
        draws_.assign(clubs, 0);
        // Fisher-Yates shuffle, so each try draws a different set of games.
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[Xorshift(random_) % i]);
        for (const int32_t i : order) {
            const Pairing& p = model_.Games[games_[i]];
            if (wanted[p.A] == 0 || wanted[p.B] == 0) continue;
            Draw(i, true);
            --wanted[p.A], --wanted[p.B];
        }
        // Places once, then up to `mends` times more after a toggle.
        for (int32_t m = 0;; ++m) {
            if (Place() == 0) {
                results = node.Results;
                // A game that no club needs a win from may end any way.
                for (std::size_t i = 0; i < games_.size(); ++i)
                    results[games_[i]] = drawn_[i]                 ? GameResult::Draw
                                         : flow_.Flow(toB_[i]) > 0 ? GameResult::ToB
                                                                   : GameResult::ToA;
                return true;
            }
            if (m == mends) break;
            // The clubs that cannot get their wins: a draw among them that
            // spares two wins gives them a win to spare in all; undoing a
            // draw of theirs gives them a game.
            mendable.clear();
            for (std::size_t i = 0; i < games_.size(); ++i) {
                const Pairing& p = model_.Games[games_[i]];
                const bool a = flow_.SourceSide(1 + p.A), b = flow_.SourceSide(1 + p.B);
                // A drawn game touching a short club is undone to free a win; an undrawn game
                // between two short clubs is drawn only if it spares at least 2 wins.
                if (drawn_[i] ? a || b : a && b && Spared(static_cast<int32_t>(i)) >= 2)
                    mendable.push_back(static_cast<int32_t>(i));
            }
            if (mendable.empty()) break;
            const int32_t i = mendable[Xorshift(random_) % mendable.size()];
            Draw(i, !drawn_[i]);
        }
    }
    return false;
}

}  // namespace kicktab::clinch
