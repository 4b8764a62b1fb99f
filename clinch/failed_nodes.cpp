/*
 * Remembers search nodes already found hopeless, each stored as a packed key in a hash set.
 * Contains builds the key for a node into key_ and looks it up; AddLast then inserts that same
 * key. AddLast must therefore follow the Contains call for the node to be remembered, with no
 * other lookup in between.
 */
#include "clinch/failed_nodes.h"

namespace kicktab::clinch {

namespace {
// Once this many keys are stored, AddLast drops further nodes instead of growing the set.
constexpr std::size_t kMaxNodes = 1 << 18;
}

std::size_t FailedNodes::Hash::operator()(const std::vector<uint64_t>& key) const {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (const uint64_t word : key) {
        // Each word is folded into the running value, so the same words in another order hash
        // differently.
        h ^= word + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 31));
}

void FailedNodes::MakeKey(const ReachModel& model, const ReachNode& node) {
    key_.clear();
    // Needs in 16 bits each, four to a word; a club that no longer cares
    // counts as 0xFFFF.
    uint64_t word = 0;
    int32_t used = 0;
    for (std::size_t c = 0; c < node.Need.size(); ++c) {
        const bool cares = node.Roles[c] == Role::Open || node.Roles[c] == Role::Own;
        const uint64_t v = cares ? static_cast<uint16_t>(node.Need[c]) : 0xFFFFu;
        word |= v << (16 * used);
        // Four 16-bit fields fill a word; for example, six clubs give one full word and a
        // half-filled one.
        if (++used == 4) key_.push_back(word), word = 0, used = 0;
    }
    // The last word is pushed even when nothing was packed into it, so keys for the same club
    // count always have the same length.
    key_.push_back(word);
    if (model.HasOwn) key_.push_back(static_cast<uint64_t>(node.Left[model.Clubs]));
    word = 0;
    used = 0;
    for (const Slot s : node.Slots) {
        // One bit per slot, set when that game is still undecided.
        word |= static_cast<uint64_t>(s == Slot::Undecided) << used;
        if (++used == 64) key_.push_back(word), word = 0, used = 0;
    }
    key_.push_back(word);
}

bool FailedNodes::Contains(const ReachModel& model, const ReachNode& node) {
    MakeKey(model, node);
    return failed_.count(key_) > 0;
}

void FailedNodes::AddLast() {
    if (failed_.size() < kMaxNodes) failed_.insert(key_);
}

}  // namespace kicktab::clinch
