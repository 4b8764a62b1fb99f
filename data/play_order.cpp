/*
 * Lists one club's games from its per-matchday slots, with the score when one is known and both
 * clubs' ranks when FindTeamRank finds them, sorted so games without result follow every dated
 * game. ForEachClubsPlayOrder does this for each club of TeamL in turn, and the two comparers
 * return -1, 0 or 1.
 */
#include "data/play_order.h"

#include <algorithm>

namespace kicktab {
namespace {

int CompareInt(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// std::string compares as unsigned char (char_traits<char>::compare).
int CompareBytes(const std::string& a, const std::string& b) {
    // Folds compare's result to -1, 0 or 1 so that comparisons chain with if (int c = ...).
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

PlayOrderList BuildPlayOrder(const SeasonData& data, const TeamRec& team) {
    PlayOrderList games;
    const int32_t ownRank = FindTeamRank(data, team.Name);
    // Keeps m within Opponent: with MaxMatchday 34 and 35 slots the last matchday is 34, and with
    // 10 slots it is 9.
    const int32_t last =
        std::min<int32_t>(data.MaxMatchday, static_cast<int32_t>(team.Opponent.size()) - 1);
    for (int32_t m = 1; m <= last; ++m) {
        if (team.Opponent[m].empty()) continue;
        PlayOrderRec rec;
        rec.Matchday = m;
        rec.Date = team.GameDate[m];
        // Points -1 marks a game without result; its key sorts it last, and ComparePlayOrder's
        // matchday tie-break orders such games among themselves.
        rec.SortKey = team.Points[m] == -1 ? std::string(kNoResultSortKey) : rec.Date;
        rec.Opponent = team.Opponent[m];
        rec.HomeAway = team.HomeAway[m];
        if (team.Points[m] >= 0) {
            rec.Points = team.Points[m];
            rec.GoalsFor = team.GoalsFor[m];
            rec.GoalsAgainst = team.GoalsAgainst[m];
        }
        const int32_t opponentRank = FindTeamRank(data, rec.Opponent);
        if (opponentRank > 0) rec.OpponentRank = opponentRank;
        if (ownRank > 0) rec.OwnRank = ownRank;
        games.push_back(std::move(rec));
    }
    std::stable_sort(games.begin(), games.end(), [](const PlayOrderRec& a, const PlayOrderRec& b) {
        return ComparePlayOrder(a, b) < 0;
    });
    return games;
}

void ForEachClubsPlayOrder(const SeasonData& data,
                           const std::function<void(std::size_t position, const TeamRec& team,
                                                    const PlayOrderList& games)>& visit) {
    for (std::size_t p = 0; p < data.TeamL.size(); ++p) {
        const TeamRec& team = *data.TeamL[p];
        visit(p, team, BuildPlayOrder(data, team));
    }
}

int ComparePlayOrder(const PlayOrderRec& a, const PlayOrderRec& b) {
    if (int c = CompareBytes(a.SortKey, b.SortKey)) return c;
    return CompareInt(a.Matchday, b.Matchday);
}

int CompareMonthTeam(const PlayOrderRec& a, const PlayOrderRec& b) {
    if (int c = CompareBytes(a.Date, b.Date)) return c;
    return CompareInt(a.OwnRank, b.OwnRank);
}

}  // namespace kicktab
