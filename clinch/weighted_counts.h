// Weights on clubs that show a set of them short by counting. Weighted,
// a game gives its two clubs at most the best of its results: a draw
// d * (uA + uB), a win 3 * uA or 3 * uB. Where the clubs' weighted needs
// (their games against clubs outside the set counted as won) add up to
// more than all their games can give so, they cannot all reach them.
//
// Such weights are what the integer program's linear relaxation has when
// it has no solution (its dual ray: by duality, the relaxation fails
// exactly when some weights count so). Remembered, they prove later
// questions of alike points with a sum over the games instead of a
// program: the eliminations of a club far down, where every other club
// must stay at or below its maximum, fail for the same count from one
// outcome to the next.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "clinch/reach_state.h"

namespace kicktab::clinch {

class WeightedCounts {
  public:
    // How far the weighted needs of the clubs flagged in `open` exceed what
    // their games can give (weights per club of the model; negative ones
    // count as 0). Positive: they cannot all reach their needs.
    static double Shortfall(const ReachModel& model, const std::vector<uint8_t>& open,
                            std::span<const double> weights);

    // Whether remembered weights show the clubs flagged in `open` short;
    // the clubs they weigh go to `clubs`: one of them has to go.
    bool Covers(const ReachModel& model, const std::vector<uint8_t>& open,
                std::vector<int32_t>& clubs);
    // Keeps `weights` (per club of the model) if they show the clubs in
    // `open` short; whether they did.
    bool Add(const ReachModel& model, const std::vector<uint8_t>& open,
             std::vector<double> weights);

  private:
    std::vector<std::vector<double>> kept_;  // the most recently useful first
};

}  // namespace kicktab::clinch
