#include "clinch/outcome_tree.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "clinch/questions.h"
#include "clinch/settled_ties.h"
#include "clinch/short_sets.h"
#include "clinch/verdict_memory.h"

namespace kicktab::clinch {
namespace {

// How often a search whose answer only saves work (about a whole branch)
// may read its stop check before it gives up; the branch is then explored.
constexpr uint64_t kBranchReads = 20000;

// A branch's best case is searched only where at least this many chosen
// games are undecided. Nearer the leaves its search costs about what one of
// the branch's few outcomes costs, and it mostly holds, which drops nothing
// (J2 2023 before 32: 28,000 of 39,000 best cases held, 9 of its 24 s).
constexpr int32_t kFewestGamesForBestCase = 3;

class OutcomeTree {
  public:
    OutcomeTree(const MatchdayLeague& league, int32_t club, std::span<const int32_t> games,
                std::span<const int32_t> ks, ZoneVerdict verdict, StopCheck& stop)
        : league_(league),
          club_(club),
          verdict_(verdict),
          games_(games.begin(), games.end()),
          ks_(ks.begin(), ks.end()),
          stop_(stop),
          depth_(static_cast<int32_t>(games_.size())),
          fromDepth_(depth_ + 1, std::vector<int32_t>(league.Clubs, 0)),
          leftOutGames_(league.Clubs, 0) {
        std::vector<uint8_t> chosen(league.Coming.size(), 0);
        for (const int32_t g : games_) chosen[g] = 1;
        later_ = league.Later;
        for (std::size_t g = 0; g < league.Coming.size(); ++g) {
            if (chosen[g]) continue;
            later_.push_back(league.Coming[g]);
            ++leftOutGames_[league.Coming[g].A];
            ++leftOutGames_[league.Coming[g].B];
        }
        for (int32_t d = depth_ - 1; d >= 0; --d) {
            fromDepth_[d] = fromDepth_[d + 1];
            ++fromDepth_[d][league.Coming[games_[d]].A];
            ++fromDepth_[d][league.Coming[games_[d]].B];
        }
        sets_.assign(ks_.size(), OutcomeSet(depth_));
        if (verdict_ != ZoneVerdict::GoalsDecide)
            memory_.emplace(league.Clubs, club, verdict, later_, ks_);
    }

    std::vector<OutcomeSet> Run() {
        std::vector<int32_t> points = league_.Points;
        std::vector<int32_t> open(ks_.size());
        for (std::size_t z = 0; z < open.size(); ++z) open[z] = static_cast<int32_t>(z);
        Visit(0, 0, points, open, 0);
        return std::move(sets_);
    }

  private:
    // Whether the verdict in zone a implies it in zone b.
    bool Implies(int32_t a, int32_t b) const {
        return VerdictImplies(verdict_ == ZoneVerdict::Guaranteed, ks_[a], ks_[b]);
    }

    // The outcomes first .. first + 3^(depth_ - depth) - 1 share the results
    // of the first `depth` chosen games, which `points` holds; `open` holds
    // the zones whose verdict some of them may still give; `bestGaveUp`
    // (a bit per zone) the zones whose best-case search above gave up.
    void Visit(int32_t depth, int64_t first, std::vector<int32_t>& points,
               std::vector<int32_t> open, uint64_t bestGaveUp) {
        if (stop_.Stopped()) return;
        if (verdict_ == ZoneVerdict::GoalsDecide) {
            // Goals decide only once every game that matters is decided.
            if (depth == depth_) {
                for (const int32_t z : open)
                    if (OnlyGoalsDecide(points, GamesLeft(points, depth), club_, ks_[z]))
                        sets_[z].Add(first);
                return;
            }
            std::erase_if(open, [&](int32_t z) { return !GoalsMayDecide(points, depth, ks_[z]); });
        } else if (depth == depth_) {
            Leaf(first, points, open);
            return;
        } else {
            SettleBranch(depth, first, points, open, bestGaveUp);
        }
        if (open.empty() || stop_.Stopped()) return;

        const Pairing game = league_.Coming[games_[depth]];
        const int64_t next = OutcomeCount(depth_ - depth - 1);
        static constexpr int32_t kHome[3] = {3, 1, 0}, kAway[3] = {0, 1, 3};
        for (int32_t r = 0; r < 3; ++r) {
            points[game.A] += kHome[r];
            points[game.B] += kAway[r];
            Visit(depth + 1, first + r * next, points, open, bestGaveUp);
            points[game.A] -= kHome[r];
            points[game.B] -= kAway[r];
        }
    }

    // Drops the zones that the whole branch settles: none of its outcomes
    // gives the verdict where it fails even in the branch's best case (the
    // club wins its undecided games and nobody else gets a point from them,
    // for a guarantee; it loses them and every other side gets 3, for an
    // elimination); all of them give it where it holds with those games
    // still to play, or in the branch's worst case. What is known decides
    // first; then searches that give up when they run long. A zone whose
    // best-case search gave up here is not searched at a best case below:
    // a branch's best case is nearly as hard as its parent's, and those
    // searches only ever save work. Near the leaves it is not searched at
    // all (kFewestGamesForBestCase).
    void SettleBranch(int32_t depth, int64_t first, const std::vector<int32_t>& points,
                      std::vector<int32_t>& open, uint64_t& bestGaveUp) {
        const bool guarantee = verdict_ == ZoneVerdict::Guaranteed;
        const std::vector<int32_t> best = Extreme(points, depth, guarantee);
        const std::vector<int32_t> worst = Extreme(points, depth, !guarantee);
        const int64_t end = first + OutcomeCount(depth_ - depth);
        DropRefuted(best, open);
        std::erase_if(open, [&](int32_t z) {
            if (!memory_->Proved(worst, z)) return false;
            sets_[z].AddRun(first, end);
            return true;
        });
        // At the root every zone asked is open: the branch is the question.
        if (depth > 0) {
            const LeagueNow undecided = League(points, depth);
            const std::span<const Pairing> games(undecided.Remaining.begin() + later_.size(),
                                                 undecided.Remaining.end());
            std::vector<int32_t> whole;  // zones the whole branch gives
            std::erase_if(open, [&](int32_t z) {
                if (Refuted(best, z)) return true;
                for (const int32_t y : whole) {
                    if (!Implies(y, z)) continue;
                    sets_[z].AddRun(first, end);
                    return true;
                }
                if (memory_->RefutedSomewhere(points, games, z)) return false;
                StopCheck limited(stop_.Flag(), kBranchReads);
                Completion against;
                // From the nearest failing completion of the later games,
                // the branch's own games left to the search, as for an
                // outcome (J2 2022 before 31 4.6 s to 2.6 s).
                const std::vector<uint8_t>* nearest = memory_->Nearest(points, z);
                Completion near;
                if (nearest != nullptr) {
                    near = *nearest;
                    near.resize(undecided.Remaining.size(), kSearchChooses);
                }
                const bool gives =
                    Ask(undecided, z, limited, &against, nearest != nullptr ? &near : nullptr);
                if (limited.Stopped()) return false;
                if (!gives) {
                    memory_->AddRefutation({against.data(), later_.size()});
                    return Refuted(best, z);
                }
                sets_[z].AddRun(first, end);
                whole.push_back(z);
                return true;
            });
        }
        const LeagueNow atBest = League(best, depth_);
        std::erase_if(open, [&](int32_t z) {
            if (Refuted(best, z)) return true;
            // Where it holds at points worse for the club, it holds at best.
            if (memory_->Proved(best, z)) return false;
            const uint64_t bit = z < 64 ? uint64_t{1} << z : 0;
            if ((bestGaveUp & bit) != 0) return false;
            if (depth_ - depth < kFewestGamesForBestCase) return false;
            StopCheck limited(stop_.Flag(), kBranchReads);
            Completion against;
            const bool gives = Ask(atBest, z, limited, &against);
            if (limited.Stopped()) {
                bestGaveUp |= bit;
                return false;
            }
            // Proved at these points, it holds at any no better for the
            // others: a branch below whose best case they are settles.
            if (gives) {
                memory_->AddProof(best, z);
                return false;
            }
            memory_->AddRefutation({against.data(), later_.size()});
            return true;
        });
    }

    // One outcome, every zone: what is known first, a search where nothing is.
    void Leaf(int64_t outcome, const std::vector<int32_t>& points,
              const std::vector<int32_t>& open) {
        std::optional<LeagueNow> now;
        for (const int32_t z : open) {
            const std::vector<int8_t>* known = memory_->Known(points);
            bool gives = false;
            if (known != nullptr && (*known)[z] >= 0) {
                gives = (*known)[z] == 1;
            } else if (Refuted(points, z)) {
                gives = false;
            } else if (memory_->Proved(points, z)) {
                gives = true;
            } else {
                if (!now) now = League(points, depth_);
                Completion against;
                const std::vector<uint8_t>* nearest = memory_->Nearest(points, z);
                const Completion near = nearest != nullptr ? *nearest : Completion{};
                gives = Ask(*now, z, stop_, &against, nearest != nullptr ? &near : nullptr);
                if (stop_.Stopped()) return;
                memory_->Remember(z, gives);
                if (gives) {
                    memory_->AddProof(points, z);
                } else {
                    memory_->AddRefutation({against.data(), later_.size()});
                }
            }
            if (gives) sets_[z].Add(outcome);
        }
    }

    bool Ask(const LeagueNow& now, int32_t z, StopCheck& stop, Completion* against,
             const Completion* near = nullptr) const {
        return verdict_ == ZoneVerdict::Guaranteed
                   ? Guaranteed(now, club_, ks_[z], stop, against, near, &shortSets_)
                   : Eliminated(now, club_, ks_[z], stop, against, near, &shortSets_);
    }

    bool Refuted(const std::vector<int32_t>& points, int32_t z) {
        flags_.assign(ks_.size(), 0);
        flags_[z] = 1;
        memory_->Refuted(points, flags_, refuted_);
        return refuted_[z] != 0;
    }

    void DropRefuted(const std::vector<int32_t>& points, std::vector<int32_t>& open) {
        flags_.assign(ks_.size(), 0);
        for (const int32_t z : open) flags_[z] = 1;
        memory_->Refuted(points, flags_, refuted_);
        std::erase_if(open, [&](int32_t z) { return refuted_[z] != 0; });
    }

    // The points after the branch's undecided chosen games end well for the
    // club (it wins its own, nobody else gets a point) or badly (it loses
    // its own, every other side gets 3).
    std::vector<int32_t> Extreme(const std::vector<int32_t>& points, int32_t depth,
                                 bool well) const {
        std::vector<int32_t> end = points;
        for (int32_t d = depth; d < depth_; ++d) {
            const Pairing g = league_.Coming[games_[d]];
            if (g.A == club_ || g.B == club_) {
                end[well ? club_ : (g.A == club_ ? g.B : g.A)] += 3;
            } else if (!well) {
                end[g.A] += 3;
                end[g.B] += 3;
            }
        }
        return end;
    }

    // The league at these points with the later games and the chosen games
    // from `depth` on still to play (the later games first).
    LeagueNow League(const std::vector<int32_t>& points, int32_t depth) const {
        LeagueNow now;
        now.Clubs = league_.Clubs;
        now.Points = points;
        now.Remaining = later_;
        for (int32_t d = depth; d < depth_; ++d) now.Remaining.push_back(league_.Coming[games_[d]]);
        now.GamesLeft = GamesLeft(points, depth);
        return now;
    }

    std::vector<int32_t> GamesLeft(const std::vector<int32_t>& points, int32_t depth) const {
        std::vector<int32_t> left(points.size(), 0);
        for (std::size_t y = 0; y < left.size(); ++y)
            left[y] = league_.LaterGames[y] + leftOutGames_[y] + fromDepth_[depth][y];
        return left;
    }

    // Whether some outcome of the branch might leave only goals to decide:
    // the club's last game is on this matchday, some club without a later
    // game may end on its points, and the zone's edge may fall among them.
    bool GoalsMayDecide(const std::vector<int32_t>& points, int32_t depth, int32_t k) const {
        if (league_.LaterGames[club_] != 0) return false;
        const int32_t low = points[club_], high = low + 3 * fromDepth_[depth][club_];
        int32_t surelyAbove = 0, mayReach = 0;
        bool mayBeLevel = false;
        for (int32_t y = 0; y < league_.Clubs; ++y) {
            if (y == club_) continue;
            const int32_t later = league_.LaterGames[y] + leftOutGames_[y];
            const int32_t yLow = points[y], yHigh = yLow + 3 * (later + fromDepth_[depth][y]);
            surelyAbove += yLow > high;
            mayReach += yHigh >= low;
            mayBeLevel = mayBeLevel || (later == 0 && yLow <= high && yHigh >= low);
        }
        return mayBeLevel && surelyAbove < k && mayReach >= k;
    }

    const MatchdayLeague& league_;
    const int32_t club_;
    const ZoneVerdict verdict_;
    const std::vector<int32_t> games_, ks_;
    StopCheck& stop_;
    const int32_t depth_;
    std::vector<std::vector<int32_t>>
        fromDepth_;                      // per depth, per club: its chosen games from there
    std::vector<Pairing> later_;         // the later games and the coming ones left out
    std::vector<int32_t> leftOutGames_;  // per club: its coming games left out
    std::vector<OutcomeSet> sets_;       // per zone
    std::optional<VerdictMemory> memory_;
    // Sets of clubs found short by one question, for the next (Ask is const:
    // what it remembers only saves work).
    mutable ShortSets shortSets_;
    std::vector<uint8_t> flags_, refuted_;
};

// The order in which the tree decides the chosen games: the club's own
// games first, then those of the clubs nearest a zone's edge, where a
// result most often turns the verdict. Both verdicts count the clubs that
// end on the club's wrong side, and those with more points now are the
// likelier to: ranked so, the clubs about k-th decide "rank <= k". A tree
// in this order settles whole branches after a few games, where one in
// the conditions' reading order might decide leaf by leaf. Positions in
// `games`, in tree order.
std::vector<int32_t> TreeOrder(const MatchdayLeague& league, int32_t club,
                               std::span<const int32_t> games, std::span<const int32_t> ks) {
    std::vector<int32_t> others;
    for (int32_t y = 0; y < league.Clubs; ++y)
        if (y != club) others.push_back(y);
    std::stable_sort(others.begin(), others.end(),
                     [&](int32_t a, int32_t b) { return league.Points[a] > league.Points[b]; });
    std::vector<int32_t> margin(league.Clubs, 0);
    for (std::size_t r = 0; r < others.size(); ++r) {
        int32_t m = league.Clubs;
        for (const int32_t k : ks)
            m = std::min({m, std::abs(static_cast<int32_t>(r) - (k - 1)),
                          std::abs(static_cast<int32_t>(r) - k)});
        margin[others[r]] = m;
    }
    const auto key = [&](int32_t i) {
        const Pairing g = league.Coming[games[i]];
        if (g.A == club || g.B == club) return -1;
        return std::min(margin[g.A], margin[g.B]);
    };
    std::vector<int32_t> order(games.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int32_t a, int32_t b) { return key(a) < key(b); });
    return order;
}

}  // namespace

std::vector<OutcomeSet> ClassifyOutcomes(const MatchdayLeague& league, int32_t club,
                                         std::span<const int32_t> games,
                                         std::span<const int32_t> ks, ZoneVerdict verdict,
                                         StopCheck& stop) {
    const std::vector<int32_t> order = TreeOrder(league, club, games, ks);
    std::vector<int32_t> treeGames;
    for (const int32_t i : order) treeGames.push_back(games[i]);
    std::vector<OutcomeSet> sets = OutcomeTree(league, club, treeGames, ks, verdict, stop).Run();
    for (OutcomeSet& set : sets) set = set.Renumbered(order);
    return sets;
}

bool OnlyGoalsDecide(std::span<const int32_t> points, std::span<const int32_t> gamesLeft,
                     int32_t club, int32_t k) {
    if (!LevelPlaceFinal(points, gamesLeft, club)) return false;
    const int32_t own = points[club];
    int32_t above = 0, level = 0;
    for (std::size_t y = 0; y < points.size(); ++y) {
        if (static_cast<int32_t>(y) == club) continue;
        above += points[y] > own;
        level += points[y] == own;
    }
    return above < k && k <= above + level;
}

}  // namespace kicktab::clinch
