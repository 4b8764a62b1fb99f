// The results page reader on a page of 1,140 games (J1, J2 and J3 of 2025 as
// one page), against the floor it is measured by: gumbo's bare parse of the
// same bytes (its own allocator, the tree freed again) and nothing else.
// Goals: the read within 30 ms, and within 3 times the bare parse. The
// parse into the reader's arena alone shows what the reading adds.
#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <string>

#include "tests/support/results_pages.h"
#include "web/html_document.h"
#include "web/results_page.h"

namespace {

const std::string& Page(bool markup) {
    static std::string plain, marked;
    std::string& page = markup ? marked : plain;
    if (page.empty()) {
        kicktab::test::PageLayout layout;
        layout.Markup = markup;
        page = kicktab::test::ResultsPageHtml(
            kicktab::test::ReadSeasonRows(kicktab::test::SeasonFixture("all-2025.KTG")), layout);
    }
    return page;
}

void BM_ReadResultsPage(benchmark::State& state) {
    const std::string& page = Page(state.range(0) != 0);
    std::size_t games = 0;
    for (auto _ : state) {
        kicktab::ResultsPage read;
        kicktab::ReadResultsPage(page, "text/html; charset=UTF-8", "https://127.0.0.1/r", read);
        games = read.Games;
        benchmark::DoNotOptimize(read.Rows.data());
    }
    if (games != 1140) state.SkipWithError("the page did not read as 1,140 games");
    state.counters["bytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_ReadResultsPage)->Arg(0)->Arg(1)->ArgName("markup")->Unit(benchmark::kMillisecond);

void BM_BareGumboParse(benchmark::State& state) {
    const std::string& page = Page(state.range(0) != 0);
    for (auto _ : state) {
        GumboOutput* output =
            gumbo_parse_with_options(&kGumboDefaultOptions, page.data(), page.size());
        benchmark::DoNotOptimize(output->root);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
}
BENCHMARK(BM_BareGumboParse)->Arg(0)->Arg(1)->ArgName("markup")->Unit(benchmark::kMillisecond);

void BM_ParseIntoArena(benchmark::State& state) {
    const std::string& page = Page(state.range(0) != 0);
    for (auto _ : state) {
        const kicktab::HtmlDocument document(page);
        benchmark::DoNotOptimize(document.Root());
    }
}
BENCHMARK(BM_ParseIntoArena)->Arg(0)->Arg(1)->ArgName("markup")->Unit(benchmark::kMillisecond);

}  // namespace
