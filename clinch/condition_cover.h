// A set of outcomes written as a few conditions a fan can read: products of
// per-game choices ("A wins", "B draws or loses"), each inside the set,
// together covering exactly the set.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "clinch/outcome_set.h"

namespace kicktab::clinch {

// Every prime product of `set`: inside the set, and no longer inside it once
// any game allows one result more.
std::vector<OutcomeCube> PrimeCubes(const OutcomeSet& set);

// Products whose union is exactly `set` (empty for an empty set, the one
// product of any results for a full one): prime products chosen to cover
// it (those that alone cover an outcome, then greedily the one covering
// most outcomes still open), none that the others make superfluous; for a
// set with very many primes, the outcomes in turn grown into primes. Then
// in reading order: fewest terms first, then game by game the better
// results first, seen from the side of each game that readSide names (0
// home, 1 away); a choice of two results narrows to one where the
// conditions before it already cover the other.
std::vector<OutcomeCube> CoverOutcomes(const OutcomeSet& set, std::span<const uint8_t> readSide);

}  // namespace kicktab::clinch
