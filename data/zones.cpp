#include "data/zones.h"

namespace kicktab {

std::vector<Zone> DefaultZones(std::string_view division, int32_t clubs) {
    // J1: champion, the continental places (top 3), relegation (3 of 20,
    // 2 of fewer). J2: champion, automatic promotion (2), the play-off places
    // (3-6), relegation (3 of 20, 2 of fewer). J3: champion, promotion (2),
    // play-off places, and the 2 places that may go down to the JFL.
    std::vector<Zone> zones;
    const bool j1 = division == "J1";
    const bool j3 = division == "J3";
    zones.push_back({ZoneKind::Top, 1});
    if (j1) {
        zones.push_back({ZoneKind::Top, 3});
    } else {
        zones.push_back({ZoneKind::Top, 2});
        zones.push_back({ZoneKind::Top, 6});
    }
    zones.push_back({ZoneKind::Bottom, j3 || clubs < 20 ? 2 : 3});

    std::vector<Zone> fitting;
    for (const Zone& z : zones)
        if (z.Places >= 1 && z.Places < clubs) fitting.push_back(z);
    return fitting;
}

int32_t ZoneMaxRank(const Zone& zone, int32_t clubs) {
    return zone.Kind == ZoneKind::Top ? zone.Places : clubs - zone.Places;
}

}  // namespace kicktab
