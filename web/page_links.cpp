/*
 * Picks a results page's links to its further pages: a link counts when its rel holds the token
 * next, or when it is an <a> whose text, arrows and blanks trimmed, reads as a next-page word.
 * Each target is resolved against the page or its <base href> and kept once, if it stays on the
 * page's origin and is not the page itself.
 */
#include "web/page_links.h"

#include <algorithm>

#include "data/ascii_case.h"
#include "web/html_table.h"
#include "web/web_address.h"

namespace kicktab {
namespace {

// rel is split at ASCII white space and each token compared whole, so "prev next" counts but
// "nextpage" does not; empty tokens from runs of blanks match nothing.
bool HasRelNext(std::string_view rel) {
    const std::string lower = AsciiLower(rel);
    std::size_t start = 0;
    while (start < lower.size()) {
        const std::size_t end = std::min(lower.find_first_of(" \t\n\f\r", start), lower.size());
        if (lower.compare(start, end - start, "next") == 0) return true;
        start = end + 1;
    }
    return false;
}

// A link's text that says "the next page", arrows and blanks around it aside.
bool IsNextPageText(std::string text) {
    static const std::string_view kArrows[] = {"»", "›", ">", "＞", "≫", "→", " "};
    // Repeats until a pass removes nothing, so a mixed run such as "» > " drops off either end
    // whatever order its pieces come in.
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view arrow : kArrows) {
            while (text.size() >= arrow.size() && text.compare(0, arrow.size(), arrow) == 0) {
                text.erase(0, arrow.size());
                trimmed = true;
            }
            while (text.size() >= arrow.size() &&
                   text.compare(text.size() - arrow.size(), arrow.size(), arrow) == 0) {
                text.resize(text.size() - arrow.size());
                trimmed = true;
            }
        }
    }
    text = AsciiLower(text);
    return text == "次へ" || text == "次" || text == "次のページ" || text == "次ページ" ||
           text == "next";
}

}  // namespace

std::vector<std::string> NextPageLinks(const std::vector<const GumboNode*>& links,
                                       std::string_view baseHref, std::string_view address) {
    std::vector<std::string> out;
    if (address.empty()) return out;
    std::string base = baseHref.empty() ? std::string(address) : ResolveAddress(address, baseHref);
    if (base.empty()) base = std::string(address);
    // The page's own address in the same resolved form as the targets, so the two compare.
    const std::string self = ResolveAddress(address, "");
    for (const GumboNode* link : links) {
        const bool next =
            HasRelNext(Attribute(link, "rel")) ||
            (link->v.element.tag == GUMBO_TAG_A && IsNextPageText(ElementText(link, 64)));
        if (!next) continue;
        const std::string target = ResolveAddress(base, Attribute(link, "href"));
        if (target.empty() || target == self || !SameOrigin(target, address)) continue;
        // First-seen order is kept, and a repeat of a target already taken is dropped.
        if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
    }
    return out;
}

}  // namespace kicktab
