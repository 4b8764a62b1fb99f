#include "web/results_page.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <optional>

#include "data/ascii_case.h"
#include "data/cp932.h"
#include "web/html_document.h"
#include "web/html_table.h"
#include "web/page_charset.h"
#include "web/page_links.h"
#include "web/page_nesting.h"

namespace kicktab {
namespace {

constexpr std::size_t kColumns = kResultColumns.size();
// The first ten columns count for finding the table; the broadcasts are read
// when present.
constexpr std::size_t kHeaderColumns = 10;
// The header row is looked for among a table's first rows only: a caption
// row may come first, but a long table of other data need not be read.
constexpr std::size_t kHeaderSearchRows = 5;
constexpr std::size_t kScore = 6, kHome = 5, kAway = 7;
// A header cell longer than this names no column (the longest name has 38
// bytes).
constexpr std::size_t kLongestHeader = 64;

std::u16string Utf16(std::string_view utf8) {
    const icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    return std::u16string(reinterpret_cast<const char16_t*>(s.getBuffer()),
                          static_cast<std::size_t>(s.length()));
}

// Header texts compare after the half-width step, so that "Ｋ／Ｏ時刻"
// and "ホーム" in either width name their columns.
std::u16string HeaderKey(std::string_view utf8) { return ToHalfWidth(Utf16(utf8)); }

const std::array<std::u16string, kColumns>& ColumnKeys() {
    static const std::array<std::u16string, kColumns> keys = [] {
        std::array<std::u16string, kColumns> out;
        for (std::size_t c = 0; c < kColumns; ++c) out[c] = HeaderKey(kResultColumns[c]);
        return out;
    }();
    return keys;
}

// Where each result column lies in a header row (-1: not there), and how
// many of the first ten it names.
struct ColumnMap {
    std::array<int, kColumns> Column;
    int Matches = 0;
};

ColumnMap MapColumns(const std::vector<std::string>& headerCells) {
    ColumnMap map;
    map.Column.fill(-1);
    for (std::size_t i = 0; i < headerCells.size(); ++i) {
        if (headerCells[i].empty() || headerCells[i].size() > kLongestHeader) continue;
        const std::u16string key = HeaderKey(headerCells[i]);
        for (std::size_t c = 0; c < kColumns; ++c) {
            if (map.Column[c] < 0 && key == ColumnKeys()[c]) {
                map.Column[c] = static_cast<int>(i);
                if (c < kHeaderColumns) ++map.Matches;
                break;
            }
        }
    }
    return map;
}

struct FoundTable {
    const GumboNode* Table = nullptr;
    std::size_t HeaderRow = 0;
    ColumnMap Map;
};

// The table whose header row names the most result columns.
std::optional<FoundTable> FindResultsTable(const std::vector<const GumboNode*>& tables) {
    std::optional<FoundTable> best;
    for (const GumboNode* table : tables) {
        const std::vector<const GumboNode*> rows = TableRows(table);
        RowLayout layout(kLongestHeader);
        for (std::size_t r = 0; r < rows.size() && r < kHeaderSearchRows; ++r) {
            const ColumnMap map = MapColumns(layout.Next(rows[r]));
            if (map.Matches >= kMinHeaderMatches && (!best || map.Matches > best->Map.Matches)) {
                best = FoundTable{table, r, map};
                break;
            }
        }
    }
    return best;
}

// What one walk over the document finds.
struct PageParts {
    std::vector<const GumboNode*> Tables;
    std::vector<const GumboNode*> Links;  // <a> and <link> with an href
    std::string_view Base;                // the first <base href>
    std::string MetaCharset;              // the first <meta> that names one
};

std::string MetaCharsetOf(const GumboNode* meta) {
    const std::string_view charset = Attribute(meta, "charset");
    if (!charset.empty()) return std::string(charset);
    const std::string equiv = AsciiLower(Attribute(meta, "http-equiv"));
    return equiv == "content-type" ? CharsetParameter(Attribute(meta, "content")) : std::string();
}

PageParts WalkPage(const GumboNode* root) {
    PageParts parts;
    ForEachElement(root, [&](const GumboNode* e) {
        switch (e->v.element.tag) {
            case GUMBO_TAG_TABLE:
                parts.Tables.push_back(e);
                break;
            case GUMBO_TAG_A:
            case GUMBO_TAG_LINK:
                if (!Attribute(e, "href").empty()) parts.Links.push_back(e);
                break;
            case GUMBO_TAG_BASE:
                if (parts.Base.empty()) parts.Base = Attribute(e, "href");
                break;
            case GUMBO_TAG_META:
                if (parts.MetaCharset.empty()) parts.MetaCharset = MetaCharsetOf(e);
                break;
            default:
                break;
        }
        return true;
    });
    return parts;
}

void AppendRow(std::string& text, const std::array<std::string_view, kColumns>& cells) {
    for (std::size_t c = 0; c < kColumns; ++c) {
        if (c > 0) text += '\t';
        text += cells[c];
    }
    text += '\n';
}

// The game rows of the table below its header row, in the result columns.
std::size_t ReadGameRows(const FoundTable& found, std::string& text) {
    const std::vector<const GumboNode*> rows = TableRows(found.Table);
    RowLayout layout;
    std::size_t games = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        bool headerOnly = false;
        const std::vector<std::string> cells = layout.Next(rows[r], &headerOnly);
        // Rows above the header, and the header repeated inside a long table.
        if (r <= found.HeaderRow) continue;
        if (headerOnly && MapColumns(cells).Matches >= kMinHeaderMatches) continue;
        std::array<std::string_view, kColumns> row{};
        bool any = false;
        for (std::size_t c = 0; c < kColumns; ++c) {
            const int at = found.Map.Column[c];
            if (at >= 0 && static_cast<std::size_t>(at) < cells.size()) row[c] = cells[at];
            any = any || !row[c].empty();
        }
        if (!any) continue;
        AppendRow(text, row);
        ++games;
    }
    return games;
}

bool IsHtmlMediaType(const std::string& type) {
    return type == "text/html" || type == "application/xhtml+xml";
}

// Types a server sends when it does not know: the body decides.
bool IsVagueMediaType(const std::string& type) {
    return type.empty() || type == "text/plain" || type == "application/octet-stream" ||
           type == "unknown/unknown" || type == "application/unknown" || type == "*/*";
}

}  // namespace

bool LooksLikeHtml(std::string_view bytes) {
    std::size_t mark = 0;
    ByteOrderMark(bytes, &mark);
    bytes.remove_prefix(mark);
    const std::size_t start = bytes.find_first_not_of(" \t\n\r\f");
    if (start == std::string_view::npos) return false;
    bytes.remove_prefix(start);
    if (bytes.substr(0, 4) == "<!--") return true;
    // The tags that announce HTML, each followed by a blank or '>'.
    static const std::string_view kTags[] = {
        "<!doctype html", "<html", "<head",  "<script", "<iframe", "<h1",   "<div", "<font",
        "<table",         "<a",    "<style", "<title",  "<b",      "<body", "<br",  "<p",
        "<meta"};
    for (std::string_view tag : kTags) {
        if (bytes.size() <= tag.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < tag.size() && same; ++i) same = AsciiLower(bytes[i]) == tag[i];
        const char after = bytes[tag.size()];
        if (same && (after == ' ' || after == '>' || after == '\t' || after == '\n' ||
                     after == '\r' || after == '\f'))
            return true;
    }
    return false;
}

WebStatus ReadResultsPage(std::string_view page, std::string_view contentType,
                          std::string_view address, ResultsPage& out) {
    out = ResultsPage{};
    const std::string type = MediaType(contentType);
    if (!IsHtmlMediaType(type) && !(IsVagueMediaType(type) && LooksLikeHtml(page)))
        return WebFailure(WebCode::NotHtml, std::string(address), std::string(contentType));

    if (NestsDeeperThan(page, kMaxPageNesting))
        return WebFailure(WebCode::TooDeep, std::string(address));

    std::size_t mark = 0;
    std::string converter(ByteOrderMark(page, &mark));
    page.remove_prefix(mark);
    if (converter.empty()) converter = ConverterForLabel(CharsetParameter(contentType));
    std::string decoded;
    std::string_view utf8 = page;
    if (!converter.empty() && converter != "UTF-8") utf8 = decoded = DecodeToUtf8(page, converter);

    auto document = std::make_unique<HtmlDocument>(utf8);
    PageParts parts = WalkPage(document->Root());
    if (converter.empty()) {
        // No word from the server: the page's own <meta>, read from a first
        // parse as UTF-8 (the markup is ASCII in every encoding meant here).
        std::string meta = ConverterForLabel(parts.MetaCharset);
        if (meta.rfind("utf-16", 0) == 0 || meta.rfind("UTF-16", 0) == 0) meta.clear();
        if (!meta.empty() && meta != "UTF-8") {
            decoded = DecodeToUtf8(page, meta);
            document = std::make_unique<HtmlDocument>(decoded);
            parts = WalkPage(document->Root());
        }
    }

    const std::optional<FoundTable> found = FindResultsTable(parts.Tables);
    if (!found) return WebFailure(WebCode::NoResultsTable, std::string(address));
    std::string missing;
    for (const std::size_t c : {kScore, kHome, kAway}) {
        if (found->Map.Column[c] >= 0) continue;
        if (!missing.empty()) missing += ' ';
        missing += kResultColumns[c];
    }
    if (!missing.empty()) return WebFailure(WebCode::MissingColumns, std::string(address), missing);

    std::string header, rows;
    AppendRow(header, kResultColumns);
    out.Games = ReadGameRows(*found, rows);
    out.Header = Utf16(header);
    out.Rows = Utf16(rows);
    out.NextPages = NextPageLinks(parts.Links, parts.Base, address);
    return WebStatus{WebCode::Ok, std::string(address), {}, 0};
}

}  // namespace kicktab
