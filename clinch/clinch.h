// Who can still win the title, reach a top zone or stay out of the bottom
// zone, from the points alone (3 for a win, 1 for a draw, 0 for a loss).
// Every answer is exact over all completions of the remaining games; the
// definitions are in docs/outlook.md ("Clinch and elimination").
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "data/season_games.h"

namespace kicktab {

// A club's standing towards one zone "rank <= k".
enum class ClinchStatus : uint8_t {
    Guaranteed,   // 確定: every completion keeps it there, ties counted against it
    SelfReliant,  // 自力: winning all its games is enough, whatever else happens
    NeedsHelp,    // 他力: possible, but only with help from other results
    Eliminated,   // 消滅: no completion takes it there, even with ties its way
};

struct ZoneClinch {
    ClinchStatus Status = ClinchStatus::Eliminated;
    // SelfReliant only: the smallest gain p the club's remaining games can
    // give it (0 .. 3 * games, never 3 * games - 1) such that gaining at
    // least p makes it Guaranteed, whatever else happens. -1 for every
    // other status.
    int32_t Magic = -1;
    // Set when Magic is 3 * games: only winning every game is enough.
    bool NeedsEveryWin = false;

    friend bool operator==(const ZoneClinch&, const ZoneClinch&) = default;
};

struct ClubClinch {
    int32_t GamesLeft = 0;
    int32_t Points = 0;             // from played games and pushed predictions
    int32_t MaxPoints = 0;          // Points + 3 * GamesLeft
    int32_t BestRank = 0;           // 1 + the fewest clubs strictly above it
    int32_t WorstRank = 0;          // 1 + the most clubs level with or above it
    std::vector<ZoneClinch> Zones;  // one per entry of zoneMaxRanks, in that order

    friend bool operator==(const ClubClinch&, const ClubClinch&) = default;
};

struct ClinchTable {
    std::vector<ClubClinch> Clubs;  // in the order of SeasonGames::Clubs
    // Set when the cancel flag stopped the work; Clubs is then incomplete
    // and must not be shown.
    bool Cancelled = false;
};

// Answers for every club of `games` and every zone "rank <= k" in
// zoneMaxRanks (see ZoneMaxRank in data/zones.h; k <= 0 is a zone nobody
// reaches, k >= the number of clubs one everybody is in). Played and
// Predicted games count as results; every Remaining game may still end in
// a home win, a draw or an away win. Games naming a club index out of range,
// or the same club twice, are left out.
//
// Re-entrant: it keeps no state between calls, so a worker thread may run it
// while another runs it on other data. When `cancel` is given, it is read now
// and then; once it is true the call returns soon with Cancelled set.
ClinchTable ComputeClinch(const SeasonGames& games, std::span<const int32_t> zoneMaxRanks,
                          const std::atomic<bool>* cancel = nullptr);

}  // namespace kicktab
