// Clinch and elimination for every club and zone of J1 (20 clubs; title,
// top 3, staying out of the bottom 3), magic numbers included, on generated
// seasons of several seeds. Targets on one core: a season with 10
// matchdays (100 games) left under 1 s; the 38 tables of a season, cut
// after each matchday in turn, under 5 s together.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "clinch/clinch.h"
#include "data/import.h"
#include "data/season_games.h"
#include "data/zones.h"
#include "tools/season_gen.h"

namespace {

using namespace kicktab;

constexpr int32_t kClubs = 20;

// A whole generated season, every game played.
const SeasonGames& Season(uint32_t seed) {
    static std::map<uint32_t, SeasonGames> seasons;
    auto it = seasons.find(seed);
    if (it != seasons.end()) return it->second;
    gen::SeasonGenOptions o;
    o.Clubs = kClubs;
    o.Played = gen::MatchdayCount(kClubs);
    o.Seed = seed;
    const std::string text = gen::GenerateSeasonText(o);
    SeasonData data;
    SetResultText(data, text);
    ImportResultText(data, "J1", nullptr);
    return seasons.emplace(seed, CollectSeasonGames(data)).first->second;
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

std::vector<int32_t> J1Zones() {
    std::vector<int32_t> ks;
    for (const Zone& z : DefaultZones("J1", kClubs)) ks.push_back(ZoneMaxRank(z, kClubs));
    return ks;
}

void BM_ClinchTenMatchdaysLeft(benchmark::State& state) {
    const SeasonGames cut =
        CutAfter(Season(static_cast<uint32_t>(state.range(0))), gen::MatchdayCount(kClubs) - 10);
    const std::vector<int32_t> ks = J1Zones();
    for (auto _ : state) benchmark::DoNotOptimize(ComputeClinch(cut, ks));
    state.SetLabel("seed " + std::to_string(state.range(0)));
}

void BM_ClinchEveryMatchday(benchmark::State& state) {
    const SeasonGames& season = Season(static_cast<uint32_t>(state.range(0)));
    std::vector<SeasonGames> cuts;
    for (int32_t m = 0; m < gen::MatchdayCount(kClubs); ++m) cuts.push_back(CutAfter(season, m));
    const std::vector<int32_t> ks = J1Zones();
    for (auto _ : state)
        for (const SeasonGames& cut : cuts) benchmark::DoNotOptimize(ComputeClinch(cut, ks));
    state.SetLabel("seed " + std::to_string(state.range(0)));
}

void Seeds(benchmark::internal::Benchmark* b) {
    for (const int seed : {1, 2, 3, 9, 27}) b->Arg(seed);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ClinchTenMatchdaysLeft)->Apply(Seeds);
BENCHMARK(BM_ClinchEveryMatchday)->Apply(Seeds)->Iterations(1);

}  // namespace
