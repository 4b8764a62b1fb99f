// The plain face of a fetcher of one web page, so that what drives a fetch
// (ResultsDownload, the window's controller) is tested with a fake. The one
// the program uses sits in ui/page_fetcher.h (Qt Network).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "web/fetch_cache.h"
#include "web/web_status.h"

namespace kicktab {

// Limits of every fetch.
inline constexpr std::chrono::milliseconds kDefaultFetchTimeout{30'000};
inline constexpr int kMaxRedirects = 5;
inline constexpr std::int64_t kMaxPageBytes = 32 << 20;

struct PageRequest {
    std::string Address;  // an absolute http:// or https:// address, UTF-8
    // Sent as If-None-Match and If-Modified-Since when not empty; a 304
    // answer then ends the fetch with WebCode::Unchanged.
    PageValidators Cached;
    // For the whole fetch, redirects included.
    std::chrono::milliseconds Timeout = kDefaultFetchTimeout;
};

struct FetchedPage {
    std::string Address;  // after redirects
    int HttpStatus = 0;
    std::string ContentType;    // the Content-Type header as sent; empty when none
    std::string Body;           // decompressed
    PageValidators Validators;  // the answer's ETag and Last-Modified
};

class FetchListener {
  public:
    virtual ~FetchListener() = default;
    // Bytes of the body so far, and its whole size (-1 while unknown).
    virtual void FetchProgress(std::int64_t received, std::int64_t total) = 0;
    // The end of the fetch: exactly once per Fetch, with Ok and the page, or
    // with Unchanged or a failure and an empty page.
    virtual void FetchDone(const WebStatus& status, FetchedPage page) = 0;
};

class PageFetcher {
  public:
    virtual ~PageFetcher() = default;
    // Starts fetching; the listener hears of it later on this thread, never
    // from inside Fetch. One request at a time: while one runs, another ends
    // at once with WebCode::Busy (still through the listener, later).
    virtual void Fetch(const PageRequest& request, FetchListener& listener) = 0;
    // Stops the running fetch, which ends with WebCode::Cancelled; nothing
    // when none runs.
    virtual void Cancel() = 0;
};

}  // namespace kicktab
