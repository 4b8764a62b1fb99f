/*
 * Dinic maximum flow. Levels labels nodes by breadth-first distance over edges with room, and Push
 * follows only edges that go one level deeper. Run alternates the two until the sink is cut off or
 * `enough` flow is found. Edges are stored in pairs, forward then reverse, so an edge's partner is
 * always its index XOR 1.
 */
#include "clinch/max_flow.h"

#include <algorithm>

namespace kicktab::clinch {

void MaxFlow::Reset(int32_t nodes) {
    edges_.clear();
    first_.assign(nodes, -1);
    level_.resize(nodes);
    cursor_.resize(nodes);
}

int32_t MaxFlow::AddEdge(int32_t from, int32_t to, int32_t capacity) {
    const int32_t index = static_cast<int32_t>(edges_.size());
    // The forward edge takes the even index and its zero-capacity reverse takes the next one. Push
    // relies on this pairing when it writes to e ^ 1, and Flow relies on it when it reads the
    // reverse capacity.
    edges_.push_back({to, capacity, first_[from]});
    first_[from] = index;
    edges_.push_back({from, 0, first_[to]});
    first_[to] = index + 1;
    return index;
}

bool MaxFlow::Levels(int32_t source, int32_t sink) {
    std::fill(level_.begin(), level_.end(), -1);
    queue_.clear();
    queue_.push_back(source);
    level_[source] = 0;
    for (std::size_t head = 0; head < queue_.size(); ++head) {
        const int32_t u = queue_[head];
        for (int32_t e = first_[u]; e >= 0; e = edges_[e].Next) {
            const Edge& edge = edges_[e];
            if (edge.Capacity > 0 && level_[edge.To] < 0) {
                level_[edge.To] = level_[u] + 1;
                queue_.push_back(edge.To);
            }
        }
    }
    // When the sink is unreachable, level_ is left marking the source side of a minimum cut, which
    // is what SourceSide reads.
    return level_[sink] >= 0;
}

int32_t MaxFlow::Push(int32_t node, int32_t sink, int32_t amount) {
    if (node == sink) return amount;
    // e is a reference into cursor_, so edges that are exhausted stay skipped for the rest of the
    // phase.
    for (int32_t& e = cursor_[node]; e >= 0; e = edges_[e].Next) {
        Edge& edge = edges_[e];
        if (edge.Capacity <= 0 || level_[edge.To] != level_[node] + 1) continue;
        const int32_t pushed = Push(edge.To, sink, std::min(amount, edge.Capacity));
        if (pushed > 0) {
            edge.Capacity -= pushed;
            edges_[e ^ 1].Capacity += pushed;
            return pushed;
        }
    }
    return 0;
}

int32_t MaxFlow::Run(int32_t source, int32_t sink, int32_t enough) {
    int32_t flow = 0;
    while (flow < enough && Levels(source, sink)) {
        // Each phase has a new level graph, so every node's cursor starts again at its first edge.
        cursor_ = first_;
        while (flow < enough) {
            const int32_t pushed = Push(source, sink, enough - flow);
            if (pushed == 0) break;
            flow += pushed;
        }
    }
    return flow;
}

}  // namespace kicktab::clinch
