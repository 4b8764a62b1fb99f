// How deep a page's elements nest, judged from its tags before the page is
// parsed. The parser's time grows with the square of the nesting (twenty
// thousand nested <div> take it many seconds), while a results page nests
// a few dozen deep: a page deeper than kMaxPageNesting is refused unread.
#pragma once

#include <string_view>

namespace kicktab {

// Browsers stop nesting a document's tree at about this depth as well.
inline constexpr int kMaxPageNesting = 512;

// Whether the page's start tags, less its end tags, ever stand more than
// limit deep. One pass over the bytes: comments, <script>, <style> and the
// other raw-text elements are skipped, and elements that never nest (void
// ones such as <br>) or whose end tag may be left out (<p>, <li>, <td>,
// <tr>, <option>, ...) are not counted, so a page that leaves those open is
// not mistaken for a deep one. The markup is ASCII in every encoding the
// reader takes, so the bytes need no decoding first.
bool NestsDeeperThan(std::string_view page, int limit);

}  // namespace kicktab
