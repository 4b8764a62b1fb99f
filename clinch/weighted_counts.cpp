#include "clinch/weighted_counts.h"

#include <algorithm>

namespace kicktab::clinch {
namespace {
// Weights kept. Checking one costs a pass over the games.
constexpr std::size_t kMostWeights = 32;
// A count must exceed the games by this much: the sums are of a few
// hundred terms of small numbers, so a shortfall this large is no rounding.
constexpr double kMargin = 1e-6;
}  // namespace

double WeightedCounts::Shortfall(const ReachModel& model, const std::vector<uint8_t>& open,
                                 std::span<const double> weights) {
    const auto weight = [&](int32_t c) { return std::max(0.0, weights[c]); };
    const double draw = model.DrawPoints;
    double shortfall = 0;
    for (int32_t c = 0; c < model.Clubs; ++c)
        if (open[c]) shortfall += weight(c) * model.Need[c];
    for (const Pairing& g : model.Games) {
        const bool a = open[g.A] != 0, b = open[g.B] != 0;
        if (a && b) {
            const double ua = weight(g.A), ub = weight(g.B);
            shortfall -= std::max({draw * (ua + ub), 3 * ua, 3 * ub});
        } else if (a || b) {
            shortfall -= 3 * weight(a ? g.A : g.B);  // won against a club left out
        }
    }
    return shortfall;
}

bool WeightedCounts::Covers(const ReachModel& model, const std::vector<uint8_t>& open,
                            std::vector<int32_t>& clubs) {
    if (model.HasOwn) return false;
    for (auto w = kept_.begin(); w != kept_.end(); ++w) {
        if (Shortfall(model, open, *w) <= kMargin) continue;
        clubs.clear();
        for (int32_t c = 0; c < model.Clubs; ++c)
            if (open[c] && (*w)[c] > 0) clubs.push_back(c);
        std::rotate(kept_.begin(), w, w + 1);
        return true;
    }
    return false;
}

bool WeightedCounts::Add(const ReachModel& model, const std::vector<uint8_t>& open,
                         std::vector<double> weights) {
    if (model.HasOwn || weights.size() != static_cast<std::size_t>(model.Clubs)) return false;
    // The ray's sign depends on how the solver states the rows.
    if (Shortfall(model, open, weights) <= kMargin) {
        for (double& w : weights) w = -w;
        if (Shortfall(model, open, weights) <= kMargin) return false;
    }
    if (kept_.size() == kMostWeights) kept_.pop_back();
    kept_.insert(kept_.begin(), std::move(weights));
    return true;
}

}  // namespace kicktab::clinch
