/*
 * Builds results pages for tests from season files. ReadSeasonRows turns the CP932 file into UTF-8
 * cells, and ResultsPageHtml lays them out as an HTML table following a PageLayout: column order,
 * decoy tables, markup inside cells, a meta charset and a next-page link. EncodeText and Gzip then
 * turn the page into the bytes a server would send. MarkedUp wraps each column in its own markup
 * while keeping the cell's text, and SeasonFixture reads a season file from the test data folder.
 */
#include "tests/support/results_pages.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <zlib.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "data/cp932.h"

namespace kicktab::test {
namespace {

// Header names indexed by season column 0 to 10, the values PageLayout.Columns holds.
const char* const kHeaders[] = {"年度",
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

// The transliterator is created once, on the first call, and is limited to U+FF61–U+FF9F so other
// characters are left alone; if it cannot be created, text comes back unchanged.
std::string FullWidthKatakana(const std::string& utf8) {
    UErrorCode err = U_ZERO_ERROR;
    static std::unique_ptr<icu::Transliterator> widen(icu::Transliterator::createInstance(
        "[\\uFF61-\\uFF9F]; Halfwidth-Fullwidth", UTRANS_FORWARD, err));
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(utf8);
    if (widen) widen->transliterate(s);
    std::string out;
    s.toUTF8String(out);
    return out;
}

// Only &, < and > are escaped; quotes pass through as they are.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The first character written as a numeric character reference.
std::string FirstAsReference(const std::string& text) {
    // The first code point is written as a decimal reference, and U16_LENGTH skips a whole
    // surrogate pair: "ABC" gives "&#65;BC". Empty text comes back as it is.
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
    if (s.isEmpty()) return text;
    const UChar32 first = s.char32At(0);
    std::string rest;
    s.tempSubString(U16_LENGTH(first)).toUTF8String(rest);
    return "&#" + std::to_string(first) + ";" + Escaped(rest);
}

// A cell's markup in the marked-up variant: its text is the cell's.
std::string MarkedUp(int column, const std::string& text) {
    // An empty cell stays empty, except column 10, which gets a <br>.
    if (text.empty()) return column == 10 ? "<br>\n" : "";
    switch (column) {
        case 0:
            return "\n      " + Escaped(text) + "\n    ";
        case 1:
            return "<a href=\"/SFMS01/?c=" + Escaped(text) + "\">" + Escaped(text) + "</a>";
        case 2:
            return FirstAsReference(text);
        case 3: {
            // "26/02/07(土)" has its paren at 8 and becomes "26/02/07(<span
            // class="week">土</span>)": the last character is dropped and ")" is written after the
            // span.
            const std::size_t paren = text.find('(');
            if (paren == std::string::npos) return Escaped(text);
            return Escaped(text.substr(0, paren + 1)) + "<span class=\"week\">" +
                   Escaped(text.substr(paren + 1, text.size() - paren - 2)) + "</span>)";
        }
        case 4:
            return "&nbsp;" + Escaped(text) + "&nbsp;";
        case 5:
        case 7:
            // The href carries the name's byte length, never the name itself.
            return "<a href=\"/SFTD01/?club=" + std::to_string(text.size()) +
                   "\">\n        <span>" + FirstAsReference(text) + "</span>\n      </a>";
        case 6:
            return "<a href=\"/SFMS02/?match\"><b>" + Escaped(text) +
                   "</b></a><script>var shown = '0-0';</script><span hidden>(延長)</span>";
        case 8:
            return Escaped(text) + "<!-- 会場 -->";
        default:
            return Escaped(text);
    }
}

// The last decoy opens a layout-table cell that ResultsPageHtml closes after the results table.
const char kDecoys[] =
    "<table class=\"menu\"><tr><td><a href=\"/\">ホーム</a></td><td>ニュース</td>"
    "<td>クラブ</td></tr></table>\n"
    "<form><table class=\"search\"><tr><th>年度</th><td><select><option>2025</option>"
    "</select></td><th>大会</th><td><select><option>J1</option></select></td></tr>"
    "</table></form>\n"
    "<table class=\"standings\"><tr><th>順位</th><th>チーム</th><th>勝点</th></tr>"
    "<tr><td>1</td><td>鹿島</td><td>80</td></tr><tr><td>2</td><td>柏</td><td>79</td></tr>"
    "</table>\n"
    "<table class=\"next\"><tr><th>試合日</th><th>ホーム</th><th>スコア</th><th>アウェイ</th>"
    "</tr><tr><td>26/02/07(土)</td><td>東京</td><td>VS</td><td>横浜</td></tr></table>\n"
    "<table class=\"layout\"><tr><td>\n";

}  // namespace

SeasonRows ReadSeasonRows(std::string_view cp932File) {
    SeasonRows rows;
    // Skipping to the first newline drops the header line; a file without any newline gives no
    // rows.
    std::size_t start = cp932File.find('\n');  // after the header line
    // A last line without a newline runs to the end of the file; a trailing CR on any line is
    // removed.
    while (start != std::string_view::npos && start + 1 < cp932File.size()) {
        const std::size_t end = cp932File.find('\n', start + 1);
        std::string_view line = cp932File.substr(start + 1, end - start - 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<std::string> cells;
        // Tabs split the cells and empty cells are kept, so "a\t\tb" gives three cells. Each cell
        // is converted from CP932 and then has its half-width katakana widened.
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            cells.push_back(FullWidthKatakana(Cp932ToUtf8(line.substr(from, tab - from))));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        rows.push_back(std::move(cells));
        start = end;
    }
    return rows;
}

std::string SeasonFixture(std::string_view fileName) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(std::string(KICKTAB_TEST_DATA_DIR) + "/seasons/" + std::string(fileName),
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string ResultsPageHtml(const SeasonRows& rows, const PageLayout& layout) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n";
    if (!layout.MetaCharset.empty()) html += "<meta charset=\"" + layout.MetaCharset + "\">\n";
    html += "<title>日程・結果 | Jリーグ公式記録</title>\n</head>\n<body>\n";
    if (layout.Decoys) html += kDecoys;
    html += "<table class=\"table-base00 search-table\">\n<thead>\n<tr>\n";
    for (int c : layout.Columns)
        html += std::string("  <th>") + (c < 0 ? "備考" : kHeaders[c]) + "</th>\n";
    html += "</tr>\n</thead>\n<tbody>\n";
    for (const auto& row : rows) {
        html += "<tr>\n";
        for (int c : layout.Columns) {
            // A -1 column gets the header "備考" and the cell "-"; a column past the row's end gets
            // an empty cell.
            const std::string text = c < 0                                      ? "-"
                                     : static_cast<std::size_t>(c) < row.size() ? row[c]
                                                                                : "";
            html += "    <td>" + (layout.Markup ? MarkedUp(c, text) : Escaped(text)) + "</td>\n";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    if (layout.Decoys) html += "</td></tr></table>\n";
    if (!layout.NextPage.empty())
        html += "<div class=\"pager\"><a href=\"?page=1\">1</a> <a href=\"" + layout.NextPage +
                "\">次へ &raquo;</a></div>\n";
    return html + "</body>\n</html>\n";
}

std::string EncodeText(std::string_view utf8, const char* converter) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // The buffer allows 4 bytes per UTF-16 unit plus 4; extract returns the length written, and
    // the string is cut to it.
    std::string out(static_cast<std::size_t>(s.length()) * 4 + 4, '\0');
    const int32_t n =
        s.extract(0, s.length(), out.data(), static_cast<uint32_t>(out.size()), converter);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Gzip(std::string_view bytes) {
    z_stream z{};
    // 15 + 16: a gzip header and trailer around the deflate stream.
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized from deflateBound so one Z_FINISH call can write the whole stream.
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    // total_out is the number of compressed bytes written, including the gzip header and trailer.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

}  // namespace kicktab::test
