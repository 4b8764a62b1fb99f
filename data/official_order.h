// The league's official order of a table: points, goal difference, goals
// scored, then among the clubs level on all three the points, goal
// difference and goals scored of the games between them; clubs still level
// after that are separated by lots. One routine for the season's standings
// after every matchday, the analysis views' current table and every
// simulated final table.
//
// Head-to-head is one pass: a mini-table of the games among exactly the set
// of clubs level on the three totals. Clubs that stay level in that
// mini-table are not ranked again on the games among themselves only; they
// stay level (lots decide). Disciplinary points, which the league would ask
// before lots, are not in the data.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kicktab {

// A club's season totals.
struct ClubTotals {
    int32_t Points = 0;
    int32_t GoalDiff = 0;
    int32_t GoalsFor = 0;

    friend bool operator==(const ClubTotals&, const ClubTotals&) = default;
};

// A game with a result; clubs are indexes into the table's clubs.
struct GameScore {
    int32_t Home = 0;
    int32_t Away = 0;
    int32_t HomeGoals = 0;
    int32_t AwayGoals = 0;
};

// Points of a game for a side: 3 a win, 1 a draw. Built from the sign bits
// of the differences (won: scored > conceded; notLost: scored >= conceded)
// so that no compiler turns it into branches: the simulation counts
// millions of results that no branch predictor guesses, and a branchy
// build of this line cost a third of its time. Goal counts are far from
// overflowing the differences.
inline int32_t PointsFor(int32_t scored, int32_t conceded) {
    const uint32_t won = static_cast<uint32_t>(conceded - scored) >> 31;
    const uint32_t notLost = ~static_cast<uint32_t>(scored - conceded) >> 31;
    return static_cast<int32_t>(2 * won + notLost);
}

// Adds a result to both clubs' totals.
inline void AddResult(std::span<ClubTotals> totals, const GameScore& g) {
    ClubTotals& home = totals[g.Home];
    ClubTotals& away = totals[g.Away];
    home.Points += PointsFor(g.HomeGoals, g.AwayGoals);
    away.Points += PointsFor(g.AwayGoals, g.HomeGoals);
    home.GoalDiff += g.HomeGoals - g.AwayGoals;
    away.GoalDiff += g.AwayGoals - g.HomeGoals;
    home.GoalsFor += g.HomeGoals;
    away.GoalsFor += g.AwayGoals;
}

struct OfficialOrder {
    // Club indexes, best first. Clubs level after every criterion stand in
    // ascending index order (name order where the indexes follow the names,
    // as SeasonGames' do); the simulation then draws lots among them.
    std::vector<int32_t> Clubs;
    // Per club: 1 + the number of clubs ahead on the criteria; clubs level
    // after every criterion share the best rank of their group.
    std::vector<int32_t> Rank;
    // Per club: 1 when it shares its rank with another club (lots decide).
    std::vector<uint8_t> Level;

    // Working space (sort keys, the head-to-head pass), kept between calls
    // so that the simulation's loop allocates nothing. No meaning to callers.
    std::vector<int32_t> Key;
    std::vector<int32_t> Value;
    std::vector<int32_t> GroupOf;
    std::vector<ClubTotals> HeadToHead;
};

// Orders totals.size() clubs. results: every game with a result that counts
// for the table (any order); only the games among clubs level on the three
// totals are read, and only when there are such clubs. Reuses the vectors of
// order. Club indexes in results must lie within totals.
void OrderOfficially(std::span<const ClubTotals> totals, std::span<const GameScore> results,
                     OfficialOrder& order);

// The same order for a table that differs little from the one order holds
// (the same clubs a matchday later): order.Clubs is sorted again from where
// it stands, by insertion, about one pass for a matchday's few changes,
// where OrderOfficially compares every club with every other. When order
// holds another number of clubs, does what OrderOfficially does.
void ReorderOfficially(std::span<const ClubTotals> totals, std::span<const GameScore> results,
                       OfficialOrder& order);

}  // namespace kicktab
