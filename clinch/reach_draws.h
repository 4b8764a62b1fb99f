// A quick way to a completion in which every Open club of a settled node
// reaches its need: choose which games are drawn, then hand out the wins
// by a maximum flow, which places them exactly. Only the draws are
// guessed. A club short of points can spare a win for every three points
// its draws give it, and a draw between two clubs that both need one
// such point spares two wins for one game. Where the flow falls short, it
// names the clubs that cannot get their wins (one side of a minimum cut),
// and a draw among them that spares two wins, or a draw of theirs that
// spares none, is the change that mends it.
//
// Counting points won, in tight problems (twenty clubs that all need what
// their games can give, a few points to spare in all) the walk rarely gets
// there and the integer program takes about 10 ms; this takes about 50 us
// (J2 2020 before 30: all of 4,400 questions, all but 1 with a completion).
// Like the walk, it never proves that there is none.
#pragma once

#include <cstdint>
#include <vector>

#include "clinch/max_flow.h"
#include "clinch/reach_state.h"

namespace kicktab::clinch {

class DrawsThenWins {
  public:
    explicit DrawsThenWins(const ReachModel& model) : model_(model) {}

    // Up to `tries` choices of draws (`seed` varies them), each mended up
    // to `mends` times. True when every Open club of the node reaches its
    // need; `results` then holds the node's results with these for its
    // undecided games. Not for problems with an own club (false).
    bool Find(const ReachNode& node, int32_t tries, int32_t mends, uint64_t seed, StopCheck& stop,
              std::vector<GameResult>& results);

  private:
    // The wins a club needs besides what `draws` draws give it.
    int32_t Wins(int32_t club, int32_t draws) const;
    // How many wins drawing the game spares its two clubs together.
    int32_t Spared(int32_t game) const;
    void Draw(int32_t game, bool drawn);
    // The wins that do not fit (0: the results are found).
    int32_t Place();

    const ReachModel& model_;
    uint64_t random_ = 0;
    std::vector<int32_t> games_;  // the node's undecided games
    std::vector<uint8_t> drawn_;  // per entry of games_
    std::vector<int32_t> need_;   // per club: points needed (0 unless Open)
    std::vector<int32_t> draws_;  // per club: its games drawn
    std::vector<int32_t> toB_;    // per entry of games_: the flow's edge from its B
    MaxFlow flow_;
};

}  // namespace kicktab::clinch
