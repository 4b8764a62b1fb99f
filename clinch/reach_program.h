// The hardest questions of a search as an integer program, solved by CBC:
// whether the Open clubs of a settled node can all reach their need
// together.
//
// Where no completion exists, the search has to exhaust a tree that its
// relaxation prunes too late: every game's results fit the flow, and only
// their combination fails. J2 2017 before its 28th matchday asks hundreds
// of such questions of all 21 clubs at once, some of them 10 to 140 s for
// the search; the program's linear relaxation with CBC's cuts proves each
// at its root in a few milliseconds. Yet a call costs milliseconds, where most
// questions take the search microseconds, so the search asks the program
// only when a first round did not settle the question. The call solves the
// linear relaxation alone first, which settles most questions without a
// completion when counting points dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "clinch/reach.h"
#include "clinch/reach_state.h"

namespace kicktab::clinch {

enum class ProgramAnswer : uint8_t {
    Yes,      // `results` holds a completion, checked in whole points
    No,       // CBC proved that none exists
    Unknown,  // out of time, stopped, or no answer from CBC
};

// For a node without an own club (see ReachModel). `seconds` bounds the
// solver's time; it also stops soon after `stop`'s flag is set. `results`
// receives the node's results with the program's for its undecided games.
// When the linear relaxation alone says No and `weights` is given, it
// receives the solver's proof of that per club of the model (its dual ray;
// see weighted_counts.h), or stays empty when the solver gives none.
ProgramAnswer SolveByProgram(const ReachModel& model, const ReachNode& node, double seconds,
                             StopCheck& stop, std::vector<GameResult>& results,
                             std::vector<double>* weights = nullptr);

}  // namespace kicktab::clinch
