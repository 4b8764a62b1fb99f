/*
 * Builds club records whose fifteen per-matchday arrays share one block sized up front, and finds,
 * adds, ranks and clears the clubs of a SeasonData. FindOrAddTeam and FindTeam match names after
 * the same cut to kTeamNameBytes, so a name longer than its field finds the record made from it.
 */
#include "data/tables.h"

#include "data/text_field.h"

namespace kicktab {

namespace {

// A negative MaxMatchday counts as 0, so slot 0 always exists; 38 matchdays give 39 slots.
std::size_t SlotCount(int32_t maxMatchday) {
    return static_cast<std::size_t>(maxMatchday < 0 ? 0 : maxMatchday) + 1;
}

// Bytes of all fifteen arrays, each start rounded up for its alignment.
std::size_t BlockBytes(int32_t maxMatchday) {
    const std::size_t n = SlotCount(maxMatchday);
    // Each array's start is rounded up to 8 bytes; 39 int32 slots take 156 bytes and round to 160.
    // The block holds three string arrays, eleven int32 arrays and the one char array.
    const auto round = [](std::size_t bytes) { return (bytes + 7) & ~std::size_t{7}; };
    return 3 * round(n * sizeof(std::string)) + 11 * round(n * sizeof(int32_t)) + round(n);
}

}  // namespace

// Members start in declaration order, so block_ and arrays_ exist before any array draws from
// them; once the block is spent the resource falls back to the heap.
TeamRec::TeamRec(std::string_view name, int32_t maxMatchday)
    : Name(FitField(name, kTeamNameBytes)),
      block_(std::make_unique_for_overwrite<std::byte[]>(BlockBytes(maxMatchday))),
      arrays_(block_.get(), BlockBytes(maxMatchday)),
      GameDate(SlotCount(maxMatchday), &arrays_),
      GameNo(SlotCount(maxMatchday), 0, &arrays_),
      Opponent(SlotCount(maxMatchday), &arrays_),
      HomeAway(SlotCount(maxMatchday), '0', &arrays_),
      KickOff(SlotCount(maxMatchday), &arrays_),
      Points(SlotCount(maxMatchday), -1, &arrays_),
      GoalsFor(SlotCount(maxMatchday), -1, &arrays_),
      GoalsAgainst(SlotCount(maxMatchday), -1, &arrays_),
      Attendance(SlotCount(maxMatchday), 0, &arrays_),
      Rank(SlotCount(maxMatchday), -1, &arrays_),
      CumPoints(SlotCount(maxMatchday), 0, &arrays_),
      CumGoalsFor(SlotCount(maxMatchday), 0, &arrays_),
      CumGoalsAgainst(SlotCount(maxMatchday), 0, &arrays_),
      CumGoalDiff(SlotCount(maxMatchday), 0, &arrays_),
      ResultSource(SlotCount(maxMatchday), -1, &arrays_) {}

int32_t FindTeam(const SeasonData& data, std::string_view name) {
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < data.TeamL.size(); ++i)
        if (data.TeamL[i]->Name == name) return static_cast<int32_t>(i);
    return -1;
}

TeamRec* FindOrAddTeam(SeasonData& data, std::string_view name) {
    // Names are kept cut to their field, so look the cut name up.
    const std::string fitted = FitField(name, kTeamNameBytes);
    if (fitted.empty()) return nullptr;
    if (const int32_t found = FindTeam(data, fitted); found >= 0) return data.TeamL[found].get();
    // At the cap nothing is added and the caller gets nullptr, as for an empty name.
    if (data.TeamL.size() >= kMaxClubs) return nullptr;
    data.TeamL.push_back(std::make_unique<TeamRec>(fitted, data.MaxMatchday));
    return data.TeamL.back().get();
}

int32_t FindTeamRank(const SeasonData& data, std::string_view name) {
    for (std::size_t i = 0; i < data.TeamL.size(); ++i) {
        const TeamRec& t = *data.TeamL[i];
        if (t.Name == name) {
            const int32_t pos = static_cast<int32_t>(i) + 1;
            // The position is a rank only while TeamL is sorted as Rank[0] says; otherwise -1.
            return (!t.Rank.empty() && t.Rank[0] == pos) ? pos : -1;
        }
    }
    return -1;
}

int CompareClubNames(std::string_view a, std::string_view b) {
    if (const int c = CompareInCp932Order(a, b); c != 0) return c;
    // Two names with one code page 932 form still order by UTF-8 bytes, so only equal names
    // compare 0.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void ClearTables(SeasonData& data) {
    data.TeamL.clear();
    data.GameL.clear();
    data.TextBuf.clear();
    data.TextBuf.shrink_to_fit();
    data.TextLen = 0;
}

}  // namespace kicktab
