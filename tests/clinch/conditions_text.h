// The coming matchday's conditions written out as a fan reads them, so
// that a test can pin the engine's answer for a real season in a form a
// person can check: one line per club, zone and verdict,
// "鹿島 優勝 確定: 鹿島 勝 / 鹿島 分、柏 分か負".
#pragma once

#include <span>
#include <string>

#include "clinch/matchday_conditions.h"
#include "data/cp932.h"
#include "data/zones.h"

namespace kicktab::test {

inline std::string ResultsWord(uint8_t results) {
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
    }
    return "?" + std::to_string(results);
}

inline std::string VerdictWord(ZoneVerdict verdict, bool bottomZone) {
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

inline std::string ZoneWord(const Zone& zone) {
    if (zone.Kind == ZoneKind::Bottom) return "残留";
    return zone.Places == 1 ? "優勝" : std::to_string(zone.Places) + "位以内";
}

inline std::string ConditionText(const SeasonGames& season, const Condition& condition) {
    if (condition.Terms.empty()) return "どの結果でも";
    std::string text;
    for (const ConditionTerm& t : condition.Terms) {
        if (!text.empty()) text += "、";
        text += season.Clubs[t.Club] + " " + ResultsWord(t.Results);
    }
    return text;
}

inline std::string ConditionsText(const SeasonGames& season, const MatchdayConditions& answer,
                                  std::span<const Zone> zones) {
    std::string text;
    for (const ZoneConditions& e : answer.Settled) {
        const Zone& zone = zones[e.Zone];
        text += season.Clubs[e.Club] + " " + ZoneWord(zone) + " " +
                VerdictWord(e.Verdict, zone.Kind == ZoneKind::Bottom) + ":";
        for (std::size_t i = 0; i < e.Conditions.size(); ++i)
            text += (i == 0 ? " " : " / ") + ConditionText(season, e.Conditions[i]);
        text += "\n";
    }
    return text;
}

}  // namespace kicktab::test
