#include "clinch/verdict_memory.h"

#include <algorithm>
#include <utility>

namespace kicktab::clinch {
namespace {

// How many completions and proofs are kept, the most recently useful
// first: enough for the few regions an outcome tree works in, few enough
// that a scan costs less than a search.
constexpr std::size_t kMaxRefutations = 48;
constexpr std::size_t kMaxProofs = 32;

template <typename T>
void PutFirst(std::vector<T>& list, T item, std::size_t most) {
    list.insert(list.begin(), std::move(item));
    if (list.size() > most) list.pop_back();
}

}  // namespace

VerdictMemory::VerdictMemory(int32_t clubs, int32_t club, ZoneVerdict verdict,
                             std::span<const Pairing> later, std::span<const int32_t> ks)
    : clubs_(clubs),
      club_(club),
      guarantee_(verdict == ZoneVerdict::Guaranteed),
      ks_(ks.begin(), ks.end()),
      laterGames_(clubs, 0),
      againstClub_(clubs, 0),
      later_(later.begin(), later.end()),
      proofs_(ks.size()) {
    for (const Pairing& g : later_) {
        ++laterGames_[g.A], ++laterGames_[g.B];
        if (g.A == club) ++againstClub_[g.B];
        if (g.B == club) ++againstClub_[g.A];
    }
}

// A guarantee fails with the club losing every later game; a club that
// has its points then (counting its games against the club as won) is
// level or above whatever happens, one that cannot reach them never is.
// An elimination fails with the club winning every later game; a club
// above that maximum stays above, one that cannot pass it even winning
// its other games never is.
void VerdictMemory::Gaps(const std::vector<int32_t>& points, std::vector<int16_t>& gaps) const {
    gaps.clear();
    const int32_t most = points[club_] + 3 * laterGames_[club_];
    for (int32_t y = 0; y < clubs_; ++y) {
        if (y == club_) continue;
        const int32_t gap =
            guarantee_ ? std::clamp(points[y] - points[club_], -3 * laterGames_[y] - 1,
                                    -3 * againstClub_[y])
                       : std::clamp(most - points[y], -1, 3 * (laterGames_[y] - againstClub_[y]));
        gaps.push_back(static_cast<int16_t>(gap));
    }
}

int32_t VerdictMemory::Count(const std::vector<int32_t>& points,
                             const std::vector<int32_t>& gains) const {
    const int32_t own = points[club_] + gains[club_];
    int32_t count = 0;
    for (int32_t y = 0; y < clubs_; ++y) {
        const int32_t end = points[y] + gains[y];
        count += y != club_ && (guarantee_ ? end >= own : end > own);
    }
    return count;
}

bool VerdictMemory::RefutedBy(int32_t count, int32_t zone) const {
    return guarantee_ ? count >= ks_[zone] : count < ks_[zone];
}

void VerdictMemory::Refuted(const std::vector<int32_t>& points, const std::vector<uint8_t>& open,
                            std::vector<uint8_t>& refuted) {
    refuted.assign(ks_.size(), 0);
    std::size_t left = 0;
    for (const uint8_t o : open) left += o;
    for (std::size_t i = 0; i < refutations_.size() && left > 0; ++i) {
        const int32_t count = Count(points, refutations_[i].Gains);
        bool useful = false;
        for (std::size_t z = 0; z < ks_.size(); ++z) {
            if (!open[z] || refuted[z] || !RefutedBy(count, static_cast<int32_t>(z))) continue;
            refuted[z] = 1, useful = true, --left;
        }
        // A completion that served once tends to serve the neighbours too.
        if (useful && i > 0) std::swap(refutations_[i], refutations_[i - 1]);
    }
}

bool VerdictMemory::Proved(const std::vector<int32_t>& points, int32_t zone) {
    Gaps(points, gaps_);
    for (const std::vector<int16_t>& proof : proofs_[zone]) {
        bool noWorse = true;
        for (std::size_t i = 0; i < gaps_.size() && noWorse; ++i) noWorse = gaps_[i] <= proof[i];
        if (noWorse) return true;
    }
    return false;
}

void VerdictMemory::AddRefutation(std::span<const uint8_t> pointsToA) {
    Refutation r{{pointsToA.begin(), pointsToA.end()}, std::vector<int32_t>(clubs_, 0)};
    for (std::size_t i = 0; i < later_.size(); ++i) {
        r.Gains[later_[i].A] += pointsToA[i];
        r.Gains[later_[i].B] += pointsToA[i] == 1 ? 1 : 3 - pointsToA[i];
    }
    PutFirst(refutations_, std::move(r), kMaxRefutations);
}

bool VerdictMemory::RefutedSomewhere(const std::vector<int32_t>& points,
                                     std::span<const Pairing> undecided, int32_t zone) {
    for (std::size_t i = 0; i < refutations_.size(); ++i) {
        const std::vector<int32_t>& gains = refutations_[i].Gains;
        std::vector<int32_t> end = points;
        for (int32_t y = 0; y < clubs_; ++y) end[y] += gains[y];
        // The club's own games first: they move the mark the others are
        // counted against (a guarantee fails more easily the fewer points
        // it has; an elimination the more its maximum has).
        for (const Pairing& g : undecided) {
            if (g.A != club_ && g.B != club_) continue;
            end[guarantee_ ? (g.A == club_ ? g.B : g.A) : club_] += 3;
        }
        const int32_t own = end[club_];
        const auto wrong = [&](int32_t y) { return guarantee_ ? end[y] >= own : end[y] > own; };
        for (const Pairing& g : undecided) {
            if (g.A == club_ || g.B == club_) continue;
            // The result that leaves the most of the two on the wrong side
            // for a guarantee, the fewest for an elimination.
            int32_t best = -1, bestA = 0, bestB = 0;
            for (const auto& [a, b] : {std::pair{3, 0}, std::pair{1, 1}, std::pair{0, 3}}) {
                end[g.A] += a, end[g.B] += b;
                const int32_t n = wrong(g.A) + wrong(g.B);
                const int32_t score = guarantee_ ? n : 2 - n;
                end[g.A] -= a, end[g.B] -= b;
                if (score > best) best = score, bestA = a, bestB = b;
            }
            end[g.A] += bestA, end[g.B] += bestB;
        }
        int32_t count = 0;
        for (int32_t y = 0; y < clubs_; ++y) count += y != club_ && wrong(y);
        if (RefutedBy(count, zone)) {
            if (i > 0) std::swap(refutations_[i], refutations_[i - 1]);
            return true;
        }
    }
    return false;
}

const std::vector<uint8_t>* VerdictMemory::Nearest(const std::vector<int32_t>& points,
                                                   int32_t zone) const {
    const std::vector<uint8_t>* nearest = nullptr;
    int32_t gap = 0;
    for (const Refutation& r : refutations_) {
        // How many clubs more (a guarantee) or fewer (an elimination) on
        // the wrong side would refute it.
        const int32_t count = Count(points, r.Gains);
        const int32_t missing = guarantee_ ? ks_[zone] - count : count - ks_[zone] + 1;
        if (nearest == nullptr || missing < gap) nearest = &r.PointsToA, gap = missing;
    }
    return nearest;
}

// A guarantee in "rank <= k" is one in every wider zone; an elimination
// from it is one from every narrower zone.
void VerdictMemory::AddProof(const std::vector<int32_t>& points, int32_t zone) {
    Gaps(points, gaps_);
    for (std::size_t z = 0; z < ks_.size(); ++z)
        if (VerdictImplies(guarantee_, ks_[zone], ks_[z])) PutFirst(proofs_[z], gaps_, kMaxProofs);
}

const std::vector<int8_t>* VerdictMemory::Known(const std::vector<int32_t>& points) {
    Gaps(points, gaps_);
    key_.assign(reinterpret_cast<const char*>(gaps_.data()), gaps_.size() * sizeof(int16_t));
    const auto found = known_.find(key_);
    return found == known_.end() ? nullptr : &found->second;
}

void VerdictMemory::Remember(int32_t zone, bool holds) {
    std::vector<int8_t>& known = known_.try_emplace(key_, ks_.size(), -1).first->second;
    known[zone] = holds ? 1 : 0;
}

}  // namespace kicktab::clinch
