/*
 * Keeps proven short sets as entries: a bitmask of clubs, the draw points, an index into the lists
 * of game pairings seen so far, and a block holding the set's needs and inside games. Covers first
 * asks the weighted counts. It then scans the entries, most recently useful first, for one whose
 * clubs are all open and whose Holds test passes, and moves that entry to the front. Add writes a
 * new set into the front entry, reusing the last entry once the list is full. Games holds the
 * per-problem pair counts that both of these read.
 */
#include "clinch/short_sets.h"

#include <algorithm>

namespace kicktab::clinch {
namespace {
constexpr int32_t kMostClubs = 64;  // one bit each
// Sets kept. The sets that cover are mostly recent ones (the outcomes
// before were alike), and a longer list costs more to look through than
// it saves where few cover (J2 2025 before 27: 5 of 2,766 searches).
constexpr std::size_t kMostSets = 256;
}  // namespace

ShortSets::Games::Games(const ReachModel& model)
    : clubs_(model.Clubs), usable_(!model.HasOwn && model.Clubs <= kMostClubs) {
    if (!usable_) return;
    between_.assign(static_cast<std::size_t>(clubs_) * clubs_, 0);
    of_.assign(clubs_, 0);
    for (const Pairing& g : model.Games) {
        ++between_[static_cast<std::size_t>(g.A) * clubs_ + g.B];
        ++between_[static_cast<std::size_t>(g.B) * clubs_ + g.A];
        ++of_[g.A];
        ++of_[g.B];
    }
}

// Bit c is set for each flagged index c.
uint64_t ShortSets::Mask(const std::vector<uint8_t>& flags) {
    uint64_t mask = 0;
    for (std::size_t c = 0; c < flags.size(); ++c)
        if (flags[c]) mask |= uint64_t{1} << c;
    return mask;
}

int32_t ShortSets::NeedInside(const ReachModel& model, const Games& games, const int32_t* clubs,
                              int32_t size, int32_t club) {
    int32_t inside = 0;
    for (int32_t i = 0; i < size; ++i)
        inside += games.between_[static_cast<std::size_t>(club) * games.clubs_ + clubs[i]];
    // Games against clubs outside the set count as won; for example, need 10 from 6 games with 2
    // inside gives 10 - 3 * 4 = -2.
    return model.Need[club] - 3 * (games.of_[club] - inside);
}

int32_t ShortSets::List(const ReachModel& model) {
    // Lists are compared pairing by pairing, so the same games in the same order share one index
    // and later entries can compare by that index alone.
    const auto same = std::find_if(lists_.begin(), lists_.end(), [&](const auto& list) {
        return std::equal(list.begin(), list.end(), model.Games.begin(), model.Games.end(),
                          [](Pairing a, Pairing b) { return a.A == b.A && a.B == b.B; });
    });
    if (same != lists_.end()) return static_cast<int32_t>(same - lists_.begin());
    lists_.push_back(model.Games);
    return static_cast<int32_t>(lists_.size()) - 1;
}

bool ShortSets::Holds(const Entry& e, const ReachModel& model, const Games& games, int32_t list) {
    const int32_t* clubs = e.Clubs();
    // With the same games, the needs alone decide.
    if (e.List == list) {
        // The first clubs are checked from the entry's inline copy, and the block is read only for
        // any clubs after them.
        for (std::size_t i = 0; i < e.FirstClubs.size() && i < static_cast<std::size_t>(e.Size);
             ++i)
            if (model.Need[e.FirstClubs[i]] < e.FirstNeeds[i]) return false;
        for (int32_t i = static_cast<int32_t>(e.FirstClubs.size()); i < e.Size; ++i)
            if (model.Need[clubs[i]] < e.Need()[i]) return false;
        return true;
    }
    // With other games, each club must need at least as much from inside the set, and no pair may
    // have more games between them than recorded.
    for (int32_t i = 0; i < e.Size; ++i)
        if (NeedInside(model, games, clubs, e.Size, clubs[i]) < e.NeedInside()[i]) return false;
    // The pair counter follows the same i < j order Add used to write Between.
    for (int32_t i = 0, pair = 0; i < e.Size; ++i)
        for (int32_t j = i + 1; j < e.Size; ++j, ++pair)
            if (games.between_[static_cast<std::size_t>(clubs[i]) * games.clubs_ + clubs[j]] >
                e.Between()[pair])
                return false;
    return true;
}

bool ShortSets::Covers(const ReachModel& model, const Games& games,
                       const std::vector<uint8_t>& open, std::vector<int32_t>& clubs) {
    if (!games.Usable()) return false;
    if (counts_.Covers(model, open, clubs)) return true;
    const uint64_t mask = Mask(open);
    const int32_t list = List(model);
    for (auto e = entries_.begin(); e != entries_.end(); ++e) {
        // The entry's clubs must all be flagged in `open`, and a different draw value changes the
        // points, so that entry is skipped.
        if ((e->Mask & ~mask) != 0 || e->DrawPoints != model.DrawPoints) continue;
        if (!Holds(*e, model, games, list)) continue;
        clubs.assign(e->Clubs(), e->Clubs() + e->Size);
        // The hit moves to the front and the ones before it shift back one place, which keeps the
        // list ordered by recent use.
        std::rotate(entries_.begin(), e, e + 1);
        return true;
    }
    return false;
}

void ShortSets::Add(const ReachModel& model, const Games& games, const std::vector<uint8_t>& set) {
    if (!games.Usable()) return;
    // Below the cap a fresh entry is added; at the cap the last entry is the one overwritten.
    if (entries_.size() < kMostSets) entries_.emplace_back();
    // The last entry (new, or the least recently useful) becomes the first.
    std::rotate(entries_.begin(), entries_.end() - 1, entries_.end());
    Entry& e = entries_.front();
    e.Mask = Mask(set);
    e.DrawPoints = model.DrawPoints;
    e.List = List(model);
    // The block is built in order: clubs ascending, their needs, their needs from inside, then the
    // pair counts; the accessors depend on that order.
    e.Data.clear();
    for (int32_t c = 0; c < model.Clubs; ++c)
        if (set[c]) e.Data.push_back(c);
    e.Size = static_cast<int32_t>(e.Data.size());
    for (int32_t i = 0; i < e.Size; ++i) e.Data.push_back(model.Need[e.Data[i]]);
    for (int32_t i = 0; i < e.Size; ++i)
        e.Data.push_back(NeedInside(model, games, e.Data.data(), e.Size, e.Data[i]));
    for (int32_t i = 0; i < e.Size; ++i)
        for (int32_t j = i + 1; j < e.Size; ++j)
            e.Data.push_back(
                games.between_[static_cast<std::size_t>(e.Data[i]) * games.clubs_ + e.Data[j]]);
    // A set with fewer than four clubs leaves older values in the rest of FirstClubs, and Holds
    // stops at Size, so it never reads them.
    for (std::size_t i = 0; i < e.FirstClubs.size() && i < static_cast<std::size_t>(e.Size); ++i) {
        e.FirstClubs[i] = e.Data[i];
        e.FirstNeeds[i] = model.Need[e.Data[i]];
    }
}

}  // namespace kicktab::clinch
