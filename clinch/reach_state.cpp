#include "clinch/reach_state.h"

#include <algorithm>
#include <utility>

namespace kicktab::clinch {

bool GainPossible(int32_t gain, int32_t games) {
    return gain >= 0 && gain <= 3 * games && (games == 0 || gain != 3 * games - 1);
}

ReachModel::ReachModel(const ReachProblem& problem)
    : Clubs(static_cast<int32_t>(problem.Need.size())),
      DrawPoints(problem.DrawPoints),
      HasOwn(problem.OwnGain >= 0),
      Need(problem.Need),
      Games(problem.Games) {
    if (HasOwn) {
        Need.push_back(problem.OwnGain);
        for (const int32_t opponent : problem.OwnGames) Games.push_back({opponent, Clubs});
    }
    const int32_t all = Clubs + (HasOwn ? 1 : 0);
    // Sized first: a model is built per question, thousands a matchday.
    std::vector<int32_t> games(all, 0);
    for (const Pairing& g : Games) ++games[g.A], ++games[g.B];
    GamesOf.resize(all);
    for (int32_t c = 0; c < all; ++c) GamesOf[c].reserve(games[c]);
    PairOf.reserve(Games.size());
    Pairs.reserve(Games.size());
    std::vector<int32_t> pairIndex(static_cast<std::size_t>(all) * all, -1);
    for (int32_t g = 0; g < static_cast<int32_t>(Games.size()); ++g) {
        const auto [a, b] = std::minmax(Games[g].A, Games[g].B);
        int32_t& index = pairIndex[static_cast<std::size_t>(a) * all + b];
        if (index < 0) {
            index = static_cast<int32_t>(Pairs.size());
            Pairs.push_back({a, b});
        }
        PairOf.push_back(index);
        GamesOf[a].push_back(g);
        GamesOf[b].push_back(g);
    }
}

bool ReachSettler::Start(ReachNode& node, const std::vector<uint8_t>& open, bool dropHopeless) {
    const int32_t all = static_cast<int32_t>(model_.Need.size());
    const int32_t own = model_.HasOwn ? model_.Clubs : -1;
    node.Need = model_.Need;
    node.Left.assign(all, 0);
    node.Roles.assign(all, Role::Free);
    node.Slots.assign(model_.Games.size(), Slot::Decided);
    node.Results.assign(model_.Games.size(), GameResult::Any);
    node.Open = node.Reached = 0;
    node.DropHopeless = dropHopeless;
    for (int32_t c = 0; c < model_.Clubs; ++c) {
        if (open[c]) {
            node.Roles[c] = Role::Open;
            ++node.Open;
        }
    }
    if (own >= 0) node.Roles[own] = Role::Own;
    // Only the games of clubs that care stay open. A game against a club
    // left out is won, which it does not mind; the own club's games against
    // one are its free choice.
    for (int32_t c = 0; c < all; ++c) {
        if (node.Roles[c] == Role::Free) continue;
        for (const int32_t g : model_.GamesOf[c]) {
            const int32_t other = model_.Games[g].A == c ? model_.Games[g].B : model_.Games[g].A;
            if (node.Roles[other] != Role::Free) {
                node.Slots[g] = Slot::Undecided;
                ++node.Left[c];
            } else if (c == own) {
                node.Slots[g] = Slot::OwnOnly;
                ++node.Left[c];
            } else {
                node.Need[c] -= 3;
                node.Results[g] = model_.Games[g].A == c ? GameResult::ToA : GameResult::ToB;
            }
        }
    }
    work_.clear();
    for (int32_t c = 0; c < model_.Clubs; ++c)
        if (node.Roles[c] == Role::Open && !Check(node, c)) return false;
    return Settle(node);
}

bool ReachSettler::Decide(ReachNode& node, int32_t game, int32_t toA, int32_t toB) {
    work_.clear();
    return Apply(node, game, toA, toB) && Settle(node);
}

bool ReachSettler::Apply(ReachNode& node, int32_t game, int32_t toA, int32_t toB) {
    const Pairing& g = model_.Games[game];
    node.Slots[game] = Slot::Decided;
    node.Results[game] = toA == 3 ? GameResult::ToA : toB == 3 ? GameResult::ToB : GameResult::Draw;
    --node.Left[g.A];
    --node.Left[g.B];
    node.Need[g.A] -= toA;
    node.Need[g.B] -= toB;
    if (node.Roles[g.A] == Role::Open && !Check(node, g.A)) return false;
    return node.Roles[g.B] != Role::Open || Check(node, g.B);
}

// An Open club that got there is Reached; one that no longer can is Free
// or the end of the node. Either way its games are to be given away.
bool ReachSettler::Check(ReachNode& node, int32_t club) {
    if (node.Need[club] <= 0) {
        node.Roles[club] = Role::Reached;
        --node.Open;
        ++node.Reached;
    } else if (node.Need[club] > 3 * node.Left[club]) {
        if (!node.DropHopeless) return false;
        node.Roles[club] = Role::Free;
        --node.Open;
    } else {
        return true;
    }
    work_.push_back(club);
    return true;
}

// A club that no longer cares loses its undecided games: the opponent wins,
// which can only help it; the own club keeps its games as a free choice of
// its own gain. Then the forced games: a club that can afford no draw must
// win all its games, and so must the own club when it needs all their
// points; when it needs none, it loses them. Two clubs that can afford no
// loss draw their games against each other.
bool ReachSettler::Settle(ReachNode& node) {
    const int32_t own = model_.HasOwn ? model_.Clubs : -1;
    while (true) {
        while (!work_.empty()) {
            const int32_t club = work_.back();
            work_.pop_back();
            for (const int32_t g : model_.GamesOf[club]) {
                if (node.Slots[g] != Slot::Undecided) continue;
                const int32_t other =
                    model_.Games[g].A == club ? model_.Games[g].B : model_.Games[g].A;
                --node.Left[club];
                if (other == own) {
                    node.Slots[g] = Slot::OwnOnly;
                    continue;
                }
                node.Slots[g] = Slot::Decided;
                node.Results[g] = model_.Games[g].A == other ? GameResult::ToA : GameResult::ToB;
                --node.Left[other];
                if (node.Roles[other] == Role::Open) {
                    node.Need[other] -= 3;
                    if (!Check(node, other)) return false;
                }
            }
        }
        if (own >= 0 && !GainPossible(node.Need[own], node.Left[own])) return false;

        bool forced = false;
        for (int32_t c = 0; c < static_cast<int32_t>(node.Roles.size()) && !forced; ++c) {
            // (A club that may still be dropped is not forced.)
            const bool mustWin = node.Roles[c] == Role::Open
                                     ? !node.DropHopeless && node.Spare(c) < 3 - model_.DrawPoints
                                     : c == own && node.Need[c] == 3 * node.Left[c];
            const bool mustLose = c == own && node.Need[c] == 0;
            if (!mustWin && !mustLose) continue;
            for (const int32_t g : model_.GamesOf[c]) {
                if (node.Slots[g] != Slot::Undecided) continue;
                const int32_t toC = mustWin ? 3 : 0, toOther = mustWin ? 0 : 3;
                const bool cIsA = model_.Games[g].A == c;
                if (!Apply(node, g, cIsA ? toC : toOther, cIsA ? toOther : toC)) return false;
                forced = true;
            }
        }
        // Two clubs that can afford no loss (it would cost them 3 of the
        // points they can still spare) cannot beat each other: they draw.
        const auto noLoss = [&](int32_t c) {
            return node.Roles[c] == Role::Open && node.Spare(c) < 3;
        };
        for (int32_t c = 0; c < model_.Clubs && !forced && !node.DropHopeless; ++c) {
            if (!noLoss(c)) continue;
            for (const int32_t g : model_.GamesOf[c]) {
                if (node.Slots[g] != Slot::Undecided) continue;
                const int32_t other =
                    model_.Games[g].A == c ? model_.Games[g].B : model_.Games[g].A;
                if (!noLoss(other)) continue;
                if (!Apply(node, g, model_.DrawPoints, model_.DrawPoints)) return false;
                forced = true;
                break;
            }
        }
        if (!forced) return true;
    }
}

}  // namespace kicktab::clinch
