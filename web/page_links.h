// The links of a results page to its further pages: marked rel="next", or
// reading 次へ, 次, 次のページ, 次ページ or Next (arrows and blanks around
// them aside), as pagers write them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "web/html_document.h"

namespace kicktab {

// The addresses of the <a> and <link> elements among links that lead to a
// further page, resolved against address (through baseHref, the page's
// <base href>, when not empty), each once, in document order. Only http and
// https addresses on the page's own scheme, host and port count, and not the
// page itself. None when address is empty (a saved page).
std::vector<std::string> NextPageLinks(const std::vector<const GumboNode*>& links,
                                       std::string_view baseHref, std::string_view address);

}  // namespace kicktab
