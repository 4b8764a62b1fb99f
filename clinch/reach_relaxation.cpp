// The relaxation every node of the search is tested against: a maximum
// flow of units from the undecided games to the clubs that still care.
#include <algorithm>

#include "clinch/reach_state.h"

namespace kicktab::clinch {

// The relaxation counts in units: a game has 6, a decided one gives all 6 to
// the side that gets its 3 points, a drawn one 3 to each side. A club's
// demand is the fewest units that can bring its need with the games it has
// left. Counting points won (a draw 1), that is 2n + n % 3: points from a
// draw cost more units. Counting points dropped (a draw 2), draws cost fewer
// units per point, but a club with few games left needs losses. Both are
// tighter than letting a game's points be split any way.
int32_t ReachSettler::Demand(int32_t need, int32_t games) const {
    if (need <= 0) return 0;
    if (model_.DrawPoints == 1) return 2 * need + need % 3;
    int32_t best = 6 * games + 1;  // beyond reach: more than all its games give
    for (int32_t draws = 0; draws <= games; ++draws) {
        const int32_t losses = std::max(0, (need - model_.DrawPoints * draws + 2) / 3);
        if (losses + draws <= games) best = std::min(best, 6 * losses + 3 * draws);
    }
    return best;
}

bool ReachSettler::Relaxed(const ReachNode& node, Shortfall* shortfall) {
    const int32_t all = static_cast<int32_t>(node.Need.size());
    int32_t demand = 0;
    for (int32_t c = 0; c < all; ++c)
        if (node.Roles[c] == Role::Open || node.Roles[c] == Role::Own)
            demand += Demand(node.Need[c], node.Left[c]);
    pairEdges_.assign(model_.Pairs.size(), -1);
    if (demand == 0) return true;

    constexpr int32_t kUnits = 6;  // per game
    pairGames_.assign(model_.Pairs.size(), 0);
    int32_t ownOnly = 0, supply = 0;
    for (std::size_t g = 0; g < model_.Games.size(); ++g) {
        if (node.Slots[g] == Slot::Undecided) {
            ++pairGames_[model_.PairOf[g]];
            supply += kUnits;
        } else if (node.Slots[g] == Slot::OwnOnly) {
            ++ownOnly;
            supply += kUnits;
        }
    }
    if (supply < demand) {
        if (shortfall != nullptr) Short(node, demand - supply, nullptr, *shortfall);
        return false;
    }

    const int32_t source = all, sink = all + 1;
    flow_.Reset(all + 2 + static_cast<int32_t>(model_.Pairs.size()));
    for (int32_t c = 0; c < all; ++c)
        if ((node.Roles[c] == Role::Open || node.Roles[c] == Role::Own) && node.Need[c] > 0)
            flow_.AddEdge(c, sink, Demand(node.Need[c], node.Left[c]));
    if (ownOnly > 0) flow_.AddEdge(source, model_.Clubs, kUnits * ownOnly);
    for (std::size_t p = 0; p < model_.Pairs.size(); ++p) {
        const int32_t games = pairGames_[p];
        if (games == 0) continue;
        const int32_t pair = all + 2 + static_cast<int32_t>(p);
        flow_.AddEdge(source, pair, kUnits * games);
        pairEdges_[p] = flow_.AddEdge(pair, model_.Pairs[p].A, kUnits * games);
        flow_.AddEdge(pair, model_.Pairs[p].B, kUnits * games);
    }
    const int32_t flow = flow_.Run(source, sink, demand);
    if (flow == demand) return true;
    pairEdges_.assign(model_.Pairs.size(), -1);
    // The clubs cut off from the source: the games around them cannot give
    // them what they need (see MaxFlow::SourceSide).
    if (shortfall != nullptr) Short(node, demand - flow, &flow_, *shortfall);
    return false;
}

// The Open clubs cut off from the source (all of them when no flow ran):
// the games around them cannot give them what they need.
void ReachSettler::Short(const ReachNode& node, int32_t missing, const MaxFlow* flow,
                         Shortfall& shortfall) const {
    shortfall = {};
    shortfall.Missing = missing;
    for (int32_t c = 0; c < model_.Clubs; ++c) {
        if (node.Roles[c] != Role::Open || (flow != nullptr && flow->SourceSide(c))) continue;
        shortfall.Clubs.push_back(c);
        shortfall.Demands.push_back(Demand(node.Need[c], node.Left[c]));
    }
}

double ReachSettler::ShareOfA(int32_t pair) const {
    const int32_t edge = pairEdges_[pair];
    if (edge < 0) return 0.5;
    // The pair-to-B edge was added right after the pair-to-A one.
    const int32_t toA = flow_.Flow(edge), toB = flow_.Flow(edge + 2);
    return toA + toB == 0 ? 0.5 : static_cast<double>(toA) / (toA + toB);
}

}  // namespace kicktab::clinch
