/*
 * Answers whether some `more` clubs from a candidate list could join a chosen set of clubs (and
 * the own club) with every need still met, using the relaxation's units. The constructor reads the
 * settled root once: each club's spare units, the undecided games between every two clubs, and for
 * each Open club the running sums of its smallest game counts against other Open clubs. Possible
 * then bounds a set's spare from above: it takes the best spares of the newcomers and the fewest
 * games they could have among themselves, sorted separately.
 */
#include "clinch/set_bound.h"

#include <algorithm>
#include <functional>

namespace kicktab::clinch {

SetBound::SetBound(const ReachModel& model, const ReachNode& root, const ReachSettler& settler)
    : all_(static_cast<int32_t>(root.Need.size())),
      own_(model.HasOwn ? model.Clubs : -1),
      spare_(all_, 0),
      games_(static_cast<std::size_t>(all_) * all_, 0),
      fewest_(all_) {
    // Only Open and Own clubs get a spare; Reached and Free clubs keep 0.
    for (int32_t c = 0; c < all_; ++c)
        if (root.Roles[c] == Role::Open || root.Roles[c] == Role::Own)
            spare_[c] = 6 * root.Left[c] - settler.Demand(root.Need[c], root.Left[c]);
    // Only undecided games count, and each one is entered under both (A, B) and (B, A), so Games
    // is symmetric.
    for (std::size_t g = 0; g < model.Games.size(); ++g) {
        if (root.Slots[g] != Slot::Undecided) continue;
        const Pairing& p = model.Games[g];
        ++games_[p.A * all_ + p.B];
        ++games_[p.B * all_ + p.A];
    }
    std::vector<int32_t> counts;
    for (int32_t c = 0; c < model.Clubs; ++c) {
        if (root.Roles[c] != Role::Open) continue;
        counts.clear();
        // Only Open clubs get these sums, so other clubs' lists stay empty; counts {2, 1, 2}
        // become the sums {0, 1, 3, 5}.
        for (int32_t o = 0; o < model.Clubs; ++o)
            if (o != c && root.Roles[o] == Role::Open) counts.push_back(Games(c, o));
        std::sort(counts.begin(), counts.end());
        fewest_[c].reserve(counts.size() + 1);
        fewest_[c].push_back(0);
        for (const int32_t n : counts) fewest_[c].push_back(fewest_[c].back() + n);
    }
}

bool SetBound::Possible(std::span<const int32_t> chosen, std::span<const int32_t> candidates,
                        int32_t more) const {
    if (more <= 0) return true;
    if (static_cast<int32_t>(candidates.size()) < more) return false;
    std::vector<int32_t> members(chosen.begin(), chosen.end());
    if (own_ >= 0) members.push_back(own_);
    // What the members spare beyond their own games together.
    int64_t spare = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        spare += spare_[members[i]];
        // Each pair of members is taken once (j < i), and each of their games costs 6 units of the
        // set's spare.
        for (std::size_t j = 0; j < i; ++j) spare -= 6 * Games(members[i], members[j]);
    }
    // The best a newcomer can add (its spare, less its games against the
    // members), and the fewest games it can have among the newcomers.
    std::vector<int32_t> adds, inside;
    for (const int32_t r : candidates) {
        int32_t add = spare_[r];
        for (const int32_t m : members) add -= 6 * Games(r, m);
        adds.push_back(add);
        // With more = 3, this is the fewest games r can have against two other Open clubs, clamped
        // to the longest sum there is.
        inside.push_back(fewest_[r][std::min<std::size_t>(more - 1, fewest_[r].size() - 1)]);
    }
    std::partial_sort(adds.begin(), adds.begin() + more, adds.end(), std::greater<>());
    std::partial_sort(inside.begin(), inside.begin() + more, inside.end());
    // A game between two newcomers is 6 units shared by both sides, so each side is charged 3; for
    // example, adds 10 and 4 with inside 1 and 1 raise spare by 7 + 1.
    for (int32_t i = 0; i < more; ++i) spare += adds[i] - 3 * inside[i];
    return spare >= 0;
}

}  // namespace kicktab::clinch
