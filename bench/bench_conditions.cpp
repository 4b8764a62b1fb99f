// The coming matchday's conditions for every club and the league's zones,
// on the real seasons in bench/data (J1, J2 and J3 of 2017, 2018 and 2020
// to 2025), before every matchday in turn: one benchmark per season and
// division, each cut once. Target: every matchday within 1 s. Counters:
// the slowest matchday (ms), the matchday after which it came, and all
// matchdays together (ms), in the thread's processor time: on a shared
// machine the wall clock also counts the other programs' turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "clinch/matchday_conditions.h"
#include "data/file_io.h"
#include "data/import.h"
#include "data/zones.h"

namespace {

using namespace kicktab;

double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

SeasonGames LoadSeason(const std::string& file, const std::string& division) {
    std::string bytes;
    SeasonData data;
    const std::filesystem::path path = std::filesystem::path(KICKTAB_BENCH_DATA_DIR) / file;
    if (!ReadWholeFile(path, bytes, kMaxResultFileBytes).Ok()) return {};
    SetResultText(data, bytes);
    if (!ImportResultText(data, division, nullptr).Ok()) return {};
    return CollectSeasonGames(data);
}

// The season as it stood after `matchday`: later games still to play.
SeasonGames CutAfter(const SeasonGames& season, int32_t matchday) {
    SeasonGames cut = season;
    for (SeasonGame& g : cut.Games) {
        if (g.Matchday <= matchday) continue;
        g.State = GameState::Remaining;
        g.HomeGoals = g.AwayGoals = -1;
    }
    return cut;
}

// The lowest rank of each of the division's own zones.
std::vector<int32_t> DefaultZoneLimits(const SeasonGames& season, const std::string& division) {
    const int32_t clubs = static_cast<int32_t>(season.Clubs.size());
    std::vector<int32_t> ks;
    for (const Zone& z : DefaultZones(division, clubs)) ks.push_back(ZoneMaxRank(z, clubs));
    return ks;
}

void BM_ConditionsEveryMatchday(benchmark::State& state, const std::string& file,
                                const std::string& division) {
    const SeasonGames season = LoadSeason(file, division);
    if (season.Clubs.empty()) {
        state.SkipWithError("the season could not be read");
        return;
    }
    const std::vector<int32_t> ks = DefaultZoneLimits(season, division);
    int32_t last = 0;
    for (const SeasonGame& g : season.Games) last = std::max(last, g.Matchday);
    std::vector<SeasonGames> cuts;
    for (int32_t m = 0; m < last; ++m) cuts.push_back(CutAfter(season, m));

    double slowest = 0, total = 0;
    int32_t slowestAfter = 0;
    for (auto _ : state) {
        for (int32_t m = 0; m < last; ++m) {
            const double start = ThreadMilliseconds();
            benchmark::DoNotOptimize(ComputeMatchdayConditions(cuts[m], m, ks));
            const double ms = ThreadMilliseconds() - start;
            total += ms;
            if (ms > slowest) slowest = ms, slowestAfter = m;
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["slowest_after"] = slowestAfter;
    state.counters["all_ms"] = total;
}

// One matchday alone, for the ones that were slowest: quick to rerun while
// tuning, and the figure is the processor time of that matchday.
void BM_ConditionsOneMatchday(benchmark::State& state, const std::string& file,
                              const std::string& division, int32_t before) {
    const SeasonGames season = LoadSeason(file, division);
    if (season.Clubs.empty()) {
        state.SkipWithError("the season could not be read");
        return;
    }
    const std::vector<int32_t> ks = DefaultZoneLimits(season, division);
    const SeasonGames cut = CutAfter(season, before - 1);
    double total = 0;
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        benchmark::DoNotOptimize(ComputeMatchdayConditions(cut, before - 1, ks));
        total += ThreadMilliseconds() - start;
    }
    state.counters["cpu_ms"] = total / static_cast<double>(state.iterations());
}

const bool kRegistered = [] {
    for (const char* year : {"2017", "2018", "2020", "2021", "2022", "2023", "2024", "2025"})
        for (const char* division : {"J1", "J2", "J3"}) {
            const std::string file = std::string("all-") + year + ".KTG";
            benchmark::RegisterBenchmark(
                ("BM_ConditionsEveryMatchday/" + std::string(division) + "_" + year).c_str(),
                [file, division](benchmark::State& s) {
                    BM_ConditionsEveryMatchday(s, file, division);
                })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    struct Slow {
        const char* Year;
        const char* Division;
        int32_t Before;
    };
    for (const Slow& slow : {Slow{"2022", "J2", 31}, Slow{"2022", "J2", 32}, Slow{"2017", "J1", 23},
                             Slow{"2017", "J3", 23}, Slow{"2017", "J2", 28}, Slow{"2017", "J2", 30},
                             Slow{"2018", "J2", 31}, Slow{"2020", "J2", 30}, Slow{"2023", "J2", 32},
                             Slow{"2024", "J1", 26}, Slow{"2025", "J2", 27}, Slow{"2024", "J3", 29},
                             Slow{"2021", "J1", 22}, Slow{"2023", "J3", 28}}) {
        const std::string file = std::string("all-") + slow.Year + ".KTG";
        const std::string division = slow.Division;
        const int32_t before = slow.Before;
        benchmark::RegisterBenchmark(("BM_ConditionsOneMatchday/" + division + "_" + slow.Year +
                                      "_before_" + std::to_string(before))
                                         .c_str(),
                                     [file, division, before](benchmark::State& s) {
                                         BM_ConditionsOneMatchday(s, file, division, before);
                                     })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
