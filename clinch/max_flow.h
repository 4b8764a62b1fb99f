// A small maximum flow (Dinic) for the relaxation the search prunes with.
// The object keeps its buffers between runs so that a search can reuse it.
#pragma once

#include <cstdint>
#include <vector>

namespace kicktab::clinch {

class MaxFlow {
  public:
    // Forgets every edge; nodes are 0..nodes-1.
    void Reset(int32_t nodes);
    // Returns the edge's index for Flow.
    int32_t AddEdge(int32_t from, int32_t to, int32_t capacity);
    // The maximum flow from source to sink, or `enough` if that much fits.
    int32_t Run(int32_t source, int32_t sink, int32_t enough);
    // After a Run that fell short of `enough`: whether the node is on the
    // source side of a minimum cut (reachable through edges with room).
    bool SourceSide(int32_t node) const { return level_[node] >= 0; }
    // The flow the last Run sent through an edge.
    int32_t Flow(int32_t edge) const { return edges_[edge ^ 1].Capacity; }

  private:
    struct Edge {
        int32_t To, Capacity, Next;
    };
    bool Levels(int32_t source, int32_t sink);
    int32_t Push(int32_t node, int32_t sink, int32_t amount);

    std::vector<Edge> edges_;
    std::vector<int32_t> first_, level_, cursor_, queue_;
};

}  // namespace kicktab::clinch
