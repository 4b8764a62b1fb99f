/*
 * Estimates from raw bytes how deep a page's elements nest, without parsing it. NestsDeeperThan
 * scans from each '<', skipping comments and, through FindEndTag, the bodies of raw-text elements;
 * a start tag counts one level up and an end tag one down, unless its name is in kNotCounted. Tag
 * names are lowered by ASCII rules and cut at sixteen bytes before lookup, so letter case never
 * matters.
 */
#include "web/page_nesting.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace kicktab {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Elements that hold no children, or whose end tag the page may leave out;
// the parser closes these itself, so they never add up to depth.
constexpr std::array<std::string_view, 36> kNotCounted = {
    "area",  "base",     "br",      "col",    "embed",    "hr",     "img",  "input", "link",
    "meta",  "source",   "track",   "wbr",    "param",    "keygen", "html", "head",  "body",
    "p",     "li",       "dt",      "dd",     "td",       "th",     "tr",   "thead", "tbody",
    "tfoot", "colgroup", "caption", "option", "optgroup", "rb",     "rt",   "rp",    "rtc"};

// Elements whose content is text up to their own end tag.
constexpr std::array<std::string_view, 6> kRawText = {"script", "style", "textarea",
                                                      "title",  "xmp",   "plaintext"};

bool NameIn(std::string_view name, auto const& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Position just past the end of "</name", looked for without letter case;
// npos when the page has none.
std::size_t FindEndTag(std::string_view page, std::size_t from, std::string_view name) {
    for (std::size_t at = page.find("</", from); at != std::string_view::npos;
         at = page.find("</", at + 2)) {
        // With fewer bytes left than the name needs, no later "</" can match either, so the search
        // stops.
        if (page.size() - at - 2 < name.size()) return std::string_view::npos;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = Lower(page[at + 2 + i]) == name[i];
        // The position just past the name, so the scan resumes there and reads the rest of the end
        // tag as text.
        if (same) return at + 2 + name.size();
    }
    return std::string_view::npos;
}

}  // namespace

bool NestsDeeperThan(std::string_view page, int limit) {
    int depth = 0;
    std::size_t at = 0;
    // Holds at most sixteen lowered bytes of a name; every listed name is shorter.
    char name[16];
    while ((at = page.find('<', at)) != std::string_view::npos) {
        ++at;
        if (page.substr(at, 3) == "!--") {
            const std::size_t end = page.find("-->", at + 3);
            // An unclosed comment runs to the page's end, so nothing after it can add depth.
            if (end == std::string_view::npos) return false;
            at = end + 3;
            continue;
        }
        const bool closing = at < page.size() && page[at] == '/';
        if (closing) ++at;
        // A '<' not followed by a letter, after an optional '/', is text, as in "a < b" or
        // "<!DOCTYPE".
        if (at >= page.size() || !IsLetter(page[at])) continue;
        std::size_t length = 0;
        for (; at < page.size() && (IsLetter(page[at]) || (page[at] >= '0' && page[at] <= '9'));
             ++at)
            if (length < sizeof name) name[length++] = Lower(page[at]);
        const std::string_view tag(name, length);
        if (closing) {
            // Depth never goes below zero, so stray end tags early on cannot offset later nesting.
            if (!NameIn(tag, kNotCounted)) depth = std::max(0, depth - 1);
            continue;
        }
        const std::size_t close = page.find('>', at);
        // A start tag never closed by '>' is not counted.
        if (close == std::string_view::npos) return false;
        if (NameIn(tag, kRawText)) {
            // The search starts at the start tag's '>', so a body such as "<script>if
            // (a<b)</script>" adds nothing; with no end tag the rest of the page is raw text and
            // nothing more counts.
            at = FindEndTag(page, close, tag);
            if (at == std::string_view::npos) return false;
            continue;
        }
        // A '/' just before '>', as in "<div/>", reads as self-closing and is not counted.
        const bool selfClosing = page[close - 1] == '/';
        at = close + 1;
        if (selfClosing || NameIn(tag, kNotCounted)) continue;
        // With limit 2, "<div><div><div>" returns true at the third start tag, before the rest is
        // read.
        if (++depth > limit) return true;
    }
    return false;
}

}  // namespace kicktab
