// The coming matchday's conditions in words, as view 113 and view 111's
// tool tip show them: 「鹿島 勝」, 「鹿島 分、柏 分か負」, 「残留確定」.
// Both views read their words through here, so that they say the same.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "clinch/matchday_conditions.h"
#include "data/season_games.h"
#include "data/zones.h"
#include "texts/texts.h"

namespace kicktab {

// View 113's column headers: club, zone, what is decided, the condition.
inline constexpr TextId kConditionHeaders[] = {
    TextId::HeaderConditionClub, TextId::HeaderConditionZone, TextId::HeaderConditionDecided,
    TextId::HeaderCondition};

// 確定 / 消滅 (a bottom zone: 残留確定 / 降格確定) / 得失点差次第.
std::string_view VerdictWord(ZoneVerdict verdict, bool bottomZone);

// The terms joined by 「、」, each 「<club> <results>」 with the club as the
// season names it; 「どの結果でも」 for no term.
std::string ConditionText(const SeasonGames& season, const Condition& condition);

// 「第37節で決まる条件」
std::string ConditionsTitle(int32_t matchday);

// View 111's tool tip for a club: the title, then a line 「優勝 確定：鹿島 勝」
// for each of its conditions, or the line that says there are none.
std::string ClubConditionsTip(const SeasonGames& season, const MatchdayConditions& conditions,
                              std::span<const Zone> zones, int32_t club);

// The line that stands for the conditions when there are none to show:
// nothing to settle, too many games, or no matchday left.
std::string NoConditionsText(const MatchdayConditions& conditions);

}  // namespace kicktab
