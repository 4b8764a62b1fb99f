// The nodes a search has already found hopeless. The same few clubs often
// end up needing the same points from the same games after many different
// decisions about other clubs' games; remembering those nodes keeps the
// search from proving the same dead end again and again.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "clinch/reach_state.h"

namespace kicktab::clinch {

class FailedNodes {
  public:
    bool Contains(const ReachModel& model, const ReachNode& node);
    // Remembers the node last looked up (up to a fixed number of nodes).
    void AddLast();

  private:
    struct Hash {
        std::size_t operator()(const std::vector<uint64_t>& key) const;
    };
    // What decides a node's future: the needs of the clubs that still care
    // and which games are undecided (the own club's free games by count).
    void MakeKey(const ReachModel& model, const ReachNode& node);

    std::vector<uint64_t> key_;
    std::unordered_set<std::vector<uint64_t>, Hash> failed_;
};

}  // namespace kicktab::clinch
