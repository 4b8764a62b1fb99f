// One node of the search over a ReachProblem, and the two things every node
// does: settle what follows from its decisions (reach_state.cpp), and test
// the relaxation, a maximum flow in which a game's points are units that a
// draw splits evenly (reach_relaxation.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "clinch/max_flow.h"
#include "clinch/reach.h"

namespace kicktab::clinch {

// The problem's constant part. The own club, when there is one, is club
// index Clubs, and its games are the last ones, with B == Clubs.
struct ReachModel {
    explicit ReachModel(const ReachProblem& problem);

    int32_t Clubs = 0;
    int32_t DrawPoints = 1;
    bool HasOwn = false;
    std::vector<int32_t> Need;  // per club, the own club last
    std::vector<Pairing> Games;
    std::vector<int32_t> PairOf;  // per game: its pair of clubs, for the relaxation
    std::vector<Pairing> Pairs;
    std::vector<std::vector<int32_t>> GamesOf;  // per club
};

enum class Role : uint8_t {
    Open,     // must still reach its need
    Reached,  // there already: its games go to its opponents
    Free,     // left out: its games go to its opponents
    Own,      // the own club: must gain exactly its need
};

enum class Slot : uint8_t {
    Undecided,
    Decided,
    OwnOnly,  // an own game whose opponent no longer cares: only the own gain counts
};

struct ReachNode {
    std::vector<int32_t> Need;  // per club: points still needed
    std::vector<int32_t> Left;  // per club: games not decided (own club: with OwnOnly ones)
    std::vector<Role> Roles;
    std::vector<Slot> Slots;  // per game
    // Per game, how the decided ones ended; Any for a game between clubs
    // left out, or an own game the own club may still choose.
    std::vector<GameResult> Results;
    int32_t Open = 0;     // clubs with Role::Open
    int32_t Reached = 0;  // clubs with Role::Reached
    // When set, an Open club that can no longer reach its need becomes Free;
    // otherwise the node is infeasible.
    bool DropHopeless = false;

    // The points a club can still do without: all its undecided games
    // could give it, less its need.
    int32_t Spare(int32_t club) const { return 3 * Left[club] - Need[club]; }
};

// Where the relaxation falls short: Open clubs whose needs it cannot meet
// together, whatever happens to the other clubs, with their demands, and
// the units missing. Leaving a club out lowers the units missing by its
// demand at most, so one of these clubs at least has to go, and the ones
// that go must have demands adding up to Missing. That holds for the
// node as settled: a club whose games settling decided (one that could
// afford no draw) is not among them, and ReachSearch adds it.
struct Shortfall {
    std::vector<int32_t> Clubs, Demands;
    int32_t Missing = 0;
};

class ReachSettler {
  public:
    explicit ReachSettler(const ReachModel& model) : model_(model) {}

    // A node in which the clubs flagged in `open` must reach their need, the
    // others are Free, and no game is decided yet; then settled.
    bool Start(ReachNode& node, const std::vector<uint8_t>& open, bool dropHopeless);
    // Decides a game (points to its A and B sides), then settles.
    bool Decide(ReachNode& node, int32_t game, int32_t toA, int32_t toB);
    // Whether the relaxed problem can meet every need of the node. When it
    // cannot and `shortfall` is given, it receives what is missing.
    bool Relaxed(const ReachNode& node, Shortfall* shortfall = nullptr);
    // After Relaxed held with needs to meet: the share of a pair's points
    // (Pairs[pair].A's, of its undecided games) in the relaxation's answer,
    // from 0 to 1; 0.5 when Relaxed had nothing to meet.
    double ShareOfA(int32_t pair) const;
    // The relaxation's demand, in units, of a club needing `need` points
    // from `games` games (6 units a game).
    int32_t Demand(int32_t need, int32_t games) const;

  private:
    bool Apply(ReachNode& node, int32_t game, int32_t toA, int32_t toB);
    bool Check(ReachNode& node, int32_t club);
    void Short(const ReachNode& node, int32_t missing, const MaxFlow* flow,
               Shortfall& shortfall) const;
    bool Settle(ReachNode& node);

    const ReachModel& model_;
    std::vector<int32_t> work_;
    std::vector<int32_t> pairGames_, pairEdges_;  // pairEdges_: to A, or -1
    MaxFlow flow_;
};

}  // namespace kicktab::clinch
