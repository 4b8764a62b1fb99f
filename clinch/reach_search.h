// Whether chosen clubs of a ReachProblem can all reach their need in one
// completion: a depth-first search over games, the most pressed club's
// games first, pruned by the relaxation at every node.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "clinch/failed_nodes.h"
#include "clinch/reach.h"
#include "clinch/reach_draws.h"
#include "clinch/reach_state.h"
#include "clinch/reach_walk.h"
#include "clinch/set_bound.h"
#include "clinch/short_sets.h"

namespace kicktab::clinch {

class ReachSearch {
  public:
    // `shortSets` (may be null): sets found short, by earlier searches and this one.
    ReachSearch(const ReachProblem& problem, StopCheck& stop, ShortSets* shortSets = nullptr);

    // Settles the clubs that are there already (Base) or can never get
    // there, and lists the others (Live), those with the most room to spare
    // first. False when no completion gives the own club its gain.
    bool Root();
    int32_t Base() const { return base_; }
    const std::vector<int32_t>& Live() const { return live_; }
    int32_t Clubs() const { return model_.Clubs; }
    // After Root: which sets of live clubs are out of the question.
    const SetBound& Bound() const { return *bound_; }

    // For the clubs flagged in `open` (live ones), the others left out:
    // whether the relaxation can meet their needs (see ReachSettler), and
    // whether some completion does.
    bool Relaxed(const std::vector<uint8_t>& open, Shortfall* shortfall = nullptr);
    // With `drawsFailed`, ByDraws already gave up on these clubs, and the
    // draws (the same every time) are not tried again.
    bool Together(const std::vector<uint8_t>& open, bool drawsFailed = false);
    // After Together said no: the clubs of a remembered set within those
    // clubs that is short too, one of which has to go; empty when only the
    // whole set is known to be.
    const std::vector<int32_t>& ShortClubs() const { return shortClubs_; }
    // The same by the draws alone (see reach_draws.h), counting points won:
    // true when they find a completion; false says nothing.
    bool ByDraws(const std::vector<uint8_t>& open);
    // After Root: a short walk (see ReachWalk) for `count` live clubs
    // reaching their need together, from `start` (per game; may be null).
    bool Walk(int32_t count, const std::vector<GameResult>* start);
    // After Root, or after Together said yes: a completion in which the
    // clubs there at the root (or those of Together) reach their need, per
    // game of the problem (own games: Any).
    const std::vector<GameResult>& Completion() const { return completion_; }

    StopCheck& Stop() { return stop_; }

  private:
    enum class Found : uint8_t { Yes, No, Unknown };  // Unknown: out of nodes or stopped
    // Counting points won, the draws on the settled root.
    bool DrawsFromRoot();
    bool Search(const std::vector<uint8_t>& open, bool drawsFailed);
    Found Solve(std::size_t depth);
    // A round of the search from the root: up to `nodes` nodes, its order
    // varied by the round's number (round 0: the relaxation's hint, no chance).
    Found Round(uint64_t nodes, uint64_t round);
    // One of the integer program's turns, counted in `turns`, on the root.
    Found AskProgram(double seconds, int32_t& turns);
    Found Branch(std::size_t depth);
    // The game to decide next, and its outcomes (points to its A and B) in
    // the order to try them.
    struct Choice {
        int32_t Game = -1;
        std::array<std::array<int32_t, 2>, 3> Outcomes{};
    };
    Choice Choose(const ReachNode& node);
    uint64_t Random();

    ReachModel model_;
    ReachSettler settler_;
    ReachWalk walk_;
    DrawsThenWins draws_;
    StopCheck& stop_;
    ShortSets* shortSets_;
    ShortSets::Games games_;
    std::vector<int32_t> shortClubs_;
    std::vector<double> weights_;  // from the program's last No (see SolveByProgram)
    // One node per decided game: the stack never grows, so references into
    // it stay valid down the recursion.
    std::vector<ReachNode> stack_;
    ReachNode root_;
    std::vector<int32_t> live_;
    int32_t base_ = 0;
    FailedNodes failed_;
    std::optional<SetBound> bound_;
    std::vector<GameResult> completion_;
    uint64_t nodesLeft_ = 0, random_ = 0;
    bool hinted_ = true;  // outcomes in the order of the relaxation's answer
};

}  // namespace kicktab::clinch
