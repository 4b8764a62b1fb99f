// The oracle for the coming matchday's conditions, for the tests and the
// fuzz target: every outcome of the matchday and every completion after it,
// judged from the definitions, and a check that the engine's conditions
// cover exactly the outcomes that give each verdict. Slow on purpose.
//
// For a club X, a club whose points end above X's whatever happens (it has
// more now than X can reach) or below them (it cannot reach what X has) is
// on the same side of X in every completion, and its points do not touch
// any other club's comparison with X: games between two such clubs are not
// enumerated. That is all that keeps late cuts of real seasons affordable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "clinch/matchday_conditions.h"

namespace kicktab::testing {

struct MatchdayOracle {
    int32_t Matchday = 0;
    std::vector<int32_t> Games;  // the coming games without a result, in list order
    // Per club and zone: whether it is open before the matchday, and per
    // outcome of Games (each game 0 home win, 1 draw, 2 away win; the first
    // game the most significant ternary digit) the verdict, -1 for none.
    std::vector<std::vector<uint8_t>> Open;
    std::vector<std::vector<std::vector<int8_t>>> Verdicts;
};

inline MatchdayOracle BruteForceMatchday(const SeasonGames& season, int32_t asOf,
                                         std::span<const int32_t> ks) {
    const int32_t n = static_cast<int32_t>(season.Clubs.size());
    MatchdayOracle oracle;
    std::vector<int32_t> points(n, 0), left(n, 0);
    std::vector<const SeasonGame*> remaining;
    for (const SeasonGame& g : season.Games) {
        if (g.Home < 0 || g.Away < 0 || g.Home >= n || g.Away >= n || g.Home == g.Away) continue;
        if (g.State != GameState::Remaining) {
            points[g.Home] += g.HomeGoals > g.AwayGoals ? 3 : g.HomeGoals == g.AwayGoals ? 1 : 0;
            points[g.Away] += g.AwayGoals > g.HomeGoals ? 3 : g.HomeGoals == g.AwayGoals ? 1 : 0;
            continue;
        }
        ++left[g.Home], ++left[g.Away];
        if (g.Matchday > asOf && (oracle.Matchday == 0 || g.Matchday < oracle.Matchday))
            oracle.Matchday = g.Matchday;
    }
    // Remaining games: those of the coming matchday first (as Games), then the later ones.
    std::vector<SeasonGame> games;
    for (std::size_t i = 0; i < season.Games.size(); ++i) {
        const SeasonGame& g = season.Games[i];
        if (g.Home < 0 || g.Away < 0 || g.Home >= n || g.Away >= n || g.Home == g.Away) continue;
        if (g.State != GameState::Remaining || g.Matchday != oracle.Matchday) continue;
        oracle.Games.push_back(static_cast<int32_t>(i));
        games.push_back(g);
    }
    const std::size_t coming = games.size();
    for (const SeasonGame& g : season.Games) {
        if (g.Home < 0 || g.Away < 0 || g.Home >= n || g.Away >= n || g.Home == g.Away) continue;
        if (g.State == GameState::Remaining && g.Matchday != oracle.Matchday) games.push_back(g);
    }
    int64_t outcomes = 1;
    for (std::size_t i = 0; i < coming; ++i) outcomes *= 3;

    oracle.Open.assign(n, std::vector<uint8_t>(ks.size(), 0));
    oracle.Verdicts.assign(
        n, std::vector<std::vector<int8_t>>(ks.size(), std::vector<int8_t>(outcomes, -1)));
    for (int32_t x = 0; x < n; ++x) {
        const int32_t most = points[x] + 3 * left[x];
        std::vector<uint8_t> fixed(n, 0);
        for (int32_t y = 0; y < n; ++y)
            fixed[y] = y != x && (points[y] > most || points[y] + 3 * left[y] < points[x]);
        // The games enumerated, and which digit of the outcome each one is.
        std::vector<std::size_t> varying;
        for (std::size_t i = 0; i < games.size(); ++i)
            if (!fixed[games[i].Home] || !fixed[games[i].Away]) varying.push_back(i);
        bool laterOwnGame = false;
        for (std::size_t i = coming; i < games.size(); ++i)
            laterOwnGame = laterOwnGame || games[i].Home == x || games[i].Away == x;

        // Per outcome of the coming matchday (the varying games only, the
        // others counted as home wins) and per zone: whether every
        // completion keeps X in, keeps it out, and the same clubs above and
        // level; and over everything, whether X may be in and may be out.
        const std::size_t zones = ks.size();
        std::vector<std::vector<uint8_t>> allIn(outcomes, std::vector<uint8_t>(zones, 1)),
            allOut = allIn;
        std::vector<uint32_t> firstAbove(outcomes), firstLevel(outcomes);
        std::vector<uint8_t> sameSides(outcomes, 1), seen(outcomes, 0);
        std::vector<uint8_t> mayBeIn(zones, 0), mayBeOut(zones, 0);
        bool sidesEverywhereSame = true;
        uint32_t anyAbove = 0, anyLevel = 0;
        bool anySeen = false;

        std::vector<int32_t> result(varying.size(), 0);
        while (true) {
            std::vector<int32_t> p = points;
            int64_t outcome = 0;
            std::size_t v = 0;
            for (std::size_t i = 0; i < games.size(); ++i) {
                const int32_t r = v < varying.size() && varying[v] == i ? result[v++] : 0;
                p[games[i].Home] += r == 0 ? 3 : r == 1 ? 1 : 0;
                p[games[i].Away] += r == 2 ? 3 : r == 1 ? 1 : 0;
                if (i < coming) outcome = outcome * 3 + r;
            }
            uint32_t above = 0, level = 0;
            for (int32_t y = 0; y < n; ++y) {
                if (y == x) continue;
                if (p[y] > p[x]) above |= 1u << y;
                if (p[y] == p[x]) level |= 1u << y;
            }
            const int32_t a = __builtin_popcount(above), l = __builtin_popcount(level);
            for (std::size_t z = 0; z < zones; ++z) {
                if (a + l >= ks[z]) allIn[outcome][z] = 0, mayBeOut[z] = 1;
                if (a < ks[z]) allOut[outcome][z] = 0, mayBeIn[z] = 1;
            }
            if (!seen[outcome]) {
                seen[outcome] = 1;
                firstAbove[outcome] = above;
                firstLevel[outcome] = level;
            } else if (firstAbove[outcome] != above || firstLevel[outcome] != level) {
                sameSides[outcome] = 0;
            }
            if (anySeen && (anyAbove != above || anyLevel != level)) sidesEverywhereSame = false;
            anySeen = true, anyAbove = above, anyLevel = level;

            std::size_t i = 0;
            while (i < result.size() && result[i] == 2) result[i++] = 0;
            if (i == result.size()) break;
            ++result[i];
        }
        // Spread each verdict over the outcomes that differ only in games
        // that were not enumerated.
        for (std::size_t z = 0; z < zones; ++z) {
            const bool alreadyGoals = left[x] == 0 && sidesEverywhereSame;
            oracle.Open[x][z] = mayBeIn[z] && mayBeOut[z] && !alreadyGoals;
            if (!oracle.Open[x][z]) continue;
            for (int64_t o = 0; o < outcomes; ++o) {
                int64_t projected = 0, rest = o, scale = outcomes;
                for (std::size_t i = 0; i < coming; ++i) {
                    scale /= 3;
                    const int64_t digit = rest / scale;
                    rest %= scale;
                    const bool varies = !fixed[games[i].Home] || !fixed[games[i].Away];
                    projected = projected * 3 + (varies ? digit : 0);
                }
                const int32_t a = __builtin_popcount(firstAbove[projected]);
                const int32_t l = __builtin_popcount(firstLevel[projected]);
                int8_t& verdict = oracle.Verdicts[x][z][o];
                if (allIn[projected][z]) {
                    verdict = static_cast<int8_t>(ZoneVerdict::Guaranteed);
                } else if (allOut[projected][z]) {
                    verdict = static_cast<int8_t>(ZoneVerdict::Eliminated);
                } else if (!laterOwnGame && sameSides[projected] && a < ks[z] && ks[z] <= a + l) {
                    verdict = static_cast<int8_t>(ZoneVerdict::GoalsDecide);
                }
            }
        }
    }
    return oracle;
}

// Marks the outcomes of oracle.Games (numbered as there) in which every
// term of the condition holds.
inline void MarkOutcomes(const SeasonGames& season, const MatchdayOracle& oracle,
                         const Condition& condition, std::vector<uint8_t>& marked) {
    // Per game of the matchday, the results allowed (bit r: result r).
    std::vector<int> allowed(oracle.Games.size(), 7);
    for (const ConditionTerm& t : condition.Terms) {
        for (std::size_t i = 0; i < oracle.Games.size(); ++i) {
            if (oracle.Games[i] != t.Game) continue;
            const bool home = season.Games[t.Game].Home == t.Club;
            const uint8_t win = home ? 1 : 4, loss = home ? 4 : 1;
            allowed[i] = ((t.Results & kClubWins) ? win : 0) | ((t.Results & kClubDraws) ? 2 : 0) |
                         ((t.Results & kClubLoses) ? loss : 0);
        }
    }
    std::vector<int64_t> outcomes{0}, next;
    for (const int a : allowed) {
        next.clear();
        for (const int64_t o : outcomes)
            for (int r = 0; r < 3; ++r)
                if ((a >> r) & 1) next.push_back(o * 3 + r);
        outcomes.swap(next);
    }
    for (const int64_t o : outcomes) marked[o] = 1;
}

// The first way in which the engine's answer differs from the oracle's, or
// "" when it does not: the matchday and its games; every entry about an
// open zone, in club, zone and verdict order, once; well-formed terms; and
// for every club, zone and verdict, the outcomes of the listed conditions
// are exactly those that give the verdict.
inline std::string CheckConditions(const SeasonGames& season, const MatchdayConditions& got,
                                   const MatchdayOracle& oracle, std::size_t zones) {
    if (got.Cancelled || got.TooManyGames) return "no answer";
    if (got.Matchday != oracle.Matchday) return "matchday " + std::to_string(got.Matchday);
    if (got.Games != oracle.Games) return "the matchday's games";
    const int64_t outcomes = oracle.Verdicts.empty() || oracle.Verdicts[0].empty()
                                 ? 0
                                 : static_cast<int64_t>(oracle.Verdicts[0][0].size());
    std::size_t next = 0;
    for (std::size_t x = 0; x < oracle.Verdicts.size(); ++x) {
        for (std::size_t z = 0; z < zones; ++z) {
            for (int8_t v = 0; v < 3; ++v) {
                const std::string at = "club " + std::to_string(x) + ", zone " + std::to_string(z) +
                                       ", verdict " + std::to_string(v);
                bool wanted = false;
                for (int64_t o = 0; o < outcomes; ++o)
                    wanted = wanted || oracle.Verdicts[x][z][o] == v;
                const bool listed = next < got.Settled.size() &&
                                    got.Settled[next].Club == static_cast<int32_t>(x) &&
                                    got.Settled[next].Zone == static_cast<int32_t>(z) &&
                                    got.Settled[next].Verdict == static_cast<ZoneVerdict>(v);
                if (!listed) {
                    if (wanted) return at + ": missing";
                    continue;
                }
                const ZoneConditions& entry = got.Settled[next++];
                if (!oracle.Open[x][z]) return at + ": listed for a zone that is not open";
                if (entry.Conditions.empty()) return at + ": no condition";
                for (const Condition& c : entry.Conditions) {
                    std::vector<int32_t> named;
                    for (const ConditionTerm& t : c.Terms) {
                        const bool inMatchday = std::find(oracle.Games.begin(), oracle.Games.end(),
                                                          t.Game) != oracle.Games.end();
                        if (!inMatchday) return at + ": a term on another game";
                        const SeasonGame& g = season.Games[t.Game];
                        if (t.Club != g.Home && t.Club != g.Away) return at + ": a term's club";
                        if (t.Results == 0 || t.Results >= 7) return at + ": a term's results";
                        if (std::find(named.begin(), named.end(), t.Game) != named.end())
                            return at + ": two terms on one game";
                        named.push_back(t.Game);
                    }
                }
                std::vector<uint8_t> covered(outcomes, 0);
                for (const Condition& c : entry.Conditions)
                    MarkOutcomes(season, oracle, c, covered);
                for (int64_t o = 0; o < outcomes; ++o)
                    if ((covered[o] != 0) != (oracle.Verdicts[x][z][o] == v))
                        return at + ": outcome " + std::to_string(o) +
                               (covered[o] ? " listed but does not give it"
                                           : " gives it but is not listed");
            }
        }
    }
    if (next != got.Settled.size()) return "entries out of order or for no club";
    return "";
}

}  // namespace kicktab::testing
