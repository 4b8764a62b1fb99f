/*
 * Reads, writes and updates the remembered page validators as tab-separated text lines.
 * ParseFetchCache is lenient: it skips malformed, oversized or repeated lines and stops at
 * kMaxCachedAddresses entries. RememberValidators puts the newest address first and trims the list
 * to that limit. The parser and RememberValidators both apply Storable, so anything they admit can
 * be written by FormatFetchCache and read back unchanged.
 */
#include "web/fetch_cache.h"

#include <algorithm>

namespace kicktab {
namespace {

// A cache file is a few lines; anything larger is no cache of ours.
constexpr std::size_t kMaxCacheFileBytes = 64 * 1024;
// Limit for each address, ETag and Last-Modified value taken in.
constexpr std::size_t kMaxValueBytes = 2048;

bool Storable(std::string_view value) {
    // The explicit length of 4 keeps the NUL in the set. Tab, CR or LF inside a value would split
    // it into wrong fields or lines on the next read.
    return value.size() <= kMaxValueBytes &&
           value.find_first_of(std::string_view("\t\r\n\0", 4)) == std::string_view::npos;
}

}  // namespace

std::string FormatFetchCache(const FetchCache& cache) {
    std::string text;
    for (const CachedPage& page : cache)
        text += page.Address + '\t' + page.Validators.ETag + '\t' + page.Validators.LastModified +
                "\r\n";
    return text;
}

FetchCache ParseFetchCache(std::string_view text) {
    FetchCache cache;
    while (!text.empty() && cache.size() < kMaxCachedAddresses) {
        // With no LF left, find gives npos and min turns it into the text's size, so a last line
        // without an ending is still read whole.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // On that last line end + 1 would pass the size, so min empties text and ends the loop.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t tab1 = line.find('\t');
        const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // A line must hold exactly two tabs, giving three fields. For example, "a\t\"x\"\t" reads
        // as address a, ETag "x" and an empty Last-Modified.
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos)
            continue;
        CachedPage page{std::string(line.substr(0, tab1)),
                        {std::string(line.substr(tab1 + 1, tab2 - tab1 - 1)),
                         std::string(line.substr(tab2 + 1))}};
        // One validator may be empty, but not both, matching what RememberValidators accepts.
        if (page.Address.empty() || page.Validators.Empty() || !Storable(page.Address) ||
            !Storable(page.Validators.ETag) || !Storable(page.Validators.LastModified))
            continue;
        // The file lists the most recent first, so the first line for an address wins and later
        // repeats are dropped.
        if (CachedValidators(cache, page.Address).Empty()) cache.push_back(std::move(page));
    }
    return cache;
}

FetchCache ReadFetchCache(const std::filesystem::path& folder) {
    std::string text;
    // Any failed read gives an empty cache, which only means pages are fetched whole.
    if (!ReadWholeFile(folder / kFetchCacheFileName, text, kMaxCacheFileBytes).Ok()) return {};
    return ParseFetchCache(text);
}

Status WriteFetchCache(const std::filesystem::path& folder, const FetchCache& cache,
                       const WriteFault* fault) {
    return WriteWholeFile(folder / kFetchCacheFileName, FormatFetchCache(cache), fault);
}

PageValidators CachedValidators(const FetchCache& cache, std::string_view address) {
    for (const CachedPage& page : cache)
        if (page.Address == address) return page.Validators;
    return {};
}

void RememberValidators(FetchCache& cache, std::string_view address,
                        const PageValidators& validators) {
    // The old entry is erased before the checks. Empty or unstorable validators therefore forget
    // the address instead of leaving stale values behind.
    std::erase_if(cache, [&](const CachedPage& page) { return page.Address == address; });
    if (address.empty() || validators.Empty() || !Storable(address) || !Storable(validators.ETag) ||
        !Storable(validators.LastModified))
        return;
    cache.insert(cache.begin(), CachedPage{std::string(address), validators});
    // The new entry went in at the front, so resize drops the oldest entries from the end.
    if (cache.size() > kMaxCachedAddresses) cache.resize(kMaxCachedAddresses);
}

}  // namespace kicktab
