/*
 * Fetches the result page at an address now, within the given timeout.
 */
#include "tools/results_source.h"
#include "ui/page_fetcher.h"

namespace kicktab {

DownloadResult FetchResults(const std::string& address, std::chrono::milliseconds timeout) {
    return DownloadResultsNow({address, {}, timeout});
}

}  // namespace kicktab
