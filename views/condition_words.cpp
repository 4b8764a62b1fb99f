#include "views/condition_words.h"

#include "data/cp932.h"
#include "views/analysis_rows.h"
#include "views/shown_names.h"

namespace kicktab {

std::string_view ClubResultsWord(uint8_t results) {
    switch (results) {
        case kClubWins:
            return "勝";
        case kClubDraws:
            return "分";
        case kClubLoses:
            return "負";
        case kClubWins | kClubDraws:
            return "勝か分";
        case kClubDraws | kClubLoses:
            return "分か負";
        case kClubWins | kClubLoses:
            return "勝か負";
        default:
            return "?";
    }
}

std::string_view VerdictWord(ZoneVerdict verdict, bool bottomZone) {
    switch (verdict) {
        case ZoneVerdict::Guaranteed:
            return bottomZone ? "残留確定" : "確定";
        case ZoneVerdict::Eliminated:
            return bottomZone ? "降格確定" : "消滅";
        case ZoneVerdict::GoalsDecide:
            break;
    }
    return "得失点差次第";
}

std::string ConditionText(const SeasonGames& season, const Condition& condition) {
    if (condition.Terms.empty()) return std::string(kEveryOutcomeText);
    std::string text;
    for (const ConditionTerm& t : condition.Terms) {
        if (!text.empty()) text += kTermSeparator;
        if (t.Club >= 0 && t.Club < static_cast<int32_t>(season.Clubs.size()))
            text += ShownClubName(season.Clubs[t.Club]);
        text += ' ';
        text += ClubResultsWord(t.Results);
    }
    return text;
}

std::string ConditionsTitle(int32_t matchday) {
    return "第" + std::to_string(matchday) + "節で決まる条件";
}

std::string ClubConditionsTip(const SeasonGames& season, const MatchdayConditions& conditions,
                              std::span<const Zone> zones, int32_t club) {
    std::string lines;
    if (!conditions.TooManyGames) {
        for (const ZoneConditions& e : conditions.Settled) {
            if (e.Club != club || e.Zone < 0 || e.Zone >= static_cast<int32_t>(zones.size()))
                continue;
            const Zone& zone = zones[e.Zone];
            for (const Condition& condition : e.Conditions)
                lines += "\n" + ZoneTitle(zone) + " " +
                         std::string(VerdictWord(e.Verdict, zone.Kind == ZoneKind::Bottom)) + "：" +
                         ConditionText(season, condition);
        }
    }
    if (lines.empty()) return NoConditionsText(conditions);
    return ConditionsTitle(conditions.Matchday) + lines;
}

std::string NoConditionsText(const MatchdayConditions& conditions) {
    if (conditions.Matchday == 0) return "結果の出ていない試合はもうありません";
    const std::string day = "第" + std::to_string(conditions.Matchday) + "節";
    if (conditions.TooManyGames)
        return day + "は結果の出ていない試合が" + std::to_string(kMaxComingGames) +
               "を超えるため調べていません";
    return day + "の結果だけで決まることはありません";
}

}  // namespace kicktab
