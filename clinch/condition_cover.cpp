#include "clinch/condition_cover.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

namespace kicktab::clinch {
namespace {

struct WordsHash {
    std::size_t operator()(const std::vector<uint64_t>& words) const {
        uint64_t h = 0x9e3779b97f4a7c15;
        for (const uint64_t w : words) h = (h ^ w) * 0x100000001b3 + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

// Primes by splitting on the first game: a product allowing the results T
// of the first game is inside the set exactly when the rest of it is inside
// the set of the other games for every result in T. So the primes with T
// are the primes of that intersection that are not inside the intersection
// for a result more. Sets repeat a lot, so each is worked out once.
//
// Some sets have a great many primes (a result that depends on how many of
// ten games end one way has hundreds); past `budget` primes in all the
// finder gives up, and the caller covers the set another way.
class PrimeFinder {
  public:
    explicit PrimeFinder(int64_t budget) : budget_(budget) {}

    const std::vector<OutcomeCube>& Primes(const OutcomeSet& set) {
        std::vector<uint64_t> key = set.Words();
        key.push_back(static_cast<uint64_t>(set.Games()));
        const auto found = known_.find(key);
        if (found != known_.end()) return found->second;
        std::vector<OutcomeCube> primes = Split(set);
        budget_ -= static_cast<int64_t>(primes.size());
        return known_.emplace(std::move(key), std::move(primes)).first->second;
    }

    bool GaveUp() const { return budget_ < 0; }

  private:
    std::vector<OutcomeCube> Split(const OutcomeSet& set) {
        if (set.Empty() || GaveUp()) return {};
        if (set.Full()) return {AnyOutcome(set.Games())};
        // Per choice T of first-game results (bit r: result r): the set of
        // the other games' outcomes that go with every result of T.
        OutcomeSet both[8];
        for (int32_t r = 0; r < 3; ++r) both[1 << r] = set.AfterFirst(r);
        for (const int t : {3, 5, 6, 7}) {
            both[t] = both[t & -t];
            both[t] &= both[t & (t - 1)];
        }
        const std::vector<OutcomeCube>* rest[8] = {};
        for (int t = 1; t < 8; ++t) rest[t] = &Primes(both[t]);
        std::vector<OutcomeCube> primes;
        for (int t = 1; t < 8; ++t) {
            for (const OutcomeCube c : *rest[t]) {
                bool widens = false;
                for (int r = 0; r < 3 && !widens; ++r) {
                    if (t & (1 << r)) continue;
                    for (const OutcomeCube wider : *rest[t | (1 << r)])
                        if (CubeHolds(wider, c)) widens = true;
                }
                if (!widens) primes.push_back(static_cast<OutcomeCube>(t) | c << 3);
            }
        }
        return primes;
    }

    int64_t budget_;
    std::unordered_map<std::vector<uint64_t>, std::vector<OutcomeCube>, WordsHash> known_;
};

// A cover without the primes: each outcome not yet covered grows, game by
// game and result by result, into a product that stays inside the set
// (maximal, so prime), until every outcome is covered.
std::vector<OutcomeCube> GrownCover(const OutcomeSet& set) {
    const int32_t games = set.Games();
    std::vector<OutcomeCube> cubes;
    OutcomeSet open = set;
    for (int64_t o = 0; o < set.Size(); ++o) {
        if (!open.Contains(o)) continue;
        OutcomeCube cube = 0;
        for (int32_t g = games - 1, rest = static_cast<int32_t>(o); g >= 0; --g, rest /= 3)
            cube = WithResults(cube, g, static_cast<uint8_t>(1 << (rest % 3)));
        // Widening by a result adds the outcomes with that result only.
        for (int32_t g = 0; g < games; ++g)
            for (int32_t r = 0; r < 3; ++r) {
                const uint8_t results = CubeResults(cube, g);
                if ((results >> r) & 1) continue;
                if (CubeInside(set, WithResults(cube, g, static_cast<uint8_t>(1 << r))))
                    cube = WithResults(cube, g, static_cast<uint8_t>(results | (1 << r)));
            }
        cubes.push_back(cube);
        open.Remove(CubeOutcomes(cube, games));
    }
    return cubes;
}

// Prime products that cover the set, none of them superfluous.
std::vector<OutcomeCube> ChoosePrimes(const OutcomeSet& set,
                                      const std::vector<OutcomeCube>& primes) {
    const int32_t games = set.Games();
    std::vector<OutcomeSet> covers;
    OutcomeSet once(games), twice(games);
    for (const OutcomeCube p : primes) {
        covers.push_back(CubeOutcomes(p, games));
        OutcomeSet again = once;
        again &= covers.back();
        twice |= again;
        once |= covers.back();
    }
    OutcomeSet open = set;
    std::vector<std::size_t> chosen;
    const OutcomeSet& onlyOnce = once.Remove(twice);
    for (std::size_t i = 0; i < primes.size(); ++i) {
        if (covers[i].CountCommon(onlyOnce) == 0) continue;
        chosen.push_back(i);
        open.Remove(covers[i]);
    }
    // Greedily the product that covers most open outcomes, on a tie the one
    // with fewer terms, then the first. A product's count only falls as
    // outcomes get covered, so a count from earlier is an upper bound: the
    // top of the heap is counted again, and taken when it stays on top
    // (counting every product for every choice took seconds with thousands
    // of primes).
    const auto common = [&](std::size_t i) { return covers[i].CountCommon(open); };
    struct Candidate {
        int64_t Count;
        int32_t Terms;
        std::size_t Index;
        bool operator<(const Candidate& o) const {  // "o comes first"
            if (Count != o.Count) return Count < o.Count;
            if (Terms != o.Terms) return Terms > o.Terms;
            return Index > o.Index;
        }
    };
    std::priority_queue<Candidate> heap;
    if (!open.Empty())
        for (std::size_t i = 0; i < primes.size(); ++i)
            heap.push({common(i), CubeTerms(primes[i], games), i});
    while (!open.Empty() && !heap.empty()) {
        Candidate top = heap.top();
        heap.pop();
        top.Count = common(top.Index);
        if (!heap.empty() && top < heap.top()) {
            heap.push(top);
            continue;
        }
        chosen.push_back(top.Index);
        open.Remove(covers[top.Index]);
    }
    // The greedy choices may have made earlier ones superfluous: drop those
    // whose every outcome another one covers, the widest products kept
    // longest.
    std::sort(chosen.begin(), chosen.end(),
              [&](std::size_t a, std::size_t b) { return covers[a].Count() < covers[b].Count(); });
    std::vector<int32_t> coveredBy(static_cast<std::size_t>(set.Size()), 0);
    // A product's outcomes by its set bits: a pass over every outcome per
    // product took seconds where the set had 3^12 outcomes and hundreds of
    // products were chosen.
    for (const std::size_t i : chosen) covers[i].ForEach([&](int64_t o) { ++coveredBy[o]; });
    std::erase_if(chosen, [&](std::size_t i) {
        bool needed = false;
        covers[i].ForEach([&](int64_t o) { needed = needed || coveredBy[o] == 1; });
        if (!needed) covers[i].ForEach([&](int64_t o) { --coveredBy[o]; });
        return !needed;
    });
    std::vector<OutcomeCube> cubes;
    for (const std::size_t i : chosen) cubes.push_back(primes[i]);
    return cubes;
}

// A game's allowed results seen from the side that reads it: win, win or
// draw, draw, win or loss, draw or loss, loss, any: the better first.
int ReadingRank(uint8_t results, uint8_t side) {
    if (side == 1) results = FromAwaySide(results);
    static constexpr int kRank[8] = {7, 0, 2, 1, 5, 3, 4, 6};
    return kRank[results];
}

void PutInReadingOrder(std::vector<OutcomeCube>& cubes, int32_t games,
                       std::span<const uint8_t> readSide) {
    const auto key = [&](OutcomeCube c) {
        std::vector<int> k{CubeTerms(c, games)};
        for (int32_t g = 0; g < games; ++g)
            k.push_back(ReadingRank(CubeResults(c, g), readSide[g]));
        return k;
    };
    std::sort(cubes.begin(), cubes.end(),
              [&](OutcomeCube a, OutcomeCube b) { return key(a) < key(b); });
    OutcomeSet before(games);
    for (OutcomeCube& c : cubes) {
        for (int32_t g = 0; g < games && !before.Empty(); ++g) {
            const uint8_t results = CubeResults(c, g);
            if (results != 3 && results != 5 && results != 6) continue;
            for (int32_t r = 0; r < 3; ++r) {
                if (!((results >> r) & 1)) continue;
                if (!CubeInside(before, WithResults(c, g, static_cast<uint8_t>(1 << r)))) continue;
                c = WithResults(c, g, static_cast<uint8_t>(results & ~(1 << r)));
                break;
            }
        }
        before |= CubeOutcomes(c, games);
    }
}

}  // namespace

std::vector<OutcomeCube> PrimeCubes(const OutcomeSet& set) {
    PrimeFinder finder(std::numeric_limits<int64_t>::max());
    return finder.Primes(set);
}

std::vector<OutcomeCube> CoverOutcomes(const OutcomeSet& set, std::span<const uint8_t> readSide) {
    if (set.Empty()) return {};
    // Choosing among the primes keeps each one's outcomes as bits: a few
    // tens of megabytes at most.
    const int64_t words = static_cast<int64_t>(set.Words().size());
    PrimeFinder finder(std::max<int64_t>(256, (int64_t{4} << 20) / words));
    const std::vector<OutcomeCube>& primes = finder.Primes(set);
    std::vector<OutcomeCube> cubes = finder.GaveUp() ? GrownCover(set) : ChoosePrimes(set, primes);
    PutInReadingOrder(cubes, set.Games(), readSide);
    return cubes;
}

}  // namespace kicktab::clinch
