// A quick way to a completion in which open clubs of a settled node reach
// their need, all of them or a number of them: a walk over the results of
// the node's undecided games. It aims at the clubs nearest their need, as
// many as wanted; it keeps changing one game in favour of one of those
// still short, the change that leaves them the least shortfall in all, and
// leaves a game it changed alone for a few steps (so that it does not undo
// what it just did). Where no change helps, the clubs still short count
// for more from then on (their shortfall weighs more than the room of the
// clubs they would take points from).
//
// In tight problems (the leader may gain five points in thirteen games, and
// so may every club near it) a completion is one of very few, and a
// depth-first search that goes astray near the top stays lost for seconds;
// the walk mends its way to one in a few thousand steps. It never proves
// that there is none: the search runs beside it (reach_search.cpp).
#pragma once

#include <cstdint>
#include <vector>

#include "clinch/reach_state.h"

namespace kicktab::clinch {

class ReachWalk {
  public:
    explicit ReachWalk(const ReachModel& model) : model_(model) {}

    // Up to `steps` changes (`seed` varies the choices), from the results
    // in `start` (per game of the model; Any: the walk's own choice) or, when
    // null, a start of its own. True when `count` Open clubs of the node
    // reach their need; `results` then holds the node's results with the
    // walk's for its undecided games. Not for problems with an own club
    // (false). Reads `stop` now and then and gives up once it is set.
    bool Find(const ReachNode& node, int32_t count, const std::vector<GameResult>* start,
              uint64_t steps, uint64_t seed, StopCheck& stop, std::vector<GameResult>& results);

  private:
    // Points the game's A and B get for a result.
    int32_t ToA(GameResult r) const;
    int32_t ToB(GameResult r) const;
    void Start(const ReachNode& node, const std::vector<GameResult>* start);
    // The `count` clubs nearest their need become the aim (those aimed at
    // already stay on a tie), and total_ their shortfall.
    void Aim(int32_t count);
    // What changing the game (an index into games_) to `r` does to the
    // shortfall of the clubs aimed at.
    int32_t Change(int32_t game, GameResult r) const;
    // The same, each club's shortfall counted weight_ times.
    int32_t WeightedChange(int32_t game, GameResult r) const;
    void Set(int32_t game, GameResult r);

    const ReachModel& model_;
    uint64_t random_ = 0;
    std::vector<int32_t> games_;       // the node's undecided games
    std::vector<GameResult> now_;      // per entry of games_
    std::vector<uint64_t> tabuUntil_;  // per entry of games_
    std::vector<int32_t> first_, of_;  // per club: its entries of games_ (of_[first_[c]..])
    std::vector<int32_t> short_;       // per club: need minus points so far (Open clubs)
    std::vector<int32_t> clubs_;       // the Open clubs
    std::vector<uint8_t> aimed_;       // per club
    int32_t total_ = 0;                // the positive shortfalls of the clubs aimed at
    std::vector<int32_t> weight_;      // per club: how long it has stayed short
};

}  // namespace kicktab::clinch
