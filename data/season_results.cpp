/*
 * Checks and converts SeasonGames for ranking: validation of clubs and goals, the results that
 * count as GameScores, totals per club and the official order of the current table.
 * StandingResults drops every game with a club index out of range, so TotalsOf and OrderOfficially
 * only see indexes within the club list.
 */
#include "data/season_results.h"

namespace kicktab {
namespace {

bool ValidClubs(const SeasonGame& g, std::size_t clubs) {
    return g.Home >= 0 && g.Away >= 0 && g.Home != g.Away &&
           static_cast<std::size_t>(g.Home) < clubs && static_cast<std::size_t>(g.Away) < clubs;
}

bool ValidGoals(int32_t goals) { return goals >= 0 && goals <= kMaxResultGoals; }

}  // namespace

bool HasValidGames(const SeasonGames& season) {
    for (const SeasonGame& g : season.Games) {
        if (!ValidClubs(g, season.Clubs.size())) return false;
        // Goals are checked only for games with a result, so a Remaining game's -1 goals pass.
        if (g.State != GameState::Remaining &&
            !(ValidGoals(g.HomeGoals) && ValidGoals(g.AwayGoals)))
            return false;
    }
    return true;
}

std::vector<GameScore> StandingResults(const SeasonGames& season, bool playedOnly) {
    std::vector<GameScore> results;
    for (const SeasonGame& g : season.Games) {
        const bool counts =
            g.State == GameState::Played || (!playedOnly && g.State == GameState::Predicted);
        // An invalid game is skipped without failing the whole list.
        if (!counts || !ValidClubs(g, season.Clubs.size()) || !ValidGoals(g.HomeGoals) ||
            !ValidGoals(g.AwayGoals))
            continue;
        results.push_back({g.Home, g.Away, g.HomeGoals, g.AwayGoals});
    }
    return results;
}

std::vector<ClubTotals> TotalsOf(int32_t clubs, const std::vector<GameScore>& results) {
    // A negative club count gives an empty table. A 2-1 home win adds 3 points, +1 and 2 goals to
    // the home club, and 0, -1 and 1 to the away club.
    std::vector<ClubTotals> totals(static_cast<std::size_t>(clubs > 0 ? clubs : 0));
    for (const GameScore& g : results) AddResult(totals, g);
    return totals;
}

OfficialOrder RankCurrentTable(const SeasonGames& season) {
    const std::vector<GameScore> results = StandingResults(season);
    const std::vector<ClubTotals> totals =
        TotalsOf(static_cast<int32_t>(season.Clubs.size()), results);
    OfficialOrder order;
    OrderOfficially(totals, results, order);
    return order;
}

}  // namespace kicktab
