// The results table of the league's results page read into the text that
// a browser copy of the table puts on the clipboard, so that it takes the
// paste's road into the program (PastedTextToCp932 in data/cp932.h: the
// half-width step, code page 932, the work file, the import).
//
// The table is the one whose header row names the results' columns; its
// columns are found by their header text, not their place, and the text
// has them in the results page's order (kResultColumns), so an extra, a
// missing or a moved column still reads. A missing column reads empty; one
// the page has twice reads from its first.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "web/web_status.h"

namespace kicktab {

// The results page's columns in their order, as its header row names them.
inline constexpr std::array<std::string_view, 11> kResultColumns = {"年度",
                                                                    "大会",
                                                                    "節",
                                                                    "試合日",
                                                                    "K/O時刻",
                                                                    "ホーム",
                                                                    "スコア",
                                                                    "アウェイ",
                                                                    "スタジアム",
                                                                    "入場者数",
                                                                    "インターネット中継・TV放送"};

// A table is the results table when one of its rows names at least this
// many of the first ten columns; the one naming the most wins, the first of
// equals.
inline constexpr int kMinHeaderMatches = 3;

struct ResultsPage {
    // The header row (kResultColumns joined by TABs) and the game rows, each
    // row's cells joined by TABs and ended by "\n": the text of a browser
    // copy of the table. UTF-16, as the clipboard gives it.
    std::u16string Header;
    std::u16string Rows;
    std::size_t Games = 0;
    // Addresses of further pages of the results: links marked rel="next" or
    // reading 次へ/次/次のページ/Next, resolved against the page's address,
    // on the same site. Empty for a page read without an address.
    std::vector<std::string> NextPages;

    std::u16string Text() const { return Header + Rows; }
};

// Reads a results page. page: the body as it came (or a saved file);
// contentType: the HTTP Content-Type value, empty when there was none;
// address: where the page came from (UTF-8), empty for a saved page.
// The page is decoded by its byte order mark, else the Content-Type's
// charset, else its <meta> charset, else as UTF-8. Fails with NotHtml when
// the Content-Type names another kind of content or the body does not start
// like HTML, TooDeep when its elements nest deeper than kMaxPageNesting
// (page_nesting.h), NoResultsTable, or MissingColumns when the table lacks
// スコア, ホーム or アウェイ; the status's Address is `address`.
WebStatus ReadResultsPage(std::string_view page, std::string_view contentType,
                          std::string_view address, ResultsPage& out);

// Whether bytes start as an HTML page does (after a byte order mark and
// white space: <!DOCTYPE html, <html, <head, <body, <table, <!--, and the
// other tags browsers sniff for), so that a saved page is told from result
// text whatever its name.
bool LooksLikeHtml(std::string_view bytes);

}  // namespace kicktab
