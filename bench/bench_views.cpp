// Set-up and fill of every view, one at a time and all nineteen in a row,
// on the generated 22-club season (42 matchdays) and the 60-club stress
// season. Targets: each view under 0.2 ms and all together under 2 ms on the
// regular season; each view under 10 ms on the stress season.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/import.h"
#include "session/view_commands.h"
#include "tools/season_gen.h"

namespace {

using namespace kicktab;

constexpr int kViews[] = {10, 11, 12, 13, 14, 15, 16, 20,  30, 40,
                          41, 50, 51, 60, 61, 70, 90, 100, 101};

// One pixel step per byte is enough for fitting columns here.
struct ByteMeasure : TextMeasure {
    int TextWidth(std::string_view utf8, int) override { return static_cast<int>(utf8.size()) * 7; }
};

std::unique_ptr<MainState> ImportedState(int clubs, int played) {
    gen::SeasonGenOptions o;
    o.Clubs = clubs;
    o.Played = played;
    o.Seed = 7;
    const std::string text = gen::GenerateSeasonText(o);
    auto s = std::make_unique<MainState>();
    SetResultText(s->Data, text);
    ImportResultText(s->Data, "J1", nullptr);
    s->MatchdayBoxText = std::to_string(s->Data.LastPlayedMatchday);
    s->CellUnit = 7;
    s->BaseTeam = s->Data.TeamL.empty() ? "Non" : s->Data.TeamL[0]->Name;
    static ByteMeasure measure;
    s->Measure = &measure;
    return s;
}

MainState& Regular() {
    static auto s = ImportedState(22, 30);
    return *s;
}
MainState& Stress() {
    static auto s = ImportedState(60, 100);
    return *s;
}

void BM_View(benchmark::State& state, MainState& (*season)()) {
    MainState& s = season();
    const int view = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ChooseView(s, ViewId{view});
        benchmark::DoNotOptimize(s.Panes[0].Grid.Revision());
    }
    state.SetLabel("view " + std::to_string(view));
}

void BM_AllViews(benchmark::State& state, MainState& (*season)()) {
    MainState& s = season();
    for (auto _ : state) {
        for (int view : kViews) ChooseView(s, ViewId{view});
        benchmark::DoNotOptimize(s.Panes[0].Grid.Revision());
    }
}

void ViewArgs(benchmark::internal::Benchmark* b) {
    for (int view : kViews) b->Arg(view);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(BM_View, regular, &Regular)->Apply(ViewArgs);
BENCHMARK_CAPTURE(BM_AllViews, regular, &Regular)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, stress, &Stress)->Apply(ViewArgs);
BENCHMARK_CAPTURE(BM_AllViews, stress, &Stress)->Unit(benchmark::kMicrosecond);

}  // namespace
