/*
 * Turns a matchday's conditions into the words that the condition view and the clinch table's tip
 * share. ConditionText joins one condition's terms, ClubConditionsTip gathers a club's settled
 * conditions into lines under a title, and NoConditionsText supplies the single line used when
 * none are shown.
 */
#include "views/condition_words.h"

#include "views/analysis_rows.h"
#include "views/shown_names.h"
#include "views/zone_words.h"

namespace kicktab {

namespace {

// A term's results; a "?" stands for a set no condition asks (none or all).
std::string_view ClubResultsWord(uint8_t results) {
    const std::optional<TextId> id = ClubResultsText(results);
    return id ? Text(*id) : "?";
}

}  // namespace

std::string_view VerdictWord(ZoneVerdict verdict, bool bottomZone) {
    return Text(VerdictText(verdict, bottomZone));
}

std::string ConditionText(const SeasonGames& season, const Condition& condition) {
    if (condition.Terms.empty()) return std::string(Text(TextId::AnyResult));
    std::string text;
    for (const ConditionTerm& t : condition.Terms) {
        if (!text.empty()) text += Text(TextId::ConditionTermSeparator);
        // A club index outside the season's clubs drops only the name; the space and results word
        // still follow.
        if (t.Club >= 0 && t.Club < static_cast<int32_t>(season.Clubs.size()))
            text += ShownClubName(season.Clubs[t.Club]);
        text += ' ';
        text += ClubResultsWord(t.Results);
    }
    return text;
}

std::string ConditionsTitle(int32_t matchday) { return Format<TextId::ConditionsTitle>(matchday); }

std::string ClubConditionsTip(const SeasonGames& season, const MatchdayConditions& conditions,
                              std::span<const Zone> zones, int32_t club) {
    std::string lines;
    const std::vector<std::string> titles =
        ZoneTitles(zones, static_cast<int32_t>(season.Clubs.size()));
    // With too many games left, Settled is not read at all, so the tip falls through to the
    // too-many-games line.
    if (!conditions.TooManyGames) {
        for (const ZoneConditions& e : conditions.Settled) {
            // Entries for other clubs or with a zone outside zones are skipped; titles comes from
            // the same zones, so e.Zone indexes both.
            if (e.Club != club || e.Zone < 0 || e.Zone >= static_cast<int32_t>(zones.size()))
                continue;
            const Zone& zone = zones[e.Zone];
            for (const Condition& condition : e.Conditions)
                lines += "\n" + Format<TextId::ConditionTipLine>(
                                    titles[e.Zone],
                                    VerdictWord(e.Verdict, zone.Kind == ZoneKind::Bottom),
                                    ConditionText(season, condition));
        }
    }
    if (lines.empty()) return NoConditionsText(conditions);
    // Each line starts with "\n", so the title needs no separator before the first one.
    return ConditionsTitle(conditions.Matchday) + lines;
}

std::string NoConditionsText(const MatchdayConditions& conditions) {
    // Checked first, so no matchday left wins over TooManyGames.
    if (conditions.Matchday == 0) return std::string(Text(TextId::NoGameLeft));
    if (conditions.TooManyGames)
        return Format<TextId::ConditionsTooManyGames>(conditions.Matchday, kMaxComingGames);
    return Format<TextId::ConditionsNotDecidable>(conditions.Matchday);
}

}  // namespace kicktab
