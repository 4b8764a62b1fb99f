// The season-data hot paths: import with standings, the ranks alone, the
// play-order list, and the floor every import is measured against (one
// memchr pass over the same text that only finds line ends and TABs).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/import.h"
#include "data/play_order.h"
#include "data/standings.h"
#include "tools/season_gen.h"

namespace {

using kicktab::SeasonData;

// Each slot is generated on the first call with seed 7 and kept for the run; after that, played is
// not looked at. Any club count other than 22 uses the 60-club slot.
const std::string& SeasonText(int clubs, int played) {
    static std::string text22, text60;
    std::string& text = clubs == 22 ? text22 : text60;
    if (text.empty()) {
        kicktab::gen::SeasonGenOptions o;
        o.Clubs = clubs;
        o.Played = played;
        o.Seed = 7;
        text = kicktab::gen::GenerateSeasonText(o);
    }
    return text;
}
const std::string& Regular() { return SeasonText(22, 30); }  // 22 clubs, 42 matchdays
const std::string& Stress() { return SeasonText(60, 100); }  // 60 clubs, 118 matchdays

void ImportOnce(SeasonData& d, const std::string& text) {
    // What ReadResultFile does after the read: the file's text as UTF-8.
    kicktab::SetResultText(d, text);
    kicktab::ImportResultText(d, "J1", nullptr);  // ends with the standings
}

// Counts fields: each TAB ends one, and each line adds one more. For "a\tb\nc", the TAB counts 1
// and the first line's end makes 2. The second line adds 1, so the result is 3.
std::size_t FloorPass(const std::string& text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t found = 0;
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* lineEnd = lf ? lf : end;
        // ++found runs only after a TAB was found, because break skips the increment.
        for (const char* q = p; q < lineEnd; ++found) {
            const char* tab = static_cast<const char*>(std::memchr(q, '\t', lineEnd - q));
            if (!tab) break;
            q = tab + 1;
        }
        ++found;
        // After the last line, p moves past end and the loop stops; a text ending in a line feed
        // counts no empty last line.
        p = lineEnd + 1;
    }
    return found;
}

void BM_ImportRanked_22x42(benchmark::State& state) {
    SeasonData d;
    for (auto _ : state) {
        ImportOnce(d, Regular());
        benchmark::DoNotOptimize(d.TeamL.data());
    }
    // Bytes per second are taken from the text's size; the 60-club import reports none.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Regular().size()));
}
BENCHMARK(BM_ImportRanked_22x42)->Unit(benchmark::kMicrosecond);

void BM_Floor_22x42(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(FloorPass(Regular()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Regular().size()));
}
BENCHMARK(BM_Floor_22x42)->Unit(benchmark::kMicrosecond);

void BM_ImportRanked_60x118(benchmark::State& state) {
    SeasonData d;
    for (auto _ : state) {
        ImportOnce(d, Stress());
        benchmark::DoNotOptimize(d.TeamL.data());
    }
}
BENCHMARK(BM_ImportRanked_60x118)->Unit(benchmark::kMicrosecond);

// The ranks alone: every matchday's official order, head-to-head where
// clubs are level on the three totals.
void BM_ComputeRanks_22x42(benchmark::State& state) {
    // The import is done once, outside the timed loop, so only ComputeRanks is measured.
    SeasonData d;
    ImportOnce(d, Regular());
    for (auto _ : state) {
        kicktab::ComputeRanks(d);
        benchmark::DoNotOptimize(d.TeamL.data());
    }
}
BENCHMARK(BM_ComputeRanks_22x42)->Unit(benchmark::kMicrosecond);

void BM_PlayOrderEveryClub_22x42(benchmark::State& state) {
    SeasonData d;
    ImportOnce(d, Regular());
    for (auto _ : state) {
        for (auto& team : d.TeamL) {
            const kicktab::PlayOrderList games = kicktab::BuildPlayOrder(d, *team);
            benchmark::DoNotOptimize(games.data());
        }
    }
}
BENCHMARK(BM_PlayOrderEveryClub_22x42)->Unit(benchmark::kMicrosecond);

// Median time of one call, in microseconds.
template <typename F>
double MedianMicros(F&& f) {
    std::vector<double> times;
    // With 301 runs the median is the single element at index 150; nth_element puts it there
    // without sorting the rest.
    for (int i = 0; i < 301; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + 150, times.end());
    return times[150];
}

// An import median of 300 us over a floor of 20 us prints ratio 15.00.
void PrintFloorRatio() {
    SeasonData d;
    const double import = MedianMicros([&] { ImportOnce(d, Regular()); });
    std::size_t sink = 0;
    const double floor = MedianMicros([&] { sink += FloorPass(Regular()); });
    benchmark::DoNotOptimize(sink);
    std::printf("22x42 import+ranks median %.1f us, floor median %.1f us, ratio %.2f (%zu bytes)\n",
                import, floor, import / floor, Regular().size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // An argument the library did not take ends the program with status 1 before any benchmark
    // runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The ratio is printed even when a filter picked none of the registered benchmarks.
    PrintFloorRatio();
    benchmark::Shutdown();
    return 0;
}
