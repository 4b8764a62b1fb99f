/*
 * Writes the rank, club, games and points columns most views share, for the latest matchday or an
 * earlier one. The chosen matchday's totals and rank are first copied into slot 0 of every team,
 * which is what CompareStandings reads. Sorting therefore has to come after that copy, and the
 * rows are then written in the sorted order.
 */
#include "views/row_header.h"

#include <cstdio>

#include "data/standings.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// Totals and rank after matchday m copied into slot 0.
void CopyMatchdayToSlot0(TeamRec& t, int32_t m) {
    // A team without this matchday keeps its old slot 0 and is sorted by it.
    if (!HasMatchday(t, m)) return;
    t.Rank[0] = t.Rank[m];
    t.CumPoints[0] = t.CumPoints[m];
    t.CumGoalsFor[0] = t.CumGoalsFor[m];
    t.CumGoalsAgainst[0] = t.CumGoalsAgainst[m];
    t.CumGoalDiff[0] = t.CumGoalDiff[m];
}

// Games with a result up to matchday m.
int32_t PlayedBy(const TeamRec& t, int32_t m) {
    int32_t played = 0;
    // Counting stops at the first matchday the team lacks; Points of -1 marks a game without a
    // result.
    for (int32_t k = 1; k <= m && HasMatchday(t, k); ++k)
        if (t.Points[k] != -1) ++played;
    return played;
}

}  // namespace

void CopyLatestToSlot0(const SeasonData& data, TeamRec& t) {
    CopyMatchdayToSlot0(t, data.MaxMatchday);
}

void WriteRowHeader(const ViewFill& f, int32_t asOf) {
    SeasonData& d = f.Data;
    // An asOf of 0 or less, or at or past the last matchday, means the latest: with MaxMatchday
    // 34, asOf 40 is treated as 34.
    const bool latest = asOf <= 0 || asOf >= d.MaxMatchday;
    for (auto& t : d.TeamL) CopyMatchdayToSlot0(*t, latest ? d.MaxMatchday : asOf);
    SortTeams(d, CompareStandings);

    GridModel& g = f.Grid();
    const int teams = static_cast<int>(d.TeamL.size());
    // One entry per grid row; row 0, the header, keeps an empty name.
    f.Pane.RowClubs.assign(static_cast<std::size_t>(teams) + 1, std::string());
    for (int p = 0; p < teams; ++p) {
        const TeamRec& t = *d.TeamL[p];
        const int r = p + 1;
        g.SetCell(0, r, RowHeaderName(r, t.Name));
        f.Pane.RowClubs[static_cast<std::size_t>(r)] = t.Name;
        g.SetCell(1, r, "");
        // The latest standings use the stored Played count; earlier ones recount up to asOf.
        g.SetCell(2, r, std::to_string(latest ? t.Played : PlayedBy(t, asOf)));
        g.SetCell(3, r, t.CumPoints.empty() ? "" : std::to_string(t.CumPoints[0]));
        // Clears the per-matchday columns: with 34 matchdays, columns 4 to 37.
        for (int c = 4; c <= d.MaxMatchday + 3; ++c) g.SetCell(c, r, "");
    }
    g.SetRowCount(teams + 1);
}

std::string RowHeaderName(int rank, std::string_view name) {
    char number[16];
    // The rank is zero-padded to two digits and followed by a space: 7 gives "07 ".
    std::snprintf(number, sizeof number, "%02d ", rank);
    return number + ShownClubName(name);
}

}  // namespace kicktab
