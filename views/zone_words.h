// The words of the clinch engine's answers: a zone's status, the coming
// matchday's verdicts and the results a condition asks of a club. The
// engine returns codes; the views, the tools and the tests read the same
// words through these ids.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clinch/clinch.h"
#include "clinch/matchday_conditions.h"
#include "data/zones.h"
#include "texts/texts.h"

namespace kicktab {

// Top zones: 確定, 自力, 他力, 消滅. The bottom zone, whose status is about
// staying out of it: 残留確定, 自力残留, 他力, 降格確定.
TextId ZoneStatusText(ClinchStatus status, bool bottomZone);
std::string_view ZoneStatusWord(ClinchStatus status, bool bottomZone);

// 確定 / 消滅 (残留確定 / 降格確定 for the bottom zone) or 得失点差次第.
TextId VerdictText(ZoneVerdict verdict, bool bottomZone);

// 勝, 分, 負 and the pairs 勝か分, 分か負, 勝か負 of kClubWins, kClubDraws and
// kClubLoses; nothing for no result or all three, which no condition asks.
std::optional<TextId> ClubResultsText(uint8_t results);

// "優勝", "3位以内" for a top zone; "残留" for a bottom one.
std::string ZoneTitle(const Zone& zone);

// The titles of zones shown side by side among `clubs` clubs, in their order:
// ZoneTitle, except that a bottom zone whose title another zone shares
// (--zones B3,B5) is named by its bound, 「残留（17位以内）」, so that no two
// columns read alike.
std::vector<std::string> ZoneTitles(std::span<const Zone> zones, int32_t clubs);

}  // namespace kicktab
