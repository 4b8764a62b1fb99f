/*
 * A bit set over every outcome of a number of games, each game a base-3 digit with the first game
 * most significant. AfterFirst slices the set by the first game's result, Renumbered reorders the
 * games, and cubes (a mask of allowed results per game) are expanded by CubeOutcomes or tested by
 * CubeInside. The binary operations walk this set's words, so both sets should have the same
 * number of games.
 */
#include "clinch/outcome_set.h"

#include <bit>

namespace kicktab::clinch {

// 3^games outcomes; for example, 2 games give 9.
int64_t OutcomeCount(int32_t games) {
    int64_t count = 1;
    for (int32_t g = 0; g < games; ++g) count *= 3;
    return count;
}

// The size is rounded up to whole words; for example, 3 games give 27 outcomes in one word.
OutcomeSet::OutcomeSet(int32_t games)
    : games_(games), size_(OutcomeCount(games)), words_((size_ + 63) / 64, 0) {}

// Adds first..end-1: single bits up to a word boundary, then whole words, then the tail. For
// example, 60..199 sets bits 60-63, words 1 and 2, then bits 192-199.
void OutcomeSet::AddRun(int64_t first, int64_t end) {
    while (first < end && (first & 63) != 0) Add(first++);
    for (; first + 64 <= end; first += 64) words_[first >> 6] = ~uint64_t{0};
    while (first < end) Add(first++);
}

bool OutcomeSet::Empty() const {
    for (const uint64_t w : words_)
        if (w != 0) return false;
    return true;
}

// This is correct only while no bits past size_ are set; AfterFirst clears its tail to keep that
// true.
bool OutcomeSet::Full() const { return Count() == size_; }

int64_t OutcomeSet::Count() const {
    int64_t count = 0;
    for (const uint64_t w : words_) count += std::popcount(w);
    return count;
}

int64_t OutcomeSet::CountCommon(const OutcomeSet& other) const {
    int64_t count = 0;
    for (std::size_t i = 0; i < words_.size(); ++i)
        count += std::popcount(words_[i] & other.words_[i]);
    return count;
}

// True when every outcome of other is in this set.
bool OutcomeSet::Holds(const OutcomeSet& other) const {
    for (std::size_t i = 0; i < words_.size(); ++i)
        if ((other.words_[i] & ~words_[i]) != 0) return false;
    return true;
}

// Outcomes whose first game has `result` form one block of 3^(games-1) numbers starting at result
// times that count. The block is copied down to 0; for example, with 2 games and result 1,
// outcomes 3..5 become 0..2.
OutcomeSet OutcomeSet::AfterFirst(int32_t result) const {
    OutcomeSet part(games_ - 1);
    const int64_t first = result * part.size_;
    const int64_t shift = first & 63;
    for (std::size_t i = 0; i < part.words_.size(); ++i) {
        const std::size_t from = (first >> 6) + i;
        uint64_t w = words_[from] >> shift;
        // A block not aligned to a word takes its high bits from the next word.
        if (shift != 0 && from + 1 < words_.size()) w |= words_[from + 1] << (64 - shift);
        part.words_[i] = w;
    }
    // Bits read past the block belong to the next result and are cleared.
    if (part.size_ % 64 != 0) part.words_.back() &= (uint64_t{1} << (part.size_ % 64)) - 1;
    return part;
}

OutcomeSet& OutcomeSet::operator&=(const OutcomeSet& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] &= other.words_[i];
    return *this;
}

OutcomeSet OutcomeSet::Renumbered(const std::vector<int32_t>& position) const {
    OutcomeSet result(games_);
    if (Empty()) return result;
    // Outcomes in this set's order, digit by digit (the last game the least
    // significant), with the number each has in the result kept alongside.
    std::vector<int64_t> weight(games_);
    // position[i] is game i's place in the result, so its digit weighs 3^(games-1-position[i])
    // there.
    for (int32_t i = 0; i < games_; ++i) weight[i] = OutcomeCount(games_ - 1 - position[i]);
    std::vector<int32_t> digit(games_, 0);
    int64_t renumbered = 0;
    // The digits advance like an odometer, last game first, keeping the renumbered value in step
    // without recomputing it. With 2 games and position {1,0}, the weights are {1,3}, so outcome 1
    // (digits 0,1) becomes 3.
    for (int64_t o = 0; o < size_; ++o) {
        if (Contains(o)) result.Add(renumbered);
        for (int32_t i = games_ - 1; i >= 0; --i) {
            if (digit[i] < 2) {
                ++digit[i];
                renumbered += weight[i];
                break;
            }
            digit[i] = 0;
            // Rolling a digit from 2 back to 0 takes away the two weights it had added.
            renumbered -= 2 * weight[i];
        }
    }
    return result;
}

OutcomeSet& OutcomeSet::operator|=(const OutcomeSet& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] |= other.words_[i];
    return *this;
}

// Set difference: drops every outcome that is also in other.
OutcomeSet& OutcomeSet::Remove(const OutcomeSet& other) {
    for (std::size_t i = 0; i < words_.size(); ++i) words_[i] &= ~other.words_[i];
    return *this;
}

OutcomeCube AnyOutcome(int32_t games) {
    OutcomeCube cube = 0;
    for (int32_t g = 0; g < games; ++g) cube = WithResults(cube, g, kAnyResult);
    return cube;
}

int32_t CubeTerms(OutcomeCube cube, int32_t games) {
    int32_t terms = 0;
    for (int32_t g = 0; g < games; ++g) terms += CubeResults(cube, g) != kAnyResult;
    return terms;
}

// With 2 games, game 0 allowing result 0 and game 1 allowing results 0 and 2, the outcomes are 0
// and 2.
OutcomeSet CubeOutcomes(OutcomeCube cube, int32_t games) {
    // The outcomes of the first i games, extended one game at a time.
    std::vector<int64_t> outcomes{0}, next;
    for (int32_t g = 0; g < games; ++g) {
        next.clear();
        const uint8_t results = CubeResults(cube, g);
        for (const int64_t o : outcomes)
            for (int32_t r = 0; r < 3; ++r)
                if ((results >> r) & 1) next.push_back(o * 3 + r);
        outcomes.swap(next);
    }
    OutcomeSet set(games);
    for (const int64_t o : outcomes) set.Add(o);
    return set;
}

// Descends game by game through the allowed results and stops at the first outcome of the cube
// that is missing from the set.
bool CubeInside(const OutcomeSet& set, OutcomeCube cube) {
    const int32_t games = set.Games();
    const auto inside = [&](const auto& self, int32_t game, int64_t prefix) -> bool {
        if (game == games) return set.Contains(prefix);
        const uint8_t results = CubeResults(cube, game);
        for (int32_t r = 0; r < 3; ++r)
            if (((results >> r) & 1) && !self(self, game + 1, prefix * 3 + r)) return false;
        return true;
    };
    return inside(inside, 0, 0);
}

}  // namespace kicktab::clinch
