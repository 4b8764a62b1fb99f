#include "clinch/matchday_conditions.h"

#include <algorithm>
#include <cstdlib>

#include "clinch/condition_cover.h"
#include "clinch/outcome_tree.h"
#include "clinch/questions.h"

namespace kicktab {

using namespace clinch;

namespace {

struct ComingMatchday {
    int32_t Matchday = 0;
    std::vector<int32_t> Games;  // season indexes, in the order of MatchdayLeague::Coming
    MatchdayLeague League;
};

ComingMatchday ReadComingMatchday(const SeasonGames& season, int32_t asOfMatchday) {
    ComingMatchday coming;
    MatchdayLeague& league = coming.League;
    league.Clubs = static_cast<int32_t>(season.Clubs.size());
    league.Points.assign(league.Clubs, 0);
    league.LaterGames.assign(league.Clubs, 0);
    const auto valid = [&](const SeasonGame& g) {
        return g.Home >= 0 && g.Away >= 0 && g.Home < league.Clubs && g.Away < league.Clubs &&
               g.Home != g.Away;
    };
    for (const SeasonGame& g : season.Games) {
        if (!valid(g)) continue;
        if (g.State == GameState::Remaining) {
            if (g.Matchday > asOfMatchday && (coming.Matchday == 0 || g.Matchday < coming.Matchday))
                coming.Matchday = g.Matchday;
        } else {
            league.Points[g.Home] += g.HomeGoals > g.AwayGoals ? 3 : g.HomeGoals == g.AwayGoals;
            league.Points[g.Away] += g.AwayGoals > g.HomeGoals ? 3 : g.HomeGoals == g.AwayGoals;
        }
    }
    for (std::size_t i = 0; i < season.Games.size(); ++i) {
        const SeasonGame& g = season.Games[i];
        if (!valid(g) || g.State != GameState::Remaining) continue;
        if (coming.Matchday != 0 && g.Matchday == coming.Matchday) {
            coming.Games.push_back(static_cast<int32_t>(i));
            league.Coming.push_back({g.Home, g.Away});
        } else {
            league.Later.push_back({g.Home, g.Away});
            ++league.LaterGames[g.Home];
            ++league.LaterGames[g.Away];
        }
    }
    return coming;
}

// The coming games that can matter to a club's verdict, in the order its
// conditions name them, and the side each is read from: its own games
// first, then the others by how near in points their nearer club that
// matters is. A club matters when it may end on either side of the club in
// the completions that decide the verdict: those in which the club loses
// every later game for a guarantee (it is counted level or above), those
// in which it wins every later game for an elimination (it is counted
// above), and any when only goals are left. A game between two clubs that
// do not matter cannot change the verdict.
struct GamesThatMatter {
    std::vector<int32_t> Games;  // indexes into MatchdayLeague::Coming
    std::vector<uint8_t> Sides;  // 0: read from the home club, 1: from the away club
};

GamesThatMatter FindGamesThatMatter(const LeagueNow& now, const MatchdayLeague& league,
                                    int32_t club, ZoneVerdict verdict) {
    const std::vector<Pairing>& coming = league.Coming;
    const int32_t own = now.Points[club], later = league.LaterGames[club];
    const int32_t ownComing = now.GamesLeft[club] - later;
    const auto matters = [&](int32_t y) {
        const int32_t low = now.Points[y], high = low + 3 * now.GamesLeft[y];
        switch (verdict) {
            case ZoneVerdict::Guaranteed:  // against the club's own points after the matchday
                return high >= own && low < own + 3 * ownComing;
            case ZoneVerdict::Eliminated:  // against its maximum
                return high > own + 3 * later && low <= own + 3 * (later + ownComing);
            case ZoneVerdict::GoalsDecide:
                break;
        }
        return high >= own && low <= own + 3 * ownComing;
    };
    const auto distance = [&](int32_t y) { return std::abs(now.Points[y] - own); };
    GamesThatMatter chosen, others;
    std::vector<int32_t> nearness;
    for (std::size_t i = 0; i < coming.size(); ++i) {
        const Pairing g = coming[i];
        if (g.A == club || g.B == club) {
            chosen.Games.push_back(static_cast<int32_t>(i));
            chosen.Sides.push_back(g.B == club);
            continue;
        }
        if (!matters(g.A) && !matters(g.B)) continue;
        const bool away = !matters(g.A) || (matters(g.B) && distance(g.B) < distance(g.A));
        others.Games.push_back(static_cast<int32_t>(i));
        others.Sides.push_back(away);
        nearness.push_back(distance(away ? g.B : g.A));
    }
    std::vector<std::size_t> order(others.Games.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return nearness[a] < nearness[b]; });
    for (const std::size_t i : order) {
        chosen.Games.push_back(others.Games[i]);
        chosen.Sides.push_back(others.Sides[i]);
    }
    return chosen;
}

Condition ToCondition(OutcomeCube cube, const GamesThatMatter& matter,
                      const ComingMatchday& coming) {
    Condition condition;
    for (std::size_t i = 0; i < matter.Games.size(); ++i) {
        const uint8_t home =
            CubeResults(cube, static_cast<int32_t>(i));  // home win, draw, away win
        if (home == kAnyResult) continue;
        const Pairing g = coming.League.Coming[matter.Games[i]];
        ConditionTerm term;
        term.Game = coming.Games[matter.Games[i]];
        term.Club = matter.Sides[i] == 0 ? g.A : g.B;
        term.Results = matter.Sides[i] == 0 ? home : FromAwaySide(home);
        condition.Terms.push_back(term);
    }
    return condition;
}

// The zones asked for that are open for the club before the matchday: not
// settled by the points, and not already down to goals alone.
std::vector<int32_t> OpenZones(const LeagueNow& now, int32_t club, std::span<const int32_t> ks,
                               StopCheck& stop) {
    const int32_t best = BestRank(now, club, now.Clubs, stop);
    const int32_t worst = WorstRank(now, club, now.Clubs, stop);
    std::vector<int32_t> open;
    for (std::size_t z = 0; z < ks.size(); ++z)
        if (best <= ks[z] && ks[z] < worst &&
            !OnlyGoalsDecide(now.Points, now.GamesLeft, club, ks[z]))
            open.push_back(static_cast<int32_t>(z));
    return open;
}

void AddClub(const ComingMatchday& coming, const LeagueNow& now, int32_t club,
             std::span<const int32_t> ks, StopCheck& stop, std::vector<ZoneConditions>& settled) {
    const std::vector<int32_t> open = OpenZones(now, club, ks, stop);
    if (open.empty()) return;
    std::vector<int32_t> openKs;
    for (const int32_t z : open) openKs.push_back(ks[z]);
    // Per verdict, per open zone: the conditions.
    std::vector<std::vector<std::vector<Condition>>> found(3);
    for (int32_t v = 0; v < 3 && !stop.Stopped(); ++v) {
        const ZoneVerdict verdict = static_cast<ZoneVerdict>(v);
        // Goals decide only the club's last game.
        if (verdict == ZoneVerdict::GoalsDecide && coming.League.LaterGames[club] != 0) continue;
        const GamesThatMatter matter = FindGamesThatMatter(now, coming.League, club, verdict);
        if (matter.Games.empty()) continue;
        const std::vector<OutcomeSet> outcomes =
            ClassifyOutcomes(coming.League, club, matter.Games, openKs, verdict, stop);
        found[v].resize(open.size());
        for (std::size_t i = 0; i < open.size() && !stop.Stopped(); ++i)
            for (const OutcomeCube c : CoverOutcomes(outcomes[i], matter.Sides))
                found[v][i].push_back(ToCondition(c, matter, coming));
    }
    if (stop.Stopped()) return;
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (int32_t v = 0; v < 3; ++v) {
            if (found[v].empty() || found[v][i].empty()) continue;
            settled.push_back({club, open[i], static_cast<ZoneVerdict>(v), std::move(found[v][i])});
        }
    }
}

}  // namespace

MatchdayConditions ComputeMatchdayConditions(const SeasonGames& season, int32_t asOfMatchday,
                                             std::span<const int32_t> zoneMaxRanks,
                                             const std::atomic<bool>* cancel) {
    MatchdayConditions result;
    const ComingMatchday coming = ReadComingMatchday(season, asOfMatchday);
    result.Matchday = coming.Matchday;
    result.Games = coming.Games;
    if (coming.Games.size() > static_cast<std::size_t>(kMaxComingGames)) {
        result.TooManyGames = true;
        return result;
    }
    LeagueNow now;
    now.Clubs = coming.League.Clubs;
    now.Points = coming.League.Points;
    now.Remaining = coming.League.Coming;
    now.Remaining.insert(now.Remaining.end(), coming.League.Later.begin(),
                         coming.League.Later.end());
    now.GamesLeft.assign(now.Clubs, 0);
    for (const Pairing& g : now.Remaining) ++now.GamesLeft[g.A], ++now.GamesLeft[g.B];

    StopCheck stop(cancel);
    if (!coming.Games.empty())
        for (int32_t club = 0; club < now.Clubs && !stop.Stopped(); ++club)
            AddClub(coming, now, club, zoneMaxRanks, stop, result.Settled);
    result.Cancelled = stop.Stopped();
    if (result.Cancelled) result.Settled.clear();
    return result;
}

}  // namespace kicktab
