// Seasons played to the end many times over: every remaining game's goals
// drawn from Poisson distributions with given means, the final table put
// in the official order (lots from the run's random stream), the ranks
// counted. This is the engine under the rank outlook; it knows nothing of
// how the means were found, so that tests can give their own.
//
// One run: for each remaining game in order, the home goals from the run's
// stream, then the away goals (PoissonGoals, one 32-bit number each); then
// the table's official order; then, for each group of clubs still level,
// from the top, lots: a Fisher-Yates shuffle of the group from the stream.
// Runs go in blocks of kRunsPerBlock, block b drawing from BlockStream(Seed,
// b): the counts depend on Seed and Runs only, not on Threads.
//
// Threading: SimulateSeason blocks the calling thread until done or
// cancelled and uses it as one of its workers. Cancel and RunsDone may be
// touched from any other thread meanwhile; nothing else is shared, there is
// no global state, and any number of simulations may run at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "data/official_order.h"
#include "outlook/poisson_goals.h"
#include "outlook/rank_outlook.h"

namespace kicktab {

struct SimulatedGame {
    int32_t Home = 0;
    int32_t Away = 0;
    double HomeMean = 0;  // expected goals of the home side
    double AwayMean = 0;
};

struct SimulationInput {
    int32_t Clubs = 0;
    std::vector<GameScore> Results;  // results that stand: played and predicted
    std::vector<SimulatedGame> Remaining;
    std::vector<int32_t> ZoneMaxRanks;  // copied into the outlook
    int32_t GoalCap = kGoalCap;         // 0..kGoalCap; lower only for exact tests
};

struct SimulationOptions {
    uint64_t Seed = 1;
    int64_t Runs = 100000;
    int32_t Threads = 0;  // 0: one per hardware thread
    // Raise to stop: the simulation returns Cancelled within one block.
    const std::atomic<bool>* Cancel = nullptr;
    // Raised by the runs of each finished block; runs are done when it
    // reaches Runs. Reset it yourself before a new simulation.
    std::atomic<int64_t>* RunsDone = nullptr;
};

RankOutlook SimulateSeason(const SimulationInput& input, const SimulationOptions& options);

}  // namespace kicktab
