#include "texts/texts.h"
#include "tools/results_source.h"

namespace kicktab {

// A build without Qt has no fetcher; saved pages still read.
DownloadResult FetchResults(const std::string& address, std::chrono::milliseconds) {
    DownloadResult result;
    result.Status =
        WebFailure(WebCode::FetchFailed, address, std::string(Text(TextId::WebNoFetching)));
    return result;
}

}  // namespace kicktab
