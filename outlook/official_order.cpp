#include "outlook/official_order.h"

#include <algorithm>

namespace kicktab {
namespace {

// True when a comes before b on points, goal difference and goals scored.
bool Ahead(const ClubTotals& a, const ClubTotals& b) {
    if (a.Points != b.Points) return a.Points > b.Points;
    if (a.GoalDiff != b.GoalDiff) return a.GoalDiff > b.GoalDiff;
    return a.GoalsFor > b.GoalsFor;
}

// Insertion sort of clubs[first, last) by the criteria, then by index: the
// tables have a few dozen clubs at most and are mostly sorted already in
// the simulation's hot loop (the order of the previous run is kept).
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
    for (int32_t c : group) {
        order.GroupOf[c] = static_cast<int32_t>(first);
        order.HeadToHead[c] = {};
    }
    const int32_t id = static_cast<int32_t>(first);
    for (const GameScore& g : results)
        if (order.GroupOf[g.Home] == id && order.GroupOf[g.Away] == id)
            AddResult(order.HeadToHead, g);
    SortClubs(group, order.HeadToHead);
    AssignRanks(order, first, last, order.HeadToHead);
    for (int32_t c : group) order.GroupOf[c] = -1;
}

}  // namespace

void OrderOfficially(std::span<const ClubTotals> totals, std::span<const GameScore> results,
                     OfficialOrder& order) {
    const std::size_t n = totals.size();
    // The previous order is a good start for insertion sort; a table of
    // another size starts from the index order.
    if (order.Clubs.size() != n) {
        order.Clubs.resize(n);
        for (std::size_t i = 0; i < n; ++i) order.Clubs[i] = static_cast<int32_t>(i);
        order.GroupOf.assign(n, -1);
        order.HeadToHead.assign(n, {});
    }
    order.Rank.resize(n);
    order.Level.resize(n);
    SortClubs(order.Clubs, totals);

    for (std::size_t first = 0; first < n;) {
        std::size_t last = first + 1;
        while (last < n && totals[order.Clubs[last]] == totals[order.Clubs[first]]) ++last;
        if (last - first == 1) {
            order.Rank[order.Clubs[first]] = static_cast<int32_t>(first) + 1;
            order.Level[order.Clubs[first]] = 0;
        } else {
            BreakTieByHeadToHead(order, first, last, results);
        }
        first = last;
    }
}

}  // namespace kicktab
