#include "data/standings.h"

#include <algorithm>
#include <cstring>

namespace kicktab {
namespace {

int CompareInt(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Unsigned byte order: an ASCII letter sorts before any double-byte lead byte.
int CompareBytes(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c;
    return CompareInt(static_cast<int32_t>(a.size()), static_cast<int32_t>(b.size()));
}

// Insertion sort: stable, and the standings of one matchday are nearly
// those of the one before, so it runs in about one pass.
template <typename Compare>
void InsertionSort(TeamList& list, Compare compare) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (compare(*list[i - 1], *list[i]) <= 0) continue;
        std::unique_ptr<TeamRec> moving = std::move(list[i]);
        std::size_t j = i;
        while (j > 0 && compare(*list[j - 1], *moving) > 0) {
            list[j] = std::move(list[j - 1]);
            --j;
        }
        list[j] = std::move(moving);
    }
}

void AddResult(TeamRec& t, int32_t points) {
    ++t.Played;
    if (points == 3) ++t.Wins;
    if (points == 1) ++t.Draws;
    if (points == 0) ++t.Losses;
}

}  // namespace

void ComputeCumulative(SeasonData& data) {
    const int32_t last = data.MaxMatchday;
    for (auto& team : data.TeamL) {
        TeamRec& t = *team;
        t.Played = t.Wins = t.Draws = t.Losses = 0;
        if (last < 1 || t.Points.size() <= static_cast<std::size_t>(last)) continue;
        if (t.Points[1] >= 0) {
            t.CumPoints[1] = t.Points[1];
            t.CumGoalsFor[1] = t.GoalsFor[1];
            t.CumGoalsAgainst[1] = t.GoalsAgainst[1];
            AddResult(t, t.Points[1]);
        } else {
            t.CumPoints[1] = t.CumGoalsFor[1] = t.CumGoalsAgainst[1] = 0;
        }
        // Without a result both goal slots hold -1, so the difference is 0.
        t.CumGoalDiff[1] = t.GoalsFor[1] - t.GoalsAgainst[1];
        for (int32_t m = 2; m <= last; ++m) {
            if (t.Points[m] == -1) {
                t.CumPoints[m] = t.CumPoints[m - 1];
                t.CumGoalsFor[m] = t.CumGoalsFor[m - 1];
                t.CumGoalsAgainst[m] = t.CumGoalsAgainst[m - 1];
                t.CumGoalDiff[m] = t.CumGoalDiff[m - 1];
                continue;
            }
            t.CumPoints[m] = t.CumPoints[m - 1] + t.Points[m];
            t.CumGoalsFor[m] = t.CumGoalsFor[m - 1] + t.GoalsFor[m];
            t.CumGoalsAgainst[m] = t.CumGoalsAgainst[m - 1] + t.GoalsAgainst[m];
            t.CumGoalDiff[m] = t.CumGoalsFor[m] - t.CumGoalsAgainst[m];
            AddResult(t, t.Points[m]);
        }
    }
}

void ComputeRanks(SeasonData& data) {
    const int32_t last = data.MaxMatchday;
    if (last < 1) return;
    for (const auto& team : data.TeamL)
        if (team->Rank.size() <= static_cast<std::size_t>(last)) return;
    // Each matchday is sorted by its own totals where they lie; slot 0 gets
    // the last matchday's once, as copying them every time would leave it.
    for (int32_t m = 1; m <= last; ++m) {
        InsertionSort(data.TeamL, [m](const TeamRec& a, const TeamRec& b) {
            if (int c = CompareInt(b.CumPoints[m], a.CumPoints[m])) return c;
            if (int c = CompareInt(b.CumGoalDiff[m], a.CumGoalDiff[m])) return c;
            if (int c = CompareInt(b.CumGoalsFor[m], a.CumGoalsFor[m])) return c;
            return CompareBytes(a.Name, b.Name);
        });
        int32_t position = 0;
        for (auto& team : data.TeamL) team->Rank[m] = ++position;
    }
    for (auto& team : data.TeamL) {
        TeamRec& t = *team;
        t.CumPoints[0] = t.CumPoints[last];
        t.CumGoalDiff[0] = t.CumGoalDiff[last];
        t.CumGoalsFor[0] = t.CumGoalsFor[last];
        t.Rank[0] = t.Rank[last];
    }
}

int CompareStandings(const TeamRec& a, const TeamRec& b) {
    if (int c = CompareInt(b.CumPoints[0], a.CumPoints[0])) return c;
    if (int c = CompareInt(b.CumGoalDiff[0], a.CumGoalDiff[0])) return c;
    if (int c = CompareInt(b.CumGoalsFor[0], a.CumGoalsFor[0])) return c;
    return CompareBytes(a.Name, b.Name);
}

int CompareRoundOrder(const TeamRec& a, const TeamRec& b) {
    if (int c = CompareInt(a.GameNo[0], b.GameNo[0])) return c;
    return CompareInt(a.Rank[0], b.Rank[0]);
}

int CompareGames(const GameRec& a, const GameRec& b) {
    if (int c = CompareInt(a.Matchday, b.Matchday)) return c;
    return CompareInt(a.LineNo, b.LineNo);
}

void SortTeams(SeasonData& data, int (*compare)(const TeamRec&, const TeamRec&)) {
    InsertionSort(data.TeamL, compare);
}

}  // namespace kicktab
