// The zones of the table a fan follows in the run-in: the title, the upper
// places (continental places, promotion, play-off places) and the bottom
// places. The clinch and outlook engines work on "rank <= k"; a bottom
// zone of r places is "staying out of it", rank <= N - r.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kicktab {

enum class ZoneKind : uint8_t { Top, Bottom };

struct Zone {
    ZoneKind Kind = ZoneKind::Top;
    int32_t Places = 1;  // Top: ranks 1..Places; Bottom: the last Places ranks

    friend bool operator==(const Zone&, const Zone&) = default;
};

// The zones of the league's current rules for a division ("J1", "J2", "J3",
// as in the division box) of `clubs` clubs, top zones first by size, then
// the bottom zone. Zones that do not fit the number of clubs are left out.
std::vector<Zone> DefaultZones(std::string_view division, int32_t clubs);

// The k of "rank <= k" that a club must reach to be in (Top) or to stay out
// of (Bottom) the zone, among `clubs` clubs.
int32_t ZoneMaxRank(const Zone& zone, int32_t clubs);

}  // namespace kicktab
