#include "data/zones.h"

#include "data/numbers.h"

namespace kicktab {
namespace {

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i;
}

}  // namespace

std::vector<Zone> DefaultZones(std::string_view division, int32_t clubs) {
    // The league's rules by the sizes its divisions have had (docs/formats.md
    // has the table and the seasons behind it): the title; J1's continental
    // places (top 3), J2's automatic promotion (2) and play-off places (3-6),
    // J3's the same once it has 20 clubs; relegation: 3 of 20 in J1 and J2,
    // 2 of 18 in J1 and of 22 in J2, 2 of 20 in J3 (to the JFL), none in a
    // smaller J3. Sizes the league has not had keep the nearest rule.
    const bool j1 = division == "J1";
    const bool j3 = division == "J3";
    std::vector<Zone> zones = {{ZoneKind::Top, 1}};
    if (j1) {
        zones.push_back({ZoneKind::Top, 3});
        zones.push_back({ZoneKind::Bottom, clubs >= 20 ? 3 : 2});
    } else if (j3 && clubs < 20) {
        zones.push_back({ZoneKind::Top, 2});
    } else {
        zones.push_back({ZoneKind::Top, 2});
        zones.push_back({ZoneKind::Top, 6});
        zones.push_back({ZoneKind::Bottom, j3 || clubs < 20 || clubs >= 22 ? 2 : 3});
    }
    return ZonesThatFit(zones, clubs);
}

std::vector<Zone> ZonesForDivision(std::string_view division, int32_t clubs,
                                   std::span<const Zone> chosen) {
    return chosen.empty() ? DefaultZones(division, clubs) : ZonesThatFit(chosen, clubs);
}

std::vector<Zone> ZonesThatFit(std::span<const Zone> zones, int32_t clubs) {
    std::vector<Zone> fitting;
    for (const Zone& z : zones)
        if (z.Places >= 1 && z.Places < clubs) fitting.push_back(z);
    return fitting;
}

int32_t ZoneMaxRank(const Zone& zone, int32_t clubs) {
    return zone.Kind == ZoneKind::Top ? zone.Places : clubs - zone.Places;
}

std::optional<std::vector<Zone>> ParseZones(std::string_view text) {
    std::vector<Zone> zones;
    std::size_t i = SkipBlanks(text, 0);
    if (i == text.size()) return zones;
    while (true) {
        if (i == text.size() || zones.size() == kMaxZones) return std::nullopt;
        const char letter = static_cast<char>(text[i] & ~0x20);  // upper case
        if (letter != 'T' && letter != 'B') return std::nullopt;
        Zone zone;
        zone.Kind = letter == 'T' ? ZoneKind::Top : ZoneKind::Bottom;
        // Four digits at most: any more is out of range anyway, and the
        // reader must not saturate into a plausible number.
        const Decimal places = ReadDecimal(text, i + 1, 4);
        if (places.Digits == 0 || places.TooLong || places.Value < 1 ||
            places.Value > kMaxZonePlaces)
            return std::nullopt;
        zone.Places = places.Value;
        zones.push_back(zone);
        i = SkipBlanks(text, places.End);
        if (i == text.size()) return zones;
        if (text[i] != ',') return std::nullopt;
        i = SkipBlanks(text, i + 1);
    }
}

std::string FormatZones(std::span<const Zone> zones) {
    std::string text;
    for (const Zone& z : zones) {
        if (!text.empty()) text += ',';
        text += z.Kind == ZoneKind::Top ? 'T' : 'B';
        text += std::to_string(z.Places);
    }
    return text;
}

}  // namespace kicktab
