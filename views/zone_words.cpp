/*
 * Turns the clinch engine's codes into text ids and display strings. A bottom zone gets its own
 * wording for the ends of the scale (staying up, relegated), while a top zone says guaranteed or
 * eliminated. VerdictText goes through ZoneStatusText, so a verdict reads exactly like the
 * matching status. ZoneTitles builds column titles from ZoneTitle and renames only bottom zones
 * whose title repeats.
 */
#include "views/zone_words.h"

#include <algorithm>
#include <string>

namespace kicktab {

// NeedsHelp reads the same for both kinds of zone. Eliminated breaks out to the shared return
// below, which also serves any value the switch does not list.
TextId ZoneStatusText(ClinchStatus status, bool bottomZone) {
    switch (status) {
        case ClinchStatus::Guaranteed:
            return bottomZone ? TextId::StatusStaysUp : TextId::StatusGuaranteed;
        case ClinchStatus::SelfReliant:
            return bottomZone ? TextId::StatusStaysUpSelfReliant : TextId::StatusSelfReliant;
        case ClinchStatus::NeedsHelp:
            return TextId::StatusNeedsHelp;
        case ClinchStatus::Eliminated:
            break;
    }
    return bottomZone ? TextId::StatusRelegated : TextId::StatusEliminated;
}

std::string_view ZoneStatusWord(ClinchStatus status, bool bottomZone) {
    return Text(ZoneStatusText(status, bottomZone));
}

// GoalsDecide, and any value not listed, falls through to the goal-difference text.
TextId VerdictText(ZoneVerdict verdict, bool bottomZone) {
    switch (verdict) {
        case ZoneVerdict::Guaranteed:
            return ZoneStatusText(ClinchStatus::Guaranteed, bottomZone);
        case ZoneVerdict::Eliminated:
            return ZoneStatusText(ClinchStatus::Eliminated, bottomZone);
        case ZoneVerdict::GoalsDecide:
            break;
    }
    return TextId::VerdictGoalsDecide;
}

// results is matched as a whole set of flags, not flag by flag. So no flag, all three flags or any
// mix not listed gives nullopt.
std::optional<TextId> ClubResultsText(uint8_t results) {
    switch (results) {
        case kClubWins:
            return TextId::ResultWin;
        case kClubDraws:
            return TextId::ResultDraw;
        case kClubLoses:
            return TextId::ResultLoss;
        case kClubWins | kClubDraws:
            return TextId::ResultWinOrDraw;
        case kClubDraws | kClubLoses:
            return TextId::ResultDrawOrLoss;
        case kClubWins | kClubLoses:
            return TextId::ResultWinOrLoss;
        default:
            return std::nullopt;
    }
}

std::string ZoneTitle(const Zone& zone) {
    if (zone.Kind == ZoneKind::Bottom) return std::string(Text(TextId::ZoneStay));
    // Places is read only for a top zone; a bottom zone is always titled by the stay text.
    if (zone.Places == 1) return std::string(Text(TextId::ZoneChampion));
    return Format<TextId::ZoneTopPlaces>(zone.Places);
}

std::vector<std::string> ZoneTitles(std::span<const Zone> zones, int32_t clubs) {
    std::vector<std::string> titles;
    for (const Zone& zone : zones) titles.push_back(ZoneTitle(zone));
    // shown is a separate copy, so the counts below compare against the unrenamed titles and one
    // renaming cannot change a later match.
    std::vector<std::string> shown = titles;
    // With bottom zones B3 and B5 among 20 clubs, both titles are the stay text and count gives 2.
    // Each zone is then renamed by its own ZoneMaxRank bound. A repeated top-zone title is left as
    // it is.
    for (std::size_t z = 0; z < zones.size(); ++z)
        if (zones[z].Kind == ZoneKind::Bottom &&
            std::count(titles.begin(), titles.end(), titles[z]) > 1)
            shown[z] = Format<TextId::ZoneStayWithin>(ZoneMaxRank(zones[z], clubs));
    return shown;
}

}  // namespace kicktab
