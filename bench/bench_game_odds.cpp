// View 112 「試合予想」 on real seasons halfway through: the prior from the
// season before, the match model's fit and every open game's odds, set up
// and filled as the window shows it. Target: well under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "data/file_io.h"
#include "data/import.h"
#include "session/previous_season.h"
#include "session/view_commands.h"

namespace {

using namespace kicktab;

const std::filesystem::path kData = KICKTAB_BENCH_DATA_DIR;

// The result text with every game after matchday `played` still to come.
std::string CutAfter(const std::string& text, int played) {
    std::istringstream in(text);
    std::string line, cut;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        const std::size_t digit = fields.size() > 6 ? fields[2].find_first_of("0123456789") : 0;
        if (fields.size() > 6 && digit != std::string::npos &&
            std::atoi(fields[2].c_str() + digit) > played)
            fields[6] = "VS";
        for (std::size_t i = 0; i < fields.size(); ++i) cut += (i ? "\t" : "") + fields[i];
        cut += "\n";
    }
    return cut;
}

std::unique_ptr<MainState> HalfSeason(const char* division, int played) {
    std::string text;
    ReadWholeFile(kData / "all-2025.KTG", text, kMaxResultFileBytes);
    text = CutAfter(text, played);
    auto s = std::make_unique<MainState>();
    s->Data.TextBuf.assign(text.begin(), text.end());
    s->Data.TextBuf.push_back('\0');
    s->Data.TextLen = static_cast<int32_t>(text.size());
    ImportResultText(s->Data, division, nullptr);
    PreviousSeason previous;
    if (ReadPreviousSeason(kData / "all-2024.KTG", division, previous).Ok())
        s->Previous = std::move(previous);
    s->CellUnit = 7;
    return s;
}

void BM_GameOddsView(benchmark::State& state, const char* division, int played) {
    static std::unique_ptr<MainState> s;
    s = HalfSeason(division, played);
    for (auto _ : state) {
        ChooseView(*s, ViewId::GameOdds);
        benchmark::DoNotOptimize(s->Panes[0].Grid.Revision());
    }
    state.SetLabel(std::to_string(s->Panes[0].Grid.RowCount() - 1) + " open games");
}

BENCHMARK_CAPTURE(BM_GameOddsView, j1_after_19, "J1", 19)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GameOddsView, j2_after_21, "J2", 21)->Unit(benchmark::kMillisecond);

}  // namespace
