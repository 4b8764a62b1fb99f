// Which live clubs are to reach their need: CanReach and MostReaching on
// top of ReachSearch. A few clubs are best found by adding them one by one,
// all but a few by leaving out one club of a set the relaxation shows
// cannot all make it, a cut of the maximum flow.
#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "clinch/reach.h"
#include "clinch/reach_search.h"

namespace kicktab::clinch {
namespace {

// What makes a set of clubs (one the relaxation allows) count as found: the
// relaxation alone, a completion the draws find, or a completion by any
// means (the search; after a pass with the draws that found none, the
// search without them: that pass tried every set this one can reach).
enum class FoundBy : uint8_t { Relaxation, Draws, Search, SearchAfterDraws };

class Chooser {
  public:
    Chooser(ReachSearch& search, FoundBy by)
        : search_(search), by_(by), open_(search.Clubs(), 0), kept_(search.Clubs(), 0) {}

    // Adds live clubs in order while the relaxation holds, then takes the
    // last ones out again until the clubs reach together: a lower bound.
    int32_t Greedy() {
        std::fill(open_.begin(), open_.end(), 0);
        std::vector<int32_t> added;
        for (const int32_t c : search_.Live()) {
            open_[c] = 1;
            if (search_.Relaxed(open_)) {
                added.push_back(c);
            } else {
                open_[c] = 0;
            }
        }
        while (!added.empty() && !search_.Together(open_) && !search_.Stop().Stopped()) {
            open_[added.back()] = 0;
            added.pop_back();
        }
        return static_cast<int32_t>(added.size());
    }

    // Whether `count` live clubs reach their need together.
    bool Can(int32_t count) {
        const int32_t live = static_cast<int32_t>(search_.Live().size());
        if (!search_.Bound().Possible({}, search_.Live(), count)) return false;
        if (count <= live - count) {
            std::fill(open_.begin(), open_.end(), 0);
            chosen_.clear();
            wanted_ = count;
            return Add(0, 0);
        }
        std::fill(open_.begin(), open_.end(), 0);
        for (const int32_t c : search_.Live()) open_[c] = 1;
        return LeaveOut(live - count);
    }

  private:
    // Every set of `wanted_` live clubs the relaxation allows, in order.
    bool Add(std::size_t pos, int32_t chosen) {
        const std::vector<int32_t>& live = search_.Live();
        if (search_.Stop().Stopped()) return false;
        if (chosen == wanted_) return Found();
        const std::span<const int32_t> rest(live.begin() + pos, live.end());
        if (!search_.Bound().Possible(chosen_, rest, wanted_ - chosen)) return false;
        open_[live[pos]] = 1;
        chosen_.push_back(live[pos]);
        if (search_.Relaxed(open_) && Add(pos + 1, chosen + 1)) return true;
        chosen_.pop_back();
        open_[live[pos]] = 0;
        return Add(pos + 1, chosen);
    }

    // Leaves out up to `budget` more clubs. When the relaxation fails, one
    // club of its short set must go, and the demands of the clubs that go
    // must cover what is missing; when only the search fails, any club may
    // go. A club tried and put back stays in (kept_) for the later
    // branches, so that no set is tried twice.
    bool LeaveOut(int32_t budget) {
        if (search_.Stop().Stopped()) return false;
        Shortfall shortfall;
        if (search_.Relaxed(open_, &shortfall)) {
            if (Found()) return true;
            // One club of the set found short must go; without one, any.
            shortfall = {{}, {}, 1};
            const std::vector<int32_t>& found = search_.ShortClubs();
            for (const int32_t c : found.empty() ? search_.Live() : found) {
                if (!open_[c]) continue;
                shortfall.Clubs.push_back(c);
                shortfall.Demands.push_back(1);
            }
        }
        if (budget == 0) return false;
        // Candidates with the largest demands first; give up when even the
        // largest `budget` of them cannot cover what is missing.
        std::vector<std::pair<int32_t, int32_t>> order;  // demand, club
        for (std::size_t i = 0; i < shortfall.Clubs.size(); ++i)
            if (!kept_[shortfall.Clubs[i]])
                order.push_back({shortfall.Demands[i], shortfall.Clubs[i]});
        std::sort(order.begin(), order.end(), std::greater<>());
        int64_t cover = 0;
        for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(budget); ++i)
            cover += order[i].first;
        if (cover < shortfall.Missing) return false;

        bool found = false;
        std::size_t tried = 0;
        for (; tried < order.size() && !found; ++tried) {
            const int32_t c = order[tried].second;
            open_[c] = 0;
            found = LeaveOut(budget - 1);
            open_[c] = 1;
            kept_[c] = 1;
        }
        for (std::size_t i = 0; i < tried; ++i) kept_[order[i].second] = 0;
        return found;
    }

    // Called with open_ passing the relaxation.
    bool Found() {
        switch (by_) {
            case FoundBy::Relaxation:
                return true;
            case FoundBy::Draws:
                return search_.ByDraws(open_);
            case FoundBy::Search:
            case FoundBy::SearchAfterDraws:
                break;
        }
        return search_.Together(open_, by_ == FoundBy::SearchAfterDraws);
    }

    ReachSearch& search_;
    const FoundBy by_;
    std::vector<uint8_t> open_, kept_;
    std::vector<int32_t> chosen_;
    int32_t wanted_ = 0;
};

bool Can(const ReachProblem& problem, int32_t count, FoundBy by, StopCheck& stop,
         std::vector<GameResult>* completion, const std::vector<GameResult>* near,
         ShortSets* shortSets) {
    ReachSearch search(problem, stop, shortSets);
    if (!search.Root()) return false;
    const int32_t wanted = count - search.Base();
    const int32_t live = static_cast<int32_t>(search.Live().size());
    bool can = wanted <= 0;
    FoundBy then = by;
    if (!can && wanted <= live && by == FoundBy::Search) {
        // From a completion near one, a short walk finds one at a fraction
        // of the cost of choosing the clubs and searching. But most such
        // questions have none, and the relaxation alone shows it in less
        // time than the walk takes to give up (J2 2018 before 31: 34,500 of
        // 36,500 questions, 3.4 s of walks).
        if (near != nullptr) {
            if (!Chooser(search, FoundBy::Relaxation).Can(wanted)) return false;
            can = search.Walk(wanted, near);
        }
        // Leaving one club out, the clubs that can reach together are mostly
        // one of several sets the relaxation allows, and the search of a set
        // without a completion costs milliseconds: counting points won, the
        // draws (reach_draws.h) are tried on every such set first.
        if (!can && wanted + 1 == live && problem.DrawPoints == 1) {
            can = Chooser(search, FoundBy::Draws).Can(wanted);
            then = FoundBy::SearchAfterDraws;
        }
    }
    if (!can && wanted <= live) can = Chooser(search, then).Can(wanted) && !stop.Stopped();
    if (can && completion != nullptr && problem.OwnGain < 0)
        completion->assign(
            search.Completion().begin(),
            search.Completion().begin() + static_cast<std::ptrdiff_t>(problem.Games.size()));
    return can;
}

}  // namespace

bool CanReach(const ReachProblem& problem, int32_t count, StopCheck& stop,
              std::vector<GameResult>* completion, const std::vector<GameResult>* near,
              ShortSets* shortSets) {
    return Can(problem, count, FoundBy::Search, stop, completion, near, shortSets);
}

bool MightReach(const ReachProblem& problem, int32_t count, StopCheck& stop) {
    return Can(problem, count, FoundBy::Relaxation, stop, nullptr, nullptr, nullptr);
}

int32_t MostReaching(const ReachProblem& problem, int32_t enough, StopCheck& stop) {
    ReachSearch search(problem, stop);
    if (!search.Root()) return -1;
    const int32_t base = search.Base();
    const int32_t live = static_cast<int32_t>(search.Live().size());
    if (base >= enough) return base;
    Chooser chooser(search, FoundBy::Search);
    int32_t most = chooser.Greedy();
    while (base + most < enough && most < live && !stop.Stopped() && chooser.Can(most + 1)) ++most;
    return base + most;
}

}  // namespace kicktab::clinch
