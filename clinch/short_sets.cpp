#include "clinch/short_sets.h"

#include <algorithm>

namespace kicktab::clinch {
namespace {
constexpr int32_t kMostClubs = 64;  // one bit each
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

uint64_t ShortSets::Mask(const std::vector<uint8_t>& flags) {
    uint64_t mask = 0;
    for (std::size_t c = 0; c < flags.size(); ++c)
        if (flags[c]) mask |= uint64_t{1} << c;
    return mask;
}

int32_t ShortSets::NeedInside(const ReachModel& model, const Games& games,
                              const std::vector<int32_t>& clubs, int32_t club) {
    int32_t inside = 0;
    for (const int32_t other : clubs)
        inside += games.between_[static_cast<std::size_t>(club) * games.clubs_ + other];
    return model.Need[club] - 3 * (games.of_[club] - inside);
}

int32_t ShortSets::List(const ReachModel& model) {
    const auto same = std::find_if(lists_.begin(), lists_.end(), [&](const auto& list) {
        return std::equal(list.begin(), list.end(), model.Games.begin(), model.Games.end(),
                          [](Pairing a, Pairing b) { return a.A == b.A && a.B == b.B; });
    });
    if (same != lists_.end()) return static_cast<int32_t>(same - lists_.begin());
    lists_.push_back(model.Games);
    return static_cast<int32_t>(lists_.size()) - 1;
}

bool ShortSets::Holds(const Entry& e, const ReachModel& model, const Games& games, int32_t list) {
    // With the same games, the needs alone decide.
    if (e.List == list) {
        for (std::size_t i = 0; i < e.Clubs.size(); ++i)
            if (model.Need[e.Clubs[i]] < e.Need[i]) return false;
        return true;
    }
    for (std::size_t i = 0; i < e.Clubs.size(); ++i)
        if (NeedInside(model, games, e.Clubs, e.Clubs[i]) < e.NeedInside[i]) return false;
    for (std::size_t i = 0, pair = 0; i < e.Clubs.size(); ++i)
        for (std::size_t j = i + 1; j < e.Clubs.size(); ++j, ++pair)
            if (games.between_[static_cast<std::size_t>(e.Clubs[i]) * games.clubs_ + e.Clubs[j]] >
                e.Between[pair])
                return false;
    return true;
}

bool ShortSets::Covers(const ReachModel& model, const Games& games,
                       const std::vector<uint8_t>& open, std::vector<int32_t>& clubs) {
    if (!games.Usable() || entries_.empty()) return false;
    const uint64_t mask = Mask(open);
    const int32_t list = List(model);
    for (const Entry& e : entries_) {
        if ((e.Mask & ~mask) != 0 || e.DrawPoints != model.DrawPoints) continue;
        if (!Holds(e, model, games, list)) continue;
        clubs = e.Clubs;
        return true;
    }
    return false;
}

void ShortSets::Add(const ReachModel& model, const Games& games, const std::vector<uint8_t>& set) {
    if (!games.Usable()) return;
    Entry e;
    e.Mask = Mask(set);
    e.DrawPoints = model.DrawPoints;
    e.List = List(model);
    for (int32_t c = 0; c < model.Clubs; ++c)
        if (set[c]) e.Clubs.push_back(c);
    for (std::size_t i = 0; i < e.Clubs.size(); ++i) {
        e.Need.push_back(model.Need[e.Clubs[i]]);
        e.NeedInside.push_back(NeedInside(model, games, e.Clubs, e.Clubs[i]));
        for (std::size_t j = i + 1; j < e.Clubs.size(); ++j)
            e.Between.push_back(
                games.between_[static_cast<std::size_t>(e.Clubs[i]) * games.clubs_ + e.Clubs[j]]);
    }
    entries_.push_back(std::move(e));
}

}  // namespace kicktab::clinch
