// Sets of clubs proved unable to reach their needs together, remembered
// across the questions about one club. Such a set stays short in any later
// problem where each of its clubs needs at least as much from the games
// among them, and those games are no more: a club's games against clubs
// outside the set count as won (the best they can be for it), so only the
// games inside the set matter. Most questions about a club differ in a few
// results of one matchday, so a set that fell short for one outcome often
// does for others.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "clinch/reach_state.h"
#include "clinch/weighted_counts.h"

namespace kicktab::clinch {

class ShortSets {
  public:
    // A problem's games by pair of clubs, worked out once per problem.
    // Problems with an own club are not remembered (Usable is false).
    class Games {
      public:
        explicit Games(const ReachModel& model);
        bool Usable() const { return usable_; }

      private:
        friend class ShortSets;
        int32_t clubs_ = 0;
        bool usable_ = false;
        std::vector<int32_t> between_, of_;  // per pair (a * clubs + b); per club
    };

    // Whether a remembered set within the clubs flagged in `open` is short
    // in `model`, or remembered weights show them short (weighted_counts.h);
    // the clubs of the set, or those weighed, go to `clubs`.
    bool Covers(const ReachModel& model, const Games& games, const std::vector<uint8_t>& open,
                std::vector<int32_t>& clubs);
    // Remembers that the clubs flagged in `set` cannot all reach their needs
    // in `model`, whatever the others do.
    void Add(const ReachModel& model, const Games& games, const std::vector<uint8_t>& set);
    // Keeps the weights (per club of the model) if they show the clubs
    // flagged in `open` short.
    void AddWeights(const ReachModel& model, const std::vector<uint8_t>& open,
                    std::vector<double> weights) {
        if (!weights.empty()) counts_.Add(model, open, std::move(weights));
    }

  private:
    struct Entry {
        uint64_t Mask = 0;
        int32_t DrawPoints = 0;
        int32_t List = 0;  // the problem's games, in lists_
        // The first clubs' needs again, in the entry itself: with the same
        // games they reject most sets without a look elsewhere.
        std::array<int32_t, 4> FirstClubs{}, FirstNeeds{};
        // One block, reused when the entry makes room for a new one (fewer
        // allocations between the solver's large ones): its n clubs; per
        // club its need as in the problem, then from the games inside the
        // set; per pair of its clubs (i < j) the games between them.
        int32_t Size = 0;
        std::vector<int32_t> Data;
        const int32_t* Clubs() const { return Data.data(); }
        const int32_t* Need() const { return Data.data() + Size; }
        const int32_t* NeedInside() const { return Data.data() + 2 * Size; }
        const int32_t* Between() const { return Data.data() + 3 * Size; }
    };
    static uint64_t Mask(const std::vector<uint8_t>& flags);
    // A club's need from the games among `clubs`: those against the others count as won.
    static int32_t NeedInside(const ReachModel& model, const Games& games, const int32_t* clubs,
                              int32_t size, int32_t club);
    static bool Holds(const Entry& e, const ReachModel& model, const Games& games, int32_t list);
    // The index of the model's games in lists_, added when new.
    int32_t List(const ReachModel& model);

    // The games of the problems seen: the questions about one club ask about
    // a few lists of games (the later ones, and those with some of the
    // matchday's still open), and with the same games a set's clubs need
    // only need as much again.
    std::vector<std::vector<Pairing>> lists_;
    std::vector<Entry> entries_;  // the most recently useful first
    WeightedCounts counts_;
};

}  // namespace kicktab::clinch
