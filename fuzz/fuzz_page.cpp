// Results pages from anywhere (a server, a saved file) through the page
// reader: decoding, parsing, the results table, cell texts, page links, and
// the text on through the paste's conversion to code page 932. What must
// hold whatever the bytes: every game row has the eleven columns, no cell
// holds a TAB or a line end, and every next page is a web address on the
// page's own site.
//
// Input: byte 0 chooses the Content-Type (bits 0-1: none, text/html,
// Shift_JIS, EUC-JP); the rest is the page.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/cp932.h"
#include "web/results_page.h"
#include "web/web_address.h"

namespace {

constexpr std::string_view kContentTypes[] = {"", "text/html", "text/html; charset=Shift_JIS",
                                              "text/html;charset=euc-jp"};
constexpr std::string_view kAddress = "https://127.0.0.1/r/list?page=1";

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    const std::string_view page(reinterpret_cast<const char*>(bytes) + 1, size - 1);
    kicktab::ResultsPage read;
    const kicktab::WebStatus status =
        kicktab::ReadResultsPage(page, kContentTypes[bytes[0] & 0x03], kAddress, read);
    if (status.Failed()) {
        Check(read.Text().empty() && read.NextPages.empty());
        return 0;
    }
    std::size_t rows = 0, tabs = 0;
    for (char16_t c : read.Rows) {
        rows += c == u'\n';
        tabs += c == u'\t';
        Check(c != u'\r');
    }
    Check(rows == read.Games && tabs == rows * (kicktab::kResultColumns.size() - 1));
    Check(read.Rows.empty() || read.Rows.back() == u'\n');
    for (const std::string& next : read.NextPages)
        Check(kicktab::IsWebAddress(next) && kicktab::SameOrigin(next, kAddress));
    const std::string text = kicktab::PastedTextToCp932(read.Text());
    Check(text.size() >= read.Header.size());
    return 0;
}
