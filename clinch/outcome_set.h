// The outcomes of a few games, each a home win, a draw or an away win, and
// sets of them. Outcome number: the games' results (0 home win, 1 draw,
// 2 away win) as ternary digits, the first game the most significant, so
// that the outcomes sharing the results of the first games are one run of
// numbers.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace kicktab::clinch {

// The most games a set may be about: 3^12 outcomes.
inline constexpr int32_t kMaxOutcomeGames = 12;

// 3^games.
int64_t OutcomeCount(int32_t games);

class OutcomeSet {
  public:
    explicit OutcomeSet(int32_t games = 0);

    int32_t Games() const { return games_; }
    int64_t Size() const { return size_; }

    bool Contains(int64_t outcome) const { return (words_[outcome >> 6] >> (outcome & 63)) & 1; }
    void Add(int64_t outcome) { words_[outcome >> 6] |= uint64_t{1} << (outcome & 63); }
    // Adds the outcomes first .. end - 1.
    void AddRun(int64_t first, int64_t end);

    bool Empty() const;
    bool Full() const;
    int64_t Count() const;
    // Whether every outcome of `other` (about as many games) is in this set.
    bool Holds(const OutcomeSet& other) const;
    // How many outcomes this set and `other` (as many games) have in common.
    int64_t CountCommon(const OutcomeSet& other) const;
    // Calls f(outcome) for every outcome of the set, in order.
    template <typename F>
    void ForEach(F&& f) const {
        for (std::size_t w = 0; w < words_.size(); ++w)
            for (uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                f(static_cast<int64_t>(w * 64 + std::countr_zero(bits)));
    }

    // The outcomes of the other games, when the first game ends in `result`.
    OutcomeSet AfterFirst(int32_t result) const;

    // The same outcomes with the games numbered anew: game i of this set is
    // game position[i] of the result (a permutation of 0 .. Games() - 1).
    OutcomeSet Renumbered(const std::vector<int32_t>& position) const;

    OutcomeSet& operator&=(const OutcomeSet& other);
    OutcomeSet& operator|=(const OutcomeSet& other);
    OutcomeSet& Remove(const OutcomeSet& other);

    // The bits, for hashing; bits past Size() are always 0.
    const std::vector<uint64_t>& Words() const { return words_; }

    friend bool operator==(const OutcomeSet&, const OutcomeSet&) = default;

  private:
    int32_t games_ = 0;
    int64_t size_ = 1;
    std::vector<uint64_t> words_;
};

// A product of per-game choices: for game i, bits 3i .. 3i + 2 say which of
// its results (bit 0 home win, bit 1 draw, bit 2 away win) are allowed; 7
// is any result.
using OutcomeCube = uint64_t;

inline constexpr uint8_t kAnyResult = 7;

inline uint8_t CubeResults(OutcomeCube cube, int32_t game) { return (cube >> (3 * game)) & 7; }
inline OutcomeCube WithResults(OutcomeCube cube, int32_t game, uint8_t results) {
    return (cube & ~(OutcomeCube{7} << (3 * game))) | (OutcomeCube{results} << (3 * game));
}
// The same results read from the away side: a home win is its loss.
inline uint8_t FromAwaySide(uint8_t results) {
    return static_cast<uint8_t>((results & 2) | ((results >> 2) & 1) | ((results & 1) << 2));
}
// Every outcome of `games` games.
OutcomeCube AnyOutcome(int32_t games);
// Whether every outcome of `inner` is one of `outer`.
inline bool CubeHolds(OutcomeCube outer, OutcomeCube inner) { return (inner & ~outer) == 0; }
// The games a cube restricts.
int32_t CubeTerms(OutcomeCube cube, int32_t games);
OutcomeSet CubeOutcomes(OutcomeCube cube, int32_t games);
// Whether every outcome of the cube is in the set (about as many games).
bool CubeInside(const OutcomeSet& set, OutcomeCube cube);

}  // namespace kicktab::clinch
