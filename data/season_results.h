// The season's games as the engines and the analysis views read them: which
// are valid, the results that stand (played and predicted), the current
// totals and the current table in the official order.
#pragma once

#include <cstdint>
#include <vector>

#include "data/official_order.h"
#include "data/season_games.h"

namespace kicktab {

// The highest goal count of one side in a result, as the import accepts.
inline constexpr int32_t kMaxResultGoals = 999;

// True when every game names two different clubs within Clubs, and every
// played or predicted game has goal counts within 0..kMaxResultGoals.
// The engines refuse other seasons (CollectSeasonGames never makes them).
bool HasValidGames(const SeasonGames& season);

// The results that stand, in the order of season.Games: played games, and
// predicted games unless playedOnly. Invalid games are left out.
std::vector<GameScore> StandingResults(const SeasonGames& season, bool playedOnly = false);

// Every club's totals from results.
std::vector<ClubTotals> TotalsOf(int32_t clubs, const std::vector<GameScore>& results);

// The current table (played and predicted results) in the official order;
// clubs level after head-to-head share a rank and are marked Level.
OfficialOrder RankCurrentTable(const SeasonGames& season);

}  // namespace kicktab
