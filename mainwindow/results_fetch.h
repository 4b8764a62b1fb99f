// The window's download of results: Qt Network fetches the pages on the
// window's thread without blocking it, and each page is read on a thread of
// its own; the window hears of the progress and of the end through the two
// functions, on its own thread.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/page_fetcher.h"
#include "web/results_download.h"

namespace kicktab {

class ResultsFetch : private DownloadListener {
  public:
    using ProgressFn = std::function<void(std::int64_t received, std::int64_t total)>;
    using DoneFn = std::function<void(const DownloadResult& result)>;

    ResultsFetch(ProgressFn progress, DoneFn done)
        : progress_(std::move(progress)), done_(std::move(done)) {}

    // False while one runs (nothing started); a request that is no web
    // address ends at once, through done.
    bool Start(const PageRequest& request) { return download_.Start(request); }
    void Cancel() { download_.Cancel(); }
    bool Running() const { return download_.Running(); }

  private:
    void DownloadProgress(int, std::int64_t received, std::int64_t total) override {
        progress_(received, total);
    }
    void DownloadDone(const DownloadResult& result) override { done_(result); }

    ProgressFn progress_;
    DoneFn done_;
    QtPageFetcher fetcher_;
    ThreadedPageReader reader_;
    ResultsDownload download_{fetcher_, *this, &reader_};
};

}  // namespace kicktab
