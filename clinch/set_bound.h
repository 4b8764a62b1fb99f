// A quick test that a set of clubs cannot reach their needs together, from
// the relaxation's units: the clubs of a set S (with the own club) need
// their demands from games among them (6 units each) and from games against
// clubs outside, which they may all win. So the units they can spare,
// 6 * games left - demand, must cover 6 per game inside S. Checked for the
// best sets imaginable, it prunes a search over sets before it starts.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "clinch/reach_state.h"

namespace kicktab::clinch {

class SetBound {
  public:
    // From the settled root of the search.
    SetBound(const ReachModel& model, const ReachNode& root, const ReachSettler& settler);

    // False when no `more` clubs of `candidates` can join `chosen` (and the
    // own club) with all of them reaching their needs.
    bool Possible(std::span<const int32_t> chosen, std::span<const int32_t> candidates,
                  int32_t more) const;

  private:
    int32_t Games(int32_t a, int32_t b) const { return games_[a * all_ + b]; }

    int32_t all_ = 0, own_ = -1;
    std::vector<int32_t> spare_;  // per club: 6 * games left - demand
    std::vector<int32_t> games_;  // undecided games between two clubs
    // Per club: the sums of its 0, 1, 2, ... smallest game counts against
    // other clubs, the fewest games it can have inside a set of that size.
    std::vector<std::vector<int32_t>> fewest_;
};

}  // namespace kicktab::clinch
