#include "clinch/reach_walk.h"

#include <algorithm>

#include "clinch/xorshift.h"

namespace kicktab::clinch {
namespace {

// How often the stop check is read, in steps.
constexpr uint64_t kStepsPerRead = 256;

int32_t Positive(int32_t v) { return v > 0 ? v : 0; }

}  // namespace

int32_t ReachWalk::ToA(GameResult r) const {
    return r == GameResult::ToA ? 3 : r == GameResult::Draw ? model_.DrawPoints : 0;
}

int32_t ReachWalk::ToB(GameResult r) const {
    return r == GameResult::ToB ? 3 : r == GameResult::Draw ? model_.DrawPoints : 0;
}

// Each game as `start` says, or else to the side that needs more per game
// still to come, a draw when they need about the same: most games end
// where the walk would take them anyway.
void ReachWalk::Start(const ReachNode& node, const std::vector<GameResult>* start) {
    const int32_t all = static_cast<int32_t>(node.Need.size());
    games_.clear();
    for (int32_t g = 0; g < static_cast<int32_t>(node.Slots.size()); ++g)
        if (node.Slots[g] == Slot::Undecided) games_.push_back(g);
    first_.assign(all + 1, 0);
    for (const int32_t g : games_) ++first_[model_.Games[g].A + 1], ++first_[model_.Games[g].B + 1];
    for (int32_t c = 0; c < all; ++c) first_[c + 1] += first_[c];
    of_.resize(first_[all]);
    std::vector<int32_t> fill(first_.begin(), first_.end() - 1), left(all, 0);
    for (int32_t i = 0; i < static_cast<int32_t>(games_.size()); ++i) {
        const Pairing& p = model_.Games[games_[i]];
        of_[fill[p.A]++] = i, of_[fill[p.B]++] = i;
        ++left[p.A], ++left[p.B];
    }
    short_ = node.Need;
    clubs_.clear();
    for (int32_t c = 0; c < all; ++c)
        if (node.Roles[c] == Role::Open) clubs_.push_back(c);
    now_.assign(games_.size(), GameResult::Draw);
    tabuUntil_.assign(games_.size(), 0);
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const Pairing& p = model_.Games[games_[i]];
        // Need per game left, compared without division.
        const int64_t a = static_cast<int64_t>(short_[p.A]) * left[p.B];
        const int64_t b = static_cast<int64_t>(short_[p.B]) * left[p.A];
        const int64_t margin = static_cast<int64_t>(left[p.A]) * left[p.B];
        now_[i] = a > b + margin   ? GameResult::ToA
                  : b > a + margin ? GameResult::ToB
                                   : GameResult::Draw;
        if (start != nullptr && (*start)[games_[i]] != GameResult::Any)
            now_[i] = (*start)[games_[i]];
        short_[p.A] -= ToA(now_[i]);
        short_[p.B] -= ToB(now_[i]);
        --left[p.A], --left[p.B];
    }
    aimed_.assign(node.Need.size(), 0);
    weight_.assign(node.Need.size(), 1);
}

void ReachWalk::Aim(int32_t count) {
    if (count < static_cast<int32_t>(clubs_.size())) {
        std::stable_sort(clubs_.begin(), clubs_.end(), [&](int32_t a, int32_t b) {
            const int32_t sa = Positive(short_[a]), sb = Positive(short_[b]);
            return sa != sb ? sa < sb : aimed_[a] > aimed_[b];
        });
    }
    total_ = 0;
    for (std::size_t i = 0; i < clubs_.size(); ++i) {
        aimed_[clubs_[i]] = static_cast<int32_t>(i) < count;
        if (aimed_[clubs_[i]]) total_ += Positive(short_[clubs_[i]]);
    }
}

int32_t ReachWalk::Change(int32_t game, GameResult r) const {
    const Pairing& p = model_.Games[games_[game]];
    const int32_t a = ToA(r) - ToA(now_[game]), b = ToB(r) - ToB(now_[game]);
    return (aimed_[p.A] ? Positive(short_[p.A] - a) - Positive(short_[p.A]) : 0) +
           (aimed_[p.B] ? Positive(short_[p.B] - b) - Positive(short_[p.B]) : 0);
}

int32_t ReachWalk::WeightedChange(int32_t game, GameResult r) const {
    const Pairing& p = model_.Games[games_[game]];
    const int32_t a = ToA(r) - ToA(now_[game]), b = ToB(r) - ToB(now_[game]);
    return (aimed_[p.A] ? weight_[p.A] * (Positive(short_[p.A] - a) - Positive(short_[p.A])) : 0) +
           (aimed_[p.B] ? weight_[p.B] * (Positive(short_[p.B] - b) - Positive(short_[p.B])) : 0);
}

void ReachWalk::Set(int32_t game, GameResult r) {
    const Pairing& p = model_.Games[games_[game]];
    short_[p.A] -= ToA(r) - ToA(now_[game]);
    short_[p.B] -= ToB(r) - ToB(now_[game]);
    now_[game] = r;
}

bool ReachWalk::Find(const ReachNode& node, int32_t count, const std::vector<GameResult>* start,
                     uint64_t steps, uint64_t seed, StopCheck& stop,
                     std::vector<GameResult>& results) {
    if (model_.HasOwn) return false;
    random_ = XorshiftSeed(seed);
    Start(node, start);
    if (count > static_cast<int32_t>(clubs_.size())) return false;
    Aim(count);
    static constexpr GameResult kResults[3] = {GameResult::ToA, GameResult::Draw, GameResult::ToB};
    uint64_t step = 1;
    for (; total_ > 0; ++step) {
        if (step > steps || (step % kStepsPerRead == 0 && stop.Stopped())) return false;
        // A club aimed at and still short, at random.
        int32_t club = -1;
        for (int32_t i = 0, seen = 0; i < static_cast<int32_t>(clubs_.size()); ++i)
            if (aimed_[clubs_[i]] && short_[clubs_[i]] > 0 && Xorshift(random_) % ++seen == 0)
                club = clubs_[i];
        // The change in its favour that leaves the least shortfall in all,
        // each club's weighed, unless it touches a game changed lately (and
        // does not end the walk).
        int32_t bestGame = -1, bestChange = 0, ties = 0;
        GameResult bestResult = GameResult::Draw;
        for (int32_t k = first_[club]; k < first_[club + 1]; ++k) {
            const int32_t i = of_[k];
            const bool clubIsA = model_.Games[games_[i]].A == club;
            const int32_t had = clubIsA ? ToA(now_[i]) : ToB(now_[i]);
            for (const GameResult r : kResults) {
                if ((clubIsA ? ToA(r) : ToB(r)) <= had) continue;
                if (tabuUntil_[i] > step && total_ + Change(i, r) > 0) continue;
                const int32_t change = WeightedChange(i, r);
                if (bestGame < 0 || change < bestChange) {
                    bestGame = i, bestResult = r, bestChange = change, ties = 1;
                } else if (change == bestChange && Xorshift(random_) % ++ties == 0) {
                    bestGame = i, bestResult = r;
                }
            }
        }
        // Stuck: the clubs still short weigh more from now on, so that the
        // walk passes their shortfall on, club by club, to ones with room,
        // where the plain count would go back and forth between neighbours.
        if (bestGame < 0 || bestChange >= 0)
            for (const int32_t c : clubs_)
                if (aimed_[c] && short_[c] > 0) ++weight_[c];
        if (bestGame < 0) continue;
        Set(bestGame, bestResult);
        Aim(count);
        tabuUntil_[bestGame] = step + 2 + Xorshift(random_) % 4;
    }
    results = node.Results;
    for (std::size_t i = 0; i < games_.size(); ++i) results[games_[i]] = now_[i];
    return true;
}

}  // namespace kicktab::clinch
