// The question every clinch answer comes down to: in how many clubs of a
// set can a completion of their games bring each to a need of points?
//
// "At least T points" is a need of T minus the points a club already has.
// "At most C points" becomes a need too, by counting points dropped: a loss
// drops 3, a draw 2, a win 0, so staying at or below C is dropping at least
// 3 * games - (C - points). Either way, more points never hurt a club, which
// is what makes clubs that are already there, or can no longer get there,
// drop out (their games go to their opponents).
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "clinch/league_now.h"

namespace kicktab::clinch {

struct ReachProblem {
    // Points each side of a drawn game gets: 1 when counting points won, 2
    // when counting points dropped. A decided game gives 3 to one side and
    // 0 to the other (counting points dropped, the 3 go to the loser).
    int32_t DrawPoints = 1;
    std::vector<int32_t> Need;   // per club; <= 0: already there
    std::vector<Pairing> Games;  // undecided games between clubs of the problem
    // The club the question is about, when the points it gains are fixed
    // exactly (for the magic number): its undecided games, by opponent, and
    // the gain they must give it. Only with DrawPoints 1.
    std::vector<int32_t> OwnGames;
    int32_t OwnGain = -1;  // -1: no own games in the problem
};

// The cancel flag as the searches see it: once it is set, every search gives
// up. It is read at every node (a relaxed load costs next to nothing).
// With a budget, it also stops after that many reads: for questions whose
// answer only saves work, where giving up is cheaper than a long search.
class StopCheck {
  public:
    explicit StopCheck(const std::atomic<bool>* flag, uint64_t budget = 0)
        : flag_(flag), left_(budget), budgeted_(budget != 0) {}
    bool Stopped() {
        if (!stopped_ && flag_ != nullptr) stopped_ = flag_->load(std::memory_order_relaxed);
        if (!stopped_ && budgeted_) stopped_ = --left_ == 0;
        return stopped_;
    }
    const std::atomic<bool>* Flag() const { return flag_; }

  private:
    const std::atomic<bool>* flag_;
    uint64_t left_;
    bool budgeted_;
    bool stopped_ = false;
};

// How a game of a problem ends in a completion, in the problem's points:
// 3 to its A, a draw, 3 to its B, or any result (it does not matter).
enum class GameResult : uint8_t { ToA, Draw, ToB, Any };

class ShortSets;

// Whether some completion brings at least `count` clubs to their need (and,
// with own games, gives the club exactly OwnGain). False when stopped.
// When true and `completion` is given, it receives one such completion,
// per entry of problem.Games (only without own games; else left alone).
// `near`, when given (per entry of problem.Games), is a completion that
// may be close to one: a short walk from it is tried first. `shortSets`,
// when given, remembers the sets of clubs found short, for later problems
// of the same clubs (see short_sets.h).
bool CanReach(const ReachProblem& problem, int32_t count, StopCheck& stop,
              std::vector<GameResult>* completion = nullptr,
              const std::vector<GameResult>* near = nullptr, ShortSets* shortSets = nullptr);

// False when no assignment of the relaxation (see reach_state.h) brings
// `count` clubs to their need, and so no completion either; true does not
// mean that a completion does.
bool MightReach(const ReachProblem& problem, int32_t count, StopCheck& stop);

// The most clubs one completion can bring to their need, but counting no
// higher than `enough`: the result is exact when below `enough`. -1 when no
// completion gives the own club exactly OwnGain. Meaningless when stopped.
int32_t MostReaching(const ReachProblem& problem, int32_t enough, StopCheck& stop);

// The gains n games can give a club: 0..3n except 3n - 1.
bool GainPossible(int32_t gain, int32_t games);

}  // namespace kicktab::clinch
