// What the search over one club's outcomes has learnt about its verdict
// (a guarantee or an elimination), so that most outcomes and branches are
// settled without a search of their own. Both kinds of knowledge rest on
// one monotonicity: with the later games' results fixed, more points for
// the other clubs, or fewer for the club, never help it.
//
// - Against the verdict: completions of the later games (every game after
//   the matchday and the matchday's games that cannot matter) in which it
//   fails. Each one refutes the verdict at any points where, with those
//   results, as many clubs end on the club's wrong side: for a guarantee,
//   k clubs level with it or above (it losing every later game); for an
//   elimination, fewer than k above its maximum.
// - For it: points at which a search proved it. It then holds at any
//   points no better for the other clubs, measured against the club (a
//   guarantee: no club nearer to it from below or further above it; an
//   elimination: no club with more room below its maximum). Each club's
//   gap is clamped where it stops mattering (it ends level or above, or
//   cannot, whatever happens), so that points that differ only there are
//   the same points.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "clinch/league_now.h"
#include "clinch/matchday_conditions.h"

namespace kicktab::clinch {

// Whether the verdict at "rank <= k" implies it at "rank <= other": a
// guarantee of rank <= k is one of every larger k, an elimination from
// rank <= k one from every smaller k.
inline bool VerdictImplies(bool guarantee, int32_t k, int32_t other) {
    return guarantee ? other >= k : other <= k;
}

class VerdictMemory {
  public:
    // `later`: the games every completion is of. `ks`: the zones "rank <= k".
    VerdictMemory(int32_t clubs, int32_t club, ZoneVerdict verdict, std::span<const Pairing> later,
                  std::span<const int32_t> ks);

    // Per zone: 1 where a known completion refutes the verdict at `points`,
    // for the zones flagged in `open` (others stay 0).
    void Refuted(const std::vector<int32_t>& points, const std::vector<uint8_t>& open,
                 std::vector<uint8_t>& refuted);
    // Whether a known completion refutes the verdict in the zone at some
    // points that `undecided` games can lead to from `points` (tried: the
    // results that put most clubs on the club's wrong side, game by game).
    bool RefutedSomewhere(const std::vector<int32_t>& points, std::span<const Pairing> undecided,
                          int32_t zone);
    // The known completion nearest to refuting the verdict in the zone at
    // these points (per entry of `later`); null when none is known.
    const std::vector<uint8_t>* Nearest(const std::vector<int32_t>& points, int32_t zone) const;
    // Whether the verdict was proved in the zone at points no better for
    // the other clubs than `points`.
    bool Proved(const std::vector<int32_t>& points, int32_t zone);

    // What a search found: a completion of the later games (per entry of
    // `later`, the points its A gets) in which the verdict fails, or the
    // points at which it holds in a zone (and in every zone it implies).
    void AddRefutation(std::span<const uint8_t> pointsToA);
    void AddProof(const std::vector<int32_t>& points, int32_t zone);

    // The answers known for exactly these points (after clamping), per
    // zone: 1 holds, 0 fails, -1 unknown; null when none is. Remember
    // records one for the points of the last call to Known.
    const std::vector<int8_t>* Known(const std::vector<int32_t>& points);
    void Remember(int32_t zone, bool holds);

  private:
    // Per club, its gap to the club, clamped: larger is worse for the verdict.
    void Gaps(const std::vector<int32_t>& points, std::vector<int16_t>& gaps) const;
    // For one completion at these points: clubs level or above the club
    // (a guarantee), or clubs above its maximum (an elimination).
    int32_t Count(const std::vector<int32_t>& points, const std::vector<int32_t>& gains) const;
    bool RefutedBy(int32_t count, int32_t zone) const;

    int32_t clubs_, club_;
    bool guarantee_;
    std::vector<int32_t> ks_;
    std::vector<int32_t> laterGames_,
        againstClub_;  // per club: later games, of them against the club
    std::vector<Pairing> later_;
    struct Refutation {
        std::vector<uint8_t> PointsToA;  // per later game
        std::vector<int32_t> Gains;      // per club
    };
    std::vector<Refutation> refutations_;                    // the most useful first
    std::vector<std::vector<std::vector<int16_t>>> proofs_;  // per zone: gaps, the latest first
    std::unordered_map<std::string, std::vector<int8_t>> known_;  // by gaps, per zone
    std::vector<int16_t> gaps_;
    std::string key_;
};

}  // namespace kicktab::clinch
