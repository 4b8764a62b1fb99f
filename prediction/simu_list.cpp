/*
 * Lists the club sides that have no result yet. BuildSimuList walks each club's slots from 1 and
 * keeps those with Points -1 and a scheduled 'H' or 'A'. SortSimuList then orders the list by
 * matchday and game number. The sort is stable, so the two sides of one game keep the order TeamL
 * gave them.
 */
#include "prediction/simu_list.h"

#include <algorithm>

#include "data/text_field.h"

namespace kicktab {

SimuList BuildSimuList(const SeasonData& data) {
    SimuList list;
    for (const auto& team : data.TeamL) {
        const TeamRec& t = *team;
        // A record made before MaxMatchday grew has fewer slots; read only those it has.
        const int32_t last =
            std::min<int32_t>(data.MaxMatchday, static_cast<int32_t>(t.Points.size()) - 1);
        for (int32_t m = 1; m <= last; ++m) {
            // Points -1 marks a slot with no result.
            if (t.Points[m] != -1) continue;
            const char ha = t.HomeAway[m];
            // A slot with no 'H' or 'A' has no game scheduled and is skipped.
            if (ha != 'H' && ha != 'A') continue;
            SimuRec r;
            r.Name = t.Name;
            r.Matchday = m;
            r.Date = FitField(t.GameDate[m], kSimuDateBytes);
            r.GameNo = t.GameNo[m];
            r.HomeAway = ha;
            // A club with no ranks gets -1.
            r.Rank = t.Rank.empty() ? -1 : t.Rank[0];
            list.push_back(std::move(r));
        }
    }
    return list;
}

int CompareSimuRec(const SimuRec& a, const SimuRec& b) {
    if (a.Matchday != b.Matchday) return a.Matchday < b.Matchday ? -1 : 1;
    if (a.GameNo != b.GameNo) return a.GameNo < b.GameNo ? -1 : 1;
    return 0;
}

void SortSimuList(SimuList& list) {
    // A stable sort is needed because equal keys are common: both sides of every game compare
    // equal.
    std::stable_sort(list.begin(), list.end(),
                     [](const SimuRec& a, const SimuRec& b) { return CompareSimuRec(a, b) < 0; });
}

}  // namespace kicktab
