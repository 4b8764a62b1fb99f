#include "clinch/outcome_tree.h"

#include <algorithm>

#include "clinch/questions.h"

namespace kicktab::clinch {
namespace {

// How the chosen games not yet decided enter a question.
// How often a search for a bound may read its stop check before it gives up.
constexpr uint64_t kBoundReads = 20000;

enum class Undecided : uint8_t {
    Open,     // still to play, like every later game
    Hopeful,  // the club wins its own, the others give nobody a point
    Fearful,  // the club loses its own, the others give both sides 3 points
};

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
        for (std::size_t g = 0; g < league.Coming.size(); ++g) {
            if (chosen[g]) continue;
            leftOut_.push_back(league.Coming[g]);
            ++leftOutGames_[league.Coming[g].A];
            ++leftOutGames_[league.Coming[g].B];
        }
        for (int32_t d = depth_ - 1; d >= 0; --d) {
            fromDepth_[d] = fromDepth_[d + 1];
            ++fromDepth_[d][league.Coming[games_[d]].A];
            ++fromDepth_[d][league.Coming[games_[d]].B];
        }
        sets_.assign(ks_.size(), OutcomeSet(depth_));
    }

    std::vector<OutcomeSet> Run() {
        std::vector<int32_t> points = league_.Points;
        std::vector<int32_t> open(ks_.size());
        for (std::size_t z = 0; z < open.size(); ++z) open[z] = static_cast<int32_t>(z);
        Visit(0, 0, points, open);
        return std::move(sets_);
    }

  private:
    // The outcomes first .. first + 3^(depth_ - depth) - 1 share the results
    // of the first `depth` chosen games, which `points` holds; `open` holds
    // the zones whose verdict some of them may still give.
    void Visit(int32_t depth, int64_t first, std::vector<int32_t>& points,
               std::vector<int32_t> open) {
        if (stop_.Stopped()) return;
        const int64_t run = OutcomeCount(depth_ - depth);
        // The verdict for every outcome of the branch, whatever comes later.
        // The zones asked are open before the matchday, so not at the root;
        // goals decide only once every game that matters is decided.
        if (depth > 0 || depth == depth_) {
            const LeagueNow now = At(points, depth, Undecided::Open);
            std::erase_if(open, [&](int32_t z) {
                if (!Gives(now, points, depth, ks_[z])) return false;
                sets_[z].AddRun(first, first + run);
                return true;
            });
            if (depth == depth_ || open.empty()) return;
        }
        // No outcome of the branch gives the verdict: certain, when even the
        // club's wins with no points for anybody else leave it short; out,
        // when even its losses with 3 points for every other side leave it
        // a chance; goals, when no club can end level with it at the edge.
        LeagueNow bound;
        if (verdict_ != ZoneVerdict::GoalsDecide)
            bound =
                At(points, depth,
                   verdict_ == ZoneVerdict::Guaranteed ? Undecided::Hopeful : Undecided::Fearful);
        // These questions only save work: a search that runs long gives up,
        // and the branch is explored.
        std::erase_if(open, [&](int32_t z) {
            StopCheck limited(stop_.Flag(), kBoundReads);
            bool gives = true;
            switch (verdict_) {
                case ZoneVerdict::Guaranteed:
                    gives = Guaranteed(bound, club_, ks_[z], limited);
                    break;
                case ZoneVerdict::Eliminated:
                    gives = Eliminated(bound, club_, ks_[z], limited);
                    break;
                case ZoneVerdict::GoalsDecide:
                    return !GoalsMayDecide(points, depth, ks_[z]);
            }
            return !gives && !limited.Stopped();
        });
        if (open.empty() || stop_.Stopped()) return;

        const Pairing game = league_.Coming[games_[depth]];
        const int64_t next = OutcomeCount(depth_ - depth - 1);
        static constexpr int32_t kHome[3] = {3, 1, 0}, kAway[3] = {0, 1, 3};
        for (int32_t r = 0; r < 3; ++r) {
            points[game.A] += kHome[r];
            points[game.B] += kAway[r];
            Visit(depth + 1, first + r * next, points, open);
            points[game.A] -= kHome[r];
            points[game.B] -= kAway[r];
        }
    }

    // Whether the verdict holds in the league `now` of a node at `depth`.
    // Above the last chosen game the answer only saves work (the branch's
    // outcomes are asked one by one below), so a long search gives up there.
    bool Gives(const LeagueNow& now, const std::vector<int32_t>& points, int32_t depth, int32_t k) {
        if (verdict_ == ZoneVerdict::GoalsDecide)
            return depth == depth_ && OnlyGoalsDecide(points, now.GamesLeft, club_, k);
        if (depth == 0) return false;
        StopCheck limited(stop_.Flag(), depth < depth_ ? kBoundReads : 0);
        StopCheck& check = depth < depth_ ? limited : stop_;
        const bool gives = verdict_ == ZoneVerdict::Guaranteed ? Guaranteed(now, club_, k, check)
                                                               : Eliminated(now, club_, k, check);
        return gives && !check.Stopped();
    }

    // The league after the first `depth` chosen games, the rest as `mode` says.
    LeagueNow At(const std::vector<int32_t>& points, int32_t depth, Undecided mode) const {
        LeagueNow now;
        now.Clubs = league_.Clubs;
        now.Points = points;
        now.Remaining = league_.Later;
        now.Remaining.insert(now.Remaining.end(), leftOut_.begin(), leftOut_.end());
        for (int32_t d = depth; d < depth_; ++d) {
            const Pairing g = league_.Coming[games_[d]];
            const bool own = g.A == club_ || g.B == club_;
            if (mode == Undecided::Open) {
                now.Remaining.push_back(g);
            } else if (own) {
                const int32_t other = g.A == club_ ? g.B : g.A;
                now.Points[mode == Undecided::Hopeful ? club_ : other] += 3;
            } else if (mode == Undecided::Fearful) {
                now.Points[g.A] += 3;
                now.Points[g.B] += 3;
            }
        }
        now.GamesLeft.assign(now.Clubs, 0);
        for (const Pairing& g : now.Remaining) ++now.GamesLeft[g.A], ++now.GamesLeft[g.B];
        return now;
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
    std::vector<Pairing> leftOut_;       // the coming games that cannot matter
    std::vector<int32_t> leftOutGames_;  // per club
    std::vector<OutcomeSet> sets_;       // per zone
};

}  // namespace

std::vector<OutcomeSet> ClassifyOutcomes(const MatchdayLeague& league, int32_t club,
                                         std::span<const int32_t> games,
                                         std::span<const int32_t> ks, ZoneVerdict verdict,
                                         StopCheck& stop) {
    return OutcomeTree(league, club, games, ks, verdict, stop).Run();
}

bool OnlyGoalsDecide(std::span<const int32_t> points, std::span<const int32_t> gamesLeft,
                     int32_t club, int32_t k) {
    if (gamesLeft[club] != 0) return false;
    const int32_t own = points[club];
    int32_t above = 0, level = 0;
    for (std::size_t y = 0; y < points.size(); ++y) {
        if (static_cast<int32_t>(y) == club) continue;
        if (gamesLeft[y] != 0 && points[y] <= own && points[y] + 3 * gamesLeft[y] >= own)
            return false;
        above += points[y] > own;
        level += points[y] == own;
    }
    return above < k && k <= above + level;
}

}  // namespace kicktab::clinch
