#include "data/standings.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "data/official_order.h"

namespace kicktab {
namespace {

int CompareInt(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Insertion sort: stable, and the lists sorted here are nearly in order
// already (a view sorts the list the standings left), so it runs in about
// one pass.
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

void CountResult(TeamRec& t, int32_t points) {
    ++t.Played;
    if (points == 3) ++t.Wins;
    if (points == 1) ++t.Draws;
    if (points == 0) ++t.Losses;
}

// The results of matchdays 1..m among the given clubs (numbers into club),
// each game once: from its home side's slot.
void GamesAmong(const std::vector<TeamRec*>& club, const std::vector<int32_t>& among, int32_t m,
                std::vector<GameScore>& out) {
    out.clear();
    for (const int32_t home : among) {
        const TeamRec& t = *club[home];
        for (int32_t k = 1; k <= m; ++k) {
            if (t.HomeAway[k] != 'H' || t.Points[k] < 0) continue;
            for (const int32_t away : among)
                if (away != home && club[away]->Name == t.Opponent[k])
                    out.push_back({home, away, t.GoalsFor[k], t.GoalsAgainst[k]});
        }
    }
}

// The official order of matchday m from its totals, starting from the
// order of the matchday before. level and results are working space.
void OrderMatchday(const std::vector<TeamRec*>& club, std::span<const ClubTotals> totals, int32_t m,
                   OfficialOrder& order, std::vector<int32_t>& level,
                   std::vector<GameScore>& results) {
    ReorderOfficially(totals, {}, order);
    // Without games every club level on the three totals stays level.
    // Head-to-head reads only the games among those clubs, so only they are
    // gathered, and only then: gathering every game for every matchday
    // would cost more than the rest of the ranking.
    level.clear();
    for (std::size_t c = 0; c < totals.size(); ++c)
        if (order.Level[c]) level.push_back(static_cast<int32_t>(c));
    if (level.empty()) return;
    GamesAmong(club, level, m, results);
    ReorderOfficially(totals, results, order);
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
            CountResult(t, t.Points[1]);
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
            CountResult(t, t.Points[m]);
        }
    }
}

void ComputeRanks(SeasonData& data) {
    const int32_t last = data.MaxMatchday;
    if (last < 1) return;
    for (const auto& team : data.TeamL)
        if (team->Rank.size() <= static_cast<std::size_t>(last)) return;

    // Clubs are numbered in name order, the order the official one leaves
    // clubs level after head-to-head in.
    const std::size_t n = data.TeamL.size();
    std::vector<std::size_t> slot(n);  // club number -> position in TeamL
    std::iota(slot.begin(), slot.end(), std::size_t{0});
    std::sort(slot.begin(), slot.end(), [&](std::size_t a, std::size_t b) {
        return CompareClubNames(data.TeamL[a]->Name, data.TeamL[b]->Name) < 0;
    });
    std::vector<TeamRec*> club(n);
    for (std::size_t c = 0; c < n; ++c) club[c] = data.TeamL[slot[c]].get();

    std::vector<ClubTotals> totals(n);
    std::vector<int32_t> level;
    std::vector<GameScore> results;
    OfficialOrder order;
    for (int32_t m = 1; m <= last; ++m) {
        // The totals the views show for the matchday.
        bool anyResult = false;
        for (std::size_t c = 0; c < n; ++c) {
            const TeamRec& t = *club[c];
            totals[c] = {t.CumPoints[m], t.CumGoalDiff[m], t.CumGoalsFor[m]};
            anyResult |= t.Points[m] >= 0;
        }
        // A matchday without a result leaves totals and head-to-head, and
        // so the order, as they were: most matchdays early in a season.
        if (m > 1 && !anyResult) {
            for (TeamRec* t : club) t->Rank[m] = t->Rank[m - 1];
            continue;
        }
        OrderMatchday(club, totals, m, order, level, results);
        for (std::size_t p = 0; p < n; ++p)
            club[order.Clubs[p]]->Rank[m] = static_cast<int32_t>(p) + 1;
    }

    TeamList sorted;
    sorted.reserve(n);
    for (const int32_t c : order.Clubs) sorted.push_back(std::move(data.TeamL[slot[c]]));
    data.TeamL = std::move(sorted);
    for (auto& team : data.TeamL) {
        TeamRec& t = *team;
        t.CumPoints[0] = t.CumPoints[last];
        t.CumGoalDiff[0] = t.CumGoalDiff[last];
        t.CumGoalsFor[0] = t.CumGoalsFor[last];
        t.Rank[0] = t.Rank[last];
    }
}

int CompareStandings(const TeamRec& a, const TeamRec& b) {
    // -1 (never ranked) goes after every rank.
    const auto key = [](const TeamRec& t) {
        return t.Rank[0] >= 1 ? static_cast<uint32_t>(t.Rank[0]) : UINT32_MAX;
    };
    if (const uint32_t ka = key(a), kb = key(b); ka != kb) return ka < kb ? -1 : 1;
    return CompareClubNames(a.Name, b.Name);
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
