// Results pages made from season files, laid out as the league's results
// page shows its table, for the tests and the benchmark of the page reader
// and the fetcher: the variants a real page may come in (other encodings,
// columns moved, other tables first, markup inside cells, several pages).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kicktab::test {

// A season file's game lines (code page 932, header line left out) as
// UTF-8 cells; half-width katakana shown full-width as the page shows them.
using SeasonRows = std::vector<std::vector<std::string>>;
SeasonRows ReadSeasonRows(std::string_view cp932File);

// The season file's bytes under tests/fixtures/seasons; empty when missing.
std::string SeasonFixture(std::string_view fileName);

struct PageLayout {
    // The page's columns in order: an index into the season's eleven
    // columns, or -1 for a column the results do not have ("備考").
    std::vector<int> Columns = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Tables before the results: a menu, the standings, a form naming two
    // result columns, a next-game table naming four, and the results
    // wrapped in a layout table.
    bool Decoys = false;
    // Links, entities, no-break spaces, comments, scripts and line breaks
    // inside the cells, none of which changes a cell's text.
    bool Markup = false;
    std::string MetaCharset;  // written as <meta charset> when not empty
    std::string NextPage;     // the href of a "次へ" link when not empty
};

// The page as UTF-8 HTML.
std::string ResultsPageHtml(const SeasonRows& rows, const PageLayout& layout);

// UTF-8 text in another encoding (ICU converter name: "Shift_JIS",
// "EUC-JP"); characters it cannot hold become '?'.
std::string EncodeText(std::string_view utf8, const char* converter);

// The bytes gzip-compressed, as a server sends Content-Encoding: gzip.
std::string Gzip(std::string_view bytes);

}  // namespace kicktab::test
