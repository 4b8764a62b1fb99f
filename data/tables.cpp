#include "data/tables.h"

#include "data/text_field.h"

namespace kicktab {

TeamRec::TeamRec(std::string_view name, int32_t maxMatchday) : Name(FitField(name, kTeamNameBytes)) {
    const std::size_t n = static_cast<std::size_t>(maxMatchday < 0 ? 0 : maxMatchday) + 1;
    GameDate.assign(n, std::string());
    GameNo.assign(n, 0);
    Opponent.assign(n, std::string());
    HomeAway.assign(n, '0');
    KickOff.assign(n, std::string());
    Points.assign(n, -1);
    GoalsFor.assign(n, -1);
    GoalsAgainst.assign(n, -1);
    Attendance.assign(n, 0);
    Rank.assign(n, -1);
    CumPoints.assign(n, 0);
    CumGoalsFor.assign(n, 0);
    CumGoalsAgainst.assign(n, 0);
    CumGoalDiff.assign(n, 0);
    ResultSource.assign(n, -1);
}

int32_t FindTeam(SeasonData& data, std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < data.TeamL.size(); ++i) {
        if (data.TeamL[i]->Name == name) {
            data.CurrentTeam = data.TeamL[i].get();
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

int32_t FindOrAddTeam(SeasonData& data, std::string_view name) {
    // Names are kept cut to their field, so look the cut name up.
    const std::string fitted = FitField(name, kTeamNameBytes);
    if (fitted.empty()) {
        data.CurrentTeam = nullptr;
        return -1;
    }
    const int32_t found = FindTeam(data, fitted);
    if (found >= 0) return found;
    if (data.TeamL.size() >= kMaxClubs) {
        data.CurrentTeam = nullptr;
        return -1;
    }
    data.TeamL.push_back(std::make_unique<TeamRec>(fitted, data.MaxMatchday));
    data.CurrentTeam = data.TeamL.back().get();
    return -1;
}

int32_t FindTeamRank(const SeasonData& data, std::string_view name) {
    for (std::size_t i = 0; i < data.TeamL.size(); ++i) {
        const TeamRec& t = *data.TeamL[i];
        if (t.Name == name) {
            const int32_t pos = static_cast<int32_t>(i) + 1;
            return (!t.Rank.empty() && t.Rank[0] == pos) ? pos : -1;
        }
    }
    return -1;
}

void ClearTables(SeasonData& data) {
    data.CurrentTeam = nullptr;
    data.TeamL.clear();
    data.GameL.clear();
    data.TextBuf.clear();
    data.TextBuf.shrink_to_fit();
    data.TextLen = 0;
}

}  // namespace kicktab
