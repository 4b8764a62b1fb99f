// One download of a season's results: the results page fetched, its table
// read, and further pages followed through their page links, one request
// at a time, into one text as a paste of the whole table would give it.
//
//   ResultsDownload download(fetcher, listener);
//   download.Start({address, CachedValidators(cache, address)});
//   ... listener.DownloadDone(result): on Ok, PasteResultText(result.Text);
//       after a successful import, RememberValidators(cache, address,
//       result.Validators) and WriteFetchCache.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "web/page_fetcher.h"
#include "web/results_page.h"

namespace kicktab {

// Page links followed at most after the first page; a longer chain fails
// with TooManyPages rather than give part of a season.
inline constexpr int kMaxFollowedPages = 50;

struct DownloadResult {
    WebStatus Status;
    // The header row once, then the games of every page in page order
    // (ResultsPage::Text); empty unless Status is Ok.
    std::u16string Text;
    std::size_t Games = 0;
    int Pages = 0;
    // The first page's validators, to remember once the text is imported.
    PageValidators Validators;
};

class DownloadListener {
  public:
    virtual ~DownloadListener() = default;
    // page: 1 for the first page; received and total as FetchProgress.
    virtual void DownloadProgress(int page, std::int64_t received, std::int64_t total) = 0;
    // Exactly once per started download.
    virtual void DownloadDone(const DownloadResult& result) = 0;
};

// Where a fetched page is read (ReadResultsPage): a window hands the work to
// another thread, since a season's page takes tens of milliseconds. done
// runs once, on the thread that called Read, never from inside Read; a
// reader that goes first drops what it was still reading.
class PageReader {
  public:
    using Done = std::function<void(WebStatus status, ResultsPage page)>;
    virtual ~PageReader() = default;
    virtual void Read(FetchedPage page, Done done) = 0;
};

class ResultsDownload : private FetchListener {
  public:
    // reader: null reads each page at once, on this thread.
    ResultsDownload(PageFetcher& fetcher, DownloadListener& listener, PageReader* reader = nullptr)
        : fetcher_(fetcher), listener_(listener), reader_(reader) {}

    // Starts a download of request.Address (request.Cached is sent with the
    // first page only). False, and nothing started, while one runs, or when
    // the address is no web address: the listener then hears BadAddress at
    // once, from inside Start.
    bool Start(const PageRequest& request);
    void Cancel();
    bool Running() const { return running_; }

  private:
    void FetchProgress(std::int64_t received, std::int64_t total) override;
    void FetchDone(const WebStatus& status, FetchedPage page) override;
    void PageRead(const WebStatus& reading, const ResultsPage& read,
                  const PageValidators& validators);
    void Finish(WebStatus status);

    PageFetcher& fetcher_;
    DownloadListener& listener_;
    PageReader* reader_;
    bool running_ = false;
    bool reading_ = false;    // a page is with the reader
    bool cancelled_ = false;  // cancelled while the reader had the page
    PageRequest request_;
    std::vector<std::string> visited_;
    DownloadResult result_;
    std::u16string rows_;
};

}  // namespace kicktab
