// The rank outlook on an 18-club season with about 100 games left: a
// million simulated seasons on every core, against the floor of drawing
// the same goals from the same tables on the same threads and only adding
// them up; the official order of one table, which every simulated season
// asks for; and the fit of the match model with last season as its prior.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "data/import.h"
#include "data/season_games.h"
#include "data/season_results.h"
#include "outlook/block_runner.h"
#include "outlook/season_outlook.h"
#include "outlook/season_prior.h"
#include "tools/season_gen.h"

namespace {

using namespace kicktab;

constexpr int64_t kRuns = 1'000'000;
constexpr uint64_t kSeed = 2026;

SeasonGames Generated(int played, uint32_t seed) {
    gen::SeasonGenOptions o;
    o.Clubs = 18;
    o.Played = played;
    o.Seed = seed;
    const std::string text = gen::GenerateSeasonText(o);
    SeasonData d;
    SetResultText(d, text);
    ImportResultText(d, "J1", nullptr);
    return CollectSeasonGames(d);
}

// 18 clubs, 34 matchdays, 23 of them played: 101 games left.
const SeasonGames& RunIn() {
    static const SeasonGames season = Generated(23, 3);
    return season;
}

// The same clubs' whole season before, as the prior's source.
const PreviousSeason& LastSeason() {
    static const PreviousSeason previous{Generated(34, 4), {}, {}};
    return previous;
}

const SimulationInput& Input() {
    static const SimulationInput in = BuildSimulationInput(
        RunIn(), FitMatchModel(RunIn(), BuildSeasonPrior(RunIn(), LastSeason())),
        DefaultZones("J1", 18));
    return in;
}

RankOutlook Simulate(int64_t runs) {
    SimulationOptions o;
    o.Seed = kSeed;
    o.Runs = runs;
    return SimulateSeason(Input(), o);
}

// The same blocks, streams, threads and goal tables as the simulation; each
// run only adds up the goals.
int64_t Floor(int64_t runs) {
    std::vector<PoissonGoals> goals;
    for (const SimulatedGame& g : Input().Remaining) {
        goals.emplace_back(g.HomeMean, Input().GoalCap);
        goals.emplace_back(g.AwayMean, Input().GoalCap);
    }
    const int32_t workers = WorkerCount(0, runs);
    std::vector<int64_t> sums(static_cast<std::size_t>(workers) * 8);  // a cache line apart
    RunBlocks(runs, workers, {}, [&](int32_t worker, const RunBlock& block) {
        pcg32 stream = BlockStream(kSeed, block.Index);
        int64_t sum = 0;
        for (int64_t r = 0; r < block.Runs; ++r)
            for (const PoissonGoals& side : goals) sum += side.Draw(stream());
        sums[worker * 8] += sum;
    });
    int64_t total = 0;
    for (int64_t s : sums) total += s;
    return total;
}

// Wall time of a million runs on every core (the reported time), each
// followed by the floor. Counters: the floor's mean, the ratio of the
// means, and the ratio of the best of each (other processes only ever add
// time, so the best runs say most about the code on a shared machine).
void BM_Outlook_1M_18Clubs_101Left(benchmark::State& state) {
    double outlook = 0, floor = 0, bestOutlook = 1e9, bestFloor = 1e9;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Simulate(kRuns).RankCounts.data());
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Floor(kRuns));
        auto t2 = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(t1 - t0).count();
        const double floorSeconds = std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(seconds);
        outlook += seconds;
        floor += floorSeconds;
        bestOutlook = std::min(bestOutlook, seconds);
        bestFloor = std::min(bestFloor, floorSeconds);
    }
    state.counters["floor_s"] = floor / state.iterations();
    state.counters["ratio"] = outlook / floor;
    state.counters["best_ratio"] = bestOutlook / bestFloor;
    state.counters["threads"] = WorkerCount(0, kRuns);
    state.counters["games_left"] = static_cast<double>(Input().Remaining.size());
}
BENCHMARK(BM_Outlook_1M_18Clubs_101Left)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// One table of 18 clubs after 23 matchdays, as the simulation orders each
// final table: reused working space, every result passed. Arg 0: the
// totals as they are (no two clubs level, as in most runs); arg 1: three
// clubs made level, so the head-to-head pass runs too.
void BM_OrderOfficially_18Clubs(benchmark::State& state) {
    const std::vector<GameScore> results = StandingResults(RunIn());
    std::vector<ClubTotals> totals = TotalsOf(18, results);
    if (state.range(0) == 1) totals[5] = totals[9] = totals[13];
    OfficialOrder order;
    for (auto _ : state) {
        OrderOfficially(totals, results, order);
        benchmark::DoNotOptimize(order.Clubs.data());
    }
}
BENCHMARK(BM_OrderOfficially_18Clubs)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

// What the program does before a simulation or a game's odds: last
// season's strengths as the prior, then the fit with it.
void BM_OutlookFit_18Clubs(benchmark::State& state) {
    int32_t rounds = 0;
    for (auto _ : state) {
        const FittedModel m = FitMatchModel(RunIn(), BuildSeasonPrior(RunIn(), LastSeason()));
        rounds = m.Rounds;
        benchmark::DoNotOptimize(m.Attack.data());
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(BM_OutlookFit_18Clubs)->Unit(benchmark::kMicrosecond);

}  // namespace
