#include "outlook/season_simulation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "data/season_results.h"
#include "outlook/block_runner.h"
#include "outlook/packed_order.h"
#include "outlook/packed_totals.h"

namespace kicktab {
namespace {

bool ValidClub(int32_t club, int32_t clubs) { return club >= 0 && club < clubs; }

bool ValidMean(double mean) { return std::isfinite(mean) && mean >= 0; }

bool ValidInput(const SimulationInput& in, const SimulationOptions& options) {
    if (in.Clubs < 0 || options.Runs <= 0 || in.GoalCap < 0 || in.GoalCap > kGoalCap) return false;
    for (const GameScore& g : in.Results) {
        if (!ValidClub(g.Home, in.Clubs) || !ValidClub(g.Away, in.Clubs) || g.Home == g.Away ||
            g.HomeGoals < 0 || g.AwayGoals < 0 || g.HomeGoals > kMaxResultGoals ||
            g.AwayGoals > kMaxResultGoals)
            return false;
    }
    for (const SimulatedGame& g : in.Remaining) {
        if (!ValidClub(g.Home, in.Clubs) || !ValidClub(g.Away, in.Clubs) || g.Home == g.Away ||
            !ValidMean(g.HomeMean) || !ValidMean(g.AwayMean))
            return false;
    }
    return true;
}

// What every worker reads: the packed totals of the standing results, a
// goal table per side of each remaining game (home, away, home, ...), the
// clubs of each remaining game and the packed share of every score.
struct Prepared {
    int32_t Clubs = 0;
    std::vector<int64_t> Base;
    std::vector<GameScore> Scores;  // standing results, then the remaining games
    std::vector<PoissonGoals> Goals;
    std::vector<std::array<int32_t, 2>> Sides;  // home and away club per remaining game
    std::size_t FirstRemaining = 0;
    PackedShares Shares = MakePackedShares();
    bool KeyedOrder = true;  // every final table fits PlaceByPackedTotals' keys
};

// False when some club's final totals might not fit their packed fields.
bool Prepare(const SimulationInput& in, Prepared& p) {
    p.Clubs = in.Clubs;
    const std::vector<ClubTotals> base = TotalsOf(in.Clubs, in.Results);
    std::vector<int64_t> left(in.Clubs, 0);
    for (const SimulatedGame& g : in.Remaining) ++left[g.Home], ++left[g.Away];
    for (int32_t c = 0; c < in.Clubs; ++c) {
        const int64_t most = left[c] * in.GoalCap;
        if (!FitsPacked(base[c].Points + 3 * left[c], base[c].GoalDiff + most,
                        base[c].GoalsFor + most) ||
            !FitsPacked(0, base[c].GoalDiff - most, 0))
            return false;
        p.KeyedOrder &= FitsOrderKey(base[c].Points + 3 * left[c], base[c].GoalDiff - most,
                                     base[c].GoalDiff + most, base[c].GoalsFor + most);
        p.Base.push_back(PackTotals(base[c]));
    }
    p.Scores = in.Results;
    p.FirstRemaining = p.Scores.size();
    p.Goals.reserve(2 * in.Remaining.size());
    for (const SimulatedGame& g : in.Remaining) {
        p.Scores.push_back({g.Home, g.Away, 0, 0});
        p.Sides.push_back({g.Home, g.Away});
        p.Goals.emplace_back(g.HomeMean, in.GoalCap);
        p.Goals.emplace_back(g.AwayMean, in.GoalCap);
    }
    return true;
}

// One worker's counts and working copies.
struct Worker {
    std::vector<int64_t> RankCounts;
    std::vector<int64_t> PointsTotals;
    std::vector<int64_t> Packed;
    std::vector<ClubTotals> Totals;
    std::vector<GameScore> Scores;
    std::vector<int32_t> Keys;
    OfficialOrder Order;

    explicit Worker(const Prepared& p)
        : RankCounts(static_cast<std::size_t>(p.Clubs) * p.Clubs),
          PointsTotals(p.Clubs),
          Packed(p.Clubs),
          Totals(p.Clubs),
          Scores(p.Scores) {
        Order.Clubs.resize(p.Clubs);
    }
};

// Shuffles each group of clubs that the official order leaves level.
void DrawLots(OfficialOrder& order, pcg32& stream) {
    const std::size_t n = order.Clubs.size();
    for (std::size_t first = 0; first < n;) {
        std::size_t last = first + 1;
        if (order.Level[order.Clubs[first]])
            while (last < n && order.Rank[order.Clubs[last]] == order.Rank[order.Clubs[first]])
                ++last;
        for (std::size_t i = last - first - 1; i > 0; --i) {
            const std::size_t j = stream(static_cast<uint32_t>(i + 1));
            std::swap(order.Clubs[first + i], order.Clubs[first + j]);
        }
        first = last;
    }
}

// The goals of a run's remaining games, drawn again from a copy of the
// stream as it was before them, into the scores for head-to-head.
void DrawScoresAgain(const Prepared& p, Worker& w, pcg32 stream) {
    GameScore* const drawn = w.Scores.data() + p.FirstRemaining;
    for (std::size_t g = 0; g < p.Sides.size(); ++g) {
        drawn[g].HomeGoals = p.Goals[2 * g].Draw(stream());
        drawn[g].AwayGoals = p.Goals[2 * g + 1].Draw(stream());
    }
}

// The runs of one block. The totals are added up packed (one lookup and
// one addition per club and game; a result's points counted field by field
// took twice as long). A final table without clubs level on the three
// totals is ordered from the packed totals (no lots to draw); for the
// others, about 1 %, the scores are drawn again for head-to-head (cheaper
// than keeping every score of every run) and OrderOfficially orders them.
void RunBlockOfRuns(const Prepared& p, Worker& w, pcg32 stream, int64_t runs) {
    const std::size_t n = static_cast<std::size_t>(p.Clubs);
    const std::size_t games = p.Sides.size();
    for (int64_t r = 0; r < runs; ++r) {
        const pcg32 start = stream;
        std::copy(p.Base.begin(), p.Base.end(), w.Packed.begin());
        for (std::size_t g = 0; g < games; ++g) {
            const int32_t home = p.Goals[2 * g].Draw(stream());
            const int32_t away = p.Goals[2 * g + 1].Draw(stream());
            w.Packed[p.Sides[g][0]] += p.Shares[home * (kGoalCap + 1) + away];
            w.Packed[p.Sides[g][1]] += p.Shares[away * (kGoalCap + 1) + home];
        }
        if (p.KeyedOrder && PlaceByPackedTotals(w.Packed, w.Keys, w.Order.Clubs)) {
            for (std::size_t rank = 0; rank < n; ++rank) {
                const int32_t club = w.Order.Clubs[rank];
                ++w.RankCounts[club * n + rank];
                w.PointsTotals[club] += w.Packed[club] >> (2 * kPackedFieldBits);
            }
            continue;
        }
        DrawScoresAgain(p, w, start);
        for (std::size_t c = 0; c < n; ++c) w.Totals[c] = UnpackTotals(w.Packed[c]);
        OrderOfficially(w.Totals, w.Scores, w.Order);
        DrawLots(w.Order, stream);
        for (std::size_t rank = 0; rank < n; ++rank) {
            const int32_t club = w.Order.Clubs[rank];
            ++w.RankCounts[club * n + rank];
            w.PointsTotals[club] += w.Totals[club].Points;
        }
    }
}

}  // namespace

RankOutlook SimulateSeason(const SimulationInput& input, const SimulationOptions& options) {
    RankOutlook out;
    out.Clubs = std::max(input.Clubs, 0);
    out.ZoneMaxRanks = input.ZoneMaxRanks;
    out.RankCounts.assign(static_cast<std::size_t>(out.Clubs) * out.Clubs, 0);
    out.PointsTotals.assign(out.Clubs, 0);
    if (!ValidInput(input, options)) {
        out.Status = OutlookStatus::InvalidInput;
        return out;
    }

    Prepared prepared;
    if (!Prepare(input, prepared)) {
        out.Status = OutlookStatus::InvalidInput;
        return out;
    }
    const int32_t workers = WorkerCount(options.Threads, options.Runs);
    // Each worker makes its own state on its own thread, so that the
    // allocator puts it apart from the others' (written on every run,
    // neighbouring buffers would share cache lines between the cores).
    std::vector<std::unique_ptr<Worker>> state(workers);
    const bool finished =
        RunBlocks(options.Runs, workers, {options.Cancel, options.RunsDone},
                  [&](int32_t worker, const RunBlock& block) {
                      if (!state[worker]) state[worker] = std::make_unique<Worker>(prepared);
                      RunBlockOfRuns(prepared, *state[worker],
                                     BlockStream(options.Seed, block.Index), block.Runs);
                  });
    if (!finished) {
        out.Status = OutlookStatus::Cancelled;
        return out;
    }

    // Integer sums: the same whichever worker ran which block.
    for (const std::unique_ptr<Worker>& w : state) {
        if (!w) continue;  // a worker that got no block
        for (std::size_t i = 0; i < out.RankCounts.size(); ++i)
            out.RankCounts[i] += w->RankCounts[i];
        for (std::size_t i = 0; i < out.PointsTotals.size(); ++i)
            out.PointsTotals[i] += w->PointsTotals[i];
    }
    out.Runs = options.Runs;
    return out;
}

}  // namespace kicktab
