#include "data/official_order.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace kicktab {
namespace {

// True when a comes before b on points, goal difference and goals scored.
bool Ahead(const ClubTotals& a, const ClubTotals& b) {
    if (a.Points != b.Points) return a.Points > b.Points;
    if (a.GoalDiff != b.GoalDiff) return a.GoalDiff > b.GoalDiff;
    return a.GoalsFor > b.GoalsFor;
}

// Insertion sort by the criteria, then by index: for head-to-head groups
// (a few clubs) and for tables whose totals do not fit a packed key.
void SortClubs(std::span<int32_t> clubs, std::span<const ClubTotals> totals) {
    for (std::size_t i = 1; i < clubs.size(); ++i) {
        const int32_t c = clubs[i];
        std::size_t j = i;
        for (; j > 0; --j) {
            const int32_t p = clubs[j - 1];
            if (!(Ahead(totals[c], totals[p]) || (totals[c] == totals[p] && c < p))) break;
            clubs[j] = p;
        }
        clubs[j] = c;
    }
}

// The three totals as one number that orders like them: a mixed-radix
// number over the ranges the table spans (points, then goal difference,
// then goals scored, each less its lowest value) in value; the key is that
// times the number of clubs plus n - 1 - index, so that no two keys are
// equal and a lower index comes first among equal totals. False when that
// would not fit 31 bits, which no real table comes near.
bool PackKeys(std::span<const ClubTotals> totals, std::vector<int32_t>& key,
              std::vector<int32_t>& value) {
    if (totals.empty()) return true;
    ClubTotals low = totals[0], high = totals[0];
    for (const ClubTotals& t : totals) {
        low = {std::min(low.Points, t.Points), std::min(low.GoalDiff, t.GoalDiff),
               std::min(low.GoalsFor, t.GoalsFor)};
        high = {std::max(high.Points, t.Points), std::max(high.GoalDiff, t.GoalDiff),
                std::max(high.GoalsFor, t.GoalsFor)};
    }
    const int64_t n = static_cast<int64_t>(totals.size());
    const int64_t points = int64_t{high.Points} - low.Points + 1;
    const int64_t diffs = int64_t{high.GoalDiff} - low.GoalDiff + 1;
    const int64_t goals = int64_t{high.GoalsFor} - low.GoalsFor + 1;
    int64_t span = n;
    for (int64_t range : {points, diffs, goals}) {
        if (range > INT32_MAX / span) return false;
        span *= range;
    }
    for (std::size_t i = 0; i < totals.size(); ++i) {
        const ClubTotals& t = totals[i];
        const int64_t v =
            ((t.Points - int64_t{low.Points}) * diffs + (t.GoalDiff - int64_t{low.GoalDiff})) *
                goals +
            (t.GoalsFor - int64_t{low.GoalsFor});
        value[i] = static_cast<int32_t>(v);
        key[i] = static_cast<int32_t>(v * n + (n - 1 - static_cast<int64_t>(i)));
    }
    return true;
}

// Each club's place is the number of keys above its own: branch-free and
// vectorised, eight clubs' counts at a time kept in registers while every
// key goes past (the keys are 32 bits so that the baseline instruction set
// compares four at once). With a few dozen clubs this beats any sort, whose
// comparisons mispredict. key: padded to a multiple of 8 with INT32_MIN.
void PlaceByKey(std::span<const int32_t> key, std::span<int32_t> clubs) {
    const std::size_t n = clubs.size();
    for (std::size_t first = 0; first < n; first += 8) {
        const int32_t* const mine = key.data() + first;
        int32_t ahead[8] = {};
        for (std::size_t j = 0; j < n; ++j) {
            const int32_t k = key[j];
            for (int i = 0; i < 8; ++i) ahead[i] += k > mine[i];
        }
        for (std::size_t i = first; i < std::min(first + 8, n); ++i)
            clubs[ahead[i - first]] = static_cast<int32_t>(i);
    }
}

// Ranks positions [first, last) of order.Clubs, already sorted by key:
// equal keys share the rank of the first of them and are level.
void AssignRanks(OfficialOrder& order, std::size_t first, std::size_t last,
                 std::span<const ClubTotals> key) {
    std::size_t start = first;
    for (std::size_t p = first; p < last; ++p) {
        const int32_t c = order.Clubs[p];
        if (p > first && !(key[c] == key[order.Clubs[p - 1]])) start = p;
        order.Rank[c] = static_cast<int32_t>(start) + 1;
        const bool levelBefore = start < p;
        const bool levelAfter = p + 1 < last && key[c] == key[order.Clubs[p + 1]];
        order.Level[c] = levelBefore || levelAfter;
    }
}

// The mini-table of the games among the clubs at positions [first, last),
// which are level on the three totals, and their order by it.
void BreakTieByHeadToHead(OfficialOrder& order, std::size_t first, std::size_t last,
                          std::span<const GameScore> results) {
    const std::span<int32_t> group(order.Clubs.data() + first, last - first);
    const int32_t id = static_cast<int32_t>(first);
    for (int32_t c : group) {
        order.GroupOf[c] = id;
        order.HeadToHead[c] = {};
    }
    for (const GameScore& g : results)
        if (order.GroupOf[g.Home] == id && order.GroupOf[g.Away] == id)
            AddResult(order.HeadToHead, g);
    SortClubs(group, order.HeadToHead);
    AssignRanks(order, first, last, order.HeadToHead);
    for (int32_t c : group) order.GroupOf[c] = -1;
}

// Ranks and marks of clubs already in order by the three totals (then by
// index), and head-to-head for each group level on all three when tied.
void FinishOrder(std::span<const ClubTotals> totals, std::span<const GameScore> results,
                 OfficialOrder& order, bool tied) {
    const std::size_t n = totals.size();
    order.GroupOf.resize(n, -1);
    order.HeadToHead.resize(n);
    for (std::size_t p = 0; p < n; ++p) {
        order.Rank[order.Clubs[p]] = static_cast<int32_t>(p) + 1;
        order.Level[order.Clubs[p]] = 0;
    }
    if (!tied) return;  // 99 % of simulated final tables
    for (std::size_t first = 0; first < n;) {
        std::size_t last = first + 1;
        while (last < n && totals[order.Clubs[last]] == totals[order.Clubs[first]]) ++last;
        if (last - first > 1) BreakTieByHeadToHead(order, first, last, results);
        first = last;
    }
}

bool AnyNeighboursLevel(std::span<const ClubTotals> totals, std::span<const int32_t> clubs) {
    bool tied = false;
    for (std::size_t p = 1; p < clubs.size(); ++p) tied |= totals[clubs[p]] == totals[clubs[p - 1]];
    return tied;
}

}  // namespace

void OrderOfficially(std::span<const ClubTotals> totals, std::span<const GameScore> results,
                     OfficialOrder& order) {
    const std::size_t n = totals.size();
    order.Clubs.resize(n);
    order.Rank.resize(n);
    order.Level.resize(n);
    order.Key.assign((n + 7) / 8 * 8, INT32_MIN);
    order.Value.resize(n);
    bool tied = false;
    if (PackKeys(totals, order.Key, order.Value)) {
        PlaceByKey(order.Key, order.Clubs);
        for (std::size_t p = 1; p < n; ++p)
            tied |= order.Value[order.Clubs[p]] == order.Value[order.Clubs[p - 1]];
    } else {
        std::iota(order.Clubs.begin(), order.Clubs.end(), 0);
        SortClubs(order.Clubs, totals);
        tied = AnyNeighboursLevel(totals, order.Clubs);
    }
    FinishOrder(totals, results, order, tied);
}

void ReorderOfficially(std::span<const ClubTotals> totals, std::span<const GameScore> results,
                       OfficialOrder& order) {
    const std::size_t n = totals.size();
    if (order.Clubs.size() != n) {
        OrderOfficially(totals, results, order);
        return;
    }
    order.Rank.resize(n);
    order.Level.resize(n);
    SortClubs(order.Clubs, totals);
    FinishOrder(totals, results, order, AnyNeighboursLevel(totals, order.Clubs));
}

}  // namespace kicktab
