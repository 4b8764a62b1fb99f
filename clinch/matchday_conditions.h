// What the coming matchday can settle: for every club and zone not settled
// yet, the results of that matchday's games after which the club is sure of
// the zone, can no longer reach it, or ends level on points at its edge
// with only goals left to decide. From the points alone, exact over every
// later result; the definitions are in docs/outlook.md ("The coming
// matchday").
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "data/season_games.h"

namespace kicktab {

enum class ZoneVerdict : uint8_t {
    Guaranteed,   // 確定 (a bottom zone: 残留確定): in it whatever happens later
    Eliminated,   // 消滅 (a bottom zone: 降格確定): it can no longer be reached
    GoalsDecide,  // 得失点差次第: level on points at its edge, nothing left to play
};

// The results a term allows, seen from its club's side, as bits: one or two
// of them, never all three.
inline constexpr uint8_t kClubWins = 1;
inline constexpr uint8_t kClubDraws = 2;
inline constexpr uint8_t kClubLoses = 4;

struct ConditionTerm {
    int32_t Game = 0;     // index into SeasonGames::Games, a game of the coming matchday
    int32_t Club = 0;     // index into SeasonGames::Clubs: the game's home or away club
    uint8_t Results = 0;  // kClubWins | kClubDraws | kClubLoses bits, for Club

    friend bool operator==(const ConditionTerm&, const ConditionTerm&) = default;
};

// Outcomes of the coming matchday's games: those in which every term holds.
// At most one term per game. No terms: every outcome.
struct Condition {
    std::vector<ConditionTerm> Terms;  // the club's own game first

    friend bool operator==(const Condition&, const Condition&) = default;
};

// One club, one zone, one verdict: the outcomes that give the verdict are
// exactly those of at least one condition (each of them gives it). Few
// conditions, the simplest first; a fan reads them one after the other.
struct ZoneConditions {
    int32_t Club = 0;  // index into SeasonGames::Clubs
    int32_t Zone = 0;  // index into the zones asked for
    ZoneVerdict Verdict = ZoneVerdict::Guaranteed;
    std::vector<Condition> Conditions;

    friend bool operator==(const ZoneConditions&, const ZoneConditions&) = default;
};

// The most games of the coming matchday without a result that are looked
// at (3^12 outcomes); a matchday with more gives TooManyGames.
inline constexpr int32_t kMaxComingGames = 12;

struct MatchdayConditions {
    // The coming matchday: the first after the as-of matchday with a game
    // without a result; 0 when there is none.
    int32_t Matchday = 0;
    std::vector<int32_t> Games;  // its games without a result: indexes into SeasonGames::Games
    // For every club, every zone open for it and every verdict that some
    // outcome gives, in club, zone and verdict order. Clubs and zones that
    // the matchday cannot settle are left out.
    std::vector<ZoneConditions> Settled;
    bool TooManyGames = false;  // more than kMaxComingGames: nothing worked out
    // Set when the cancel flag stopped the work: Settled must not be shown.
    bool Cancelled = false;
};

// The conditions for the matchday after `asOfMatchday` (later matchdays'
// results as given: the caller cuts the season where it wants). Played and
// Predicted games count as results; games naming a club out of range or
// the same club twice are left out. zoneMaxRanks as for ComputeClinch.
// Re-entrant; the cancel flag is read now and then.
MatchdayConditions ComputeMatchdayConditions(const SeasonGames& season, int32_t asOfMatchday,
                                             std::span<const int32_t> zoneMaxRanks,
                                             const std::atomic<bool>* cancel = nullptr);

}  // namespace kicktab
