// The validators of fetched results pages (ETag, Last-Modified), kept in a
// small file in the program's folder so that a page that has not changed
// since the last fetch is not downloaded again: the next request sends them
// (If-None-Match, If-Modified-Since) and the server answers 304.
//
// The file "KicktabWeb.cache": one line per address, the most recent first,
// CR LF each: address TAB ETag TAB Last-Modified, the values as the server
// sent them (ASCII). It is a cache: a missing or unreadable file, or a line
// that does not read, only means that the page is fetched whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/file_io.h"
#include "data/status.h"

namespace kicktab {

inline constexpr std::string_view kFetchCacheFileName = "KicktabWeb.cache";
// Addresses remembered; the oldest is dropped beyond this.
inline constexpr std::size_t kMaxCachedAddresses = 16;

// What a server said identifies the version of a page it sent.
struct PageValidators {
    std::string ETag;          // the ETag header, quotes included
    std::string LastModified;  // the Last-Modified header, an HTTP date

    bool Empty() const { return ETag.empty() && LastModified.empty(); }
    friend bool operator==(const PageValidators&, const PageValidators&) = default;
};

struct CachedPage {
    std::string Address;
    PageValidators Validators;
    friend bool operator==(const CachedPage&, const CachedPage&) = default;
};

using FetchCache = std::vector<CachedPage>;

// The cache file of folder; empty when it is missing or cannot be read.
FetchCache ReadFetchCache(const std::filesystem::path& folder);

// Writes the cache file whole (temporary file, then rename); a failure
// leaves the old file and is returned as WriteWholeFile reports it.
Status WriteFetchCache(const std::filesystem::path& folder, const FetchCache& cache,
                       const WriteFault* fault = nullptr);

// The validators remembered for address; empty when none.
PageValidators CachedValidators(const FetchCache& cache, std::string_view address);

// Puts address with its validators first, replacing an older line of it;
// empty validators forget the address. Values holding TAB, CR or LF are not
// kept (a server that sends them gets no conditional request).
void RememberValidators(FetchCache& cache, std::string_view address,
                        const PageValidators& validators);

// The file's content and its reading, for tests.
std::string FormatFetchCache(const FetchCache& cache);
FetchCache ParseFetchCache(std::string_view text);

}  // namespace kicktab
