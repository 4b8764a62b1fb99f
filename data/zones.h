// The zones of the table a fan follows in the run-in: the title, the upper
// places (continental places, promotion, play-off places) and the bottom
// places. The clinch and outlook engines work on "rank <= k"; a bottom
// zone of r places is "staying out of it", rank <= N - r.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kicktab {

enum class ZoneKind : uint8_t { Top, Bottom };

struct Zone {
    ZoneKind Kind = ZoneKind::Top;
    int32_t Places = 1;  // Top: ranks 1..Places; Bottom: the last Places ranks

    friend bool operator==(const Zone&, const Zone&) = default;
};

// The most zones a division may be given: more would only crowd the view.
inline constexpr std::size_t kMaxZones = 8;
// The most places a zone may have in text; no division comes near it.
inline constexpr int32_t kMaxZonePlaces = 999;

// The zones of the league's current rules for a division ("J1", "J2", "J3",
// as in the division box) of `clubs` clubs, top zones first by size, then
// the bottom zone. Zones that do not fit the number of clubs are left out.
std::vector<Zone> DefaultZones(std::string_view division, int32_t clubs);

// The zones of a division as shown: `chosen` (the user's, in their order)
// when it is not empty, else DefaultZones; either way without the zones
// that do not fit the number of clubs.
std::vector<Zone> ZonesForDivision(std::string_view division, int32_t clubs,
                                   std::span<const Zone> chosen);

// The zones that fit `clubs` clubs, in their order: those with at least one
// place and fewer places than there are clubs (a zone of every club tells
// nothing).
std::vector<Zone> ZonesThatFit(std::span<const Zone> zones, int32_t clubs);

// The k of "rank <= k" that a club must reach to be in (Top) or to stay out
// of (Bottom) the zone, among `clubs` clubs.
int32_t ZoneMaxRank(const Zone& zone, int32_t clubs);

// Zones as the settings file and the command line write them: a comma list
// of T<k> (ranks 1..k) and B<r> (the last r ranks), e.g. "T1,T3,B3". Blanks
// around letters, numbers and commas are ignored, and the letters may be
// lower case. Empty text (or blanks only) gives an empty list, which means
// the league's defaults. nullopt for anything else that is not such a
// list: an unknown letter, a missing number or item, places outside
// 1..kMaxZonePlaces, more than kMaxZones zones.
std::optional<std::vector<Zone>> ParseZones(std::string_view text);

// The text ParseZones reads back as the same zones: "T1,T3,B3", empty for
// no zones.
std::string FormatZones(std::span<const Zone> zones);

}  // namespace kicktab
