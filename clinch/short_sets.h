// Sets of clubs proved unable to reach their needs together, remembered
// across the questions about one club. Such a set stays short in any later
// problem where each of its clubs needs at least as much from the games
// among them, and those games are no more: a club's games against clubs
// outside the set count as won (the best they can be for it), so only the
// games inside the set matter. Most questions about a club differ in a few
// results of one matchday, so a set that fell short for one outcome often
// does for others.
#pragma once

#include <cstdint>
#include <vector>

#include "clinch/reach_state.h"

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
    // in `model`; its clubs go to `clubs`.
    bool Covers(const ReachModel& model, const Games& games, const std::vector<uint8_t>& open,
                std::vector<int32_t>& clubs);
    // Remembers that the clubs flagged in `set` cannot all reach their needs
    // in `model`, whatever the others do.
    void Add(const ReachModel& model, const Games& games, const std::vector<uint8_t>& set);

  private:
    struct Entry {
        uint64_t Mask = 0;
        int32_t DrawPoints = 0;
        int32_t List = 0;  // the problem's games, in lists_
        std::vector<int32_t> Clubs;
        std::vector<int32_t> Need;        // per club of the set, as in the problem
        std::vector<int32_t> NeedInside;  // the same from the games inside the set
        std::vector<int32_t> Between;     // per pair of its clubs (i < j): games between them
    };
    static uint64_t Mask(const std::vector<uint8_t>& flags);
    // A club's need from the games among `clubs`: those against the others count as won.
    static int32_t NeedInside(const ReachModel& model, const Games& games,
                              const std::vector<int32_t>& clubs, int32_t club);
    static bool Holds(const Entry& e, const ReachModel& model, const Games& games, int32_t list);
    // The index of the model's games in lists_, added when new.
    int32_t List(const ReachModel& model);

    // The games of the problems seen: the questions about one club ask about
    // a few lists of games (the later ones, and those with some of the
    // matchday's still open), and with the same games a set's clubs need
    // only need as much again.
    std::vector<std::vector<Pairing>> lists_;
    std::vector<Entry> entries_;
};

}  // namespace kicktab::clinch
