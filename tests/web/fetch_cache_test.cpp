// The record of ETag and Last-Modified per address in the program's folder.
#include "web/fetch_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FetchCache, RememberedFirstAndWrittenWhole) {
    const test::TempFolder folder;
    FetchCache cache;
    // Remembering an address again replaces its entry and puts it first: a was added before b but
    // is written ahead of it.
    RememberValidators(cache, "https://127.0.0.1/a/", {"\"v1\"", ""});
    RememberValidators(cache, "https://127.0.0.1/b/", {"", "Sat, 01 Nov 2025 10:00:00 GMT"});
    RememberValidators(cache, "https://127.0.0.1/a/", {"\"v2\"", "Sun, 02 Nov 2025 10:00:00 GMT"});
    ASSERT_TRUE(WriteFetchCache(folder.Program(), cache).Ok());
    // One line per address: address, ETag and Last-Modified separated by tabs and ended by CRLF,
    // an absent value left as an empty field.
    EXPECT_EQ(FileText(folder.Program() / "KicktabWeb.cache"),
              "https://127.0.0.1/a/\t\"v2\"\tSun, 02 Nov 2025 10:00:00 GMT\r\n"
              "https://127.0.0.1/b/\t\tSat, 01 Nov 2025 10:00:00 GMT\r\n");
    EXPECT_EQ(ReadFetchCache(folder.Program()), cache);
    EXPECT_EQ(CachedValidators(cache, "https://127.0.0.1/b/").LastModified,
              "Sat, 01 Nov 2025 10:00:00 GMT");
    EXPECT_TRUE(CachedValidators(cache, "https://127.0.0.1/c/").Empty());

    // A failed write keeps the old file.
    FetchCache changed;
    RememberValidators(changed, "https://127.0.0.1/c/", {"\"x\"", ""});
    const WriteFault fault{4, false};
    EXPECT_FALSE(WriteFetchCache(folder.Program(), changed, &fault).Ok());
    // After the failed write the file still reads as the first cache.
    EXPECT_EQ(ReadFetchCache(folder.Program()), cache);

    // Empty validators forget the address.
    RememberValidators(cache, "https://127.0.0.1/a/", {});
    // Only b remains once a is forgotten.
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache[0].Address, "https://127.0.0.1/b/");
}

TEST(FetchCache, BoundedAndNeverBroken) {
    FetchCache cache;
    // Twenty addresses remembered, newest first; the bound drops the oldest, so the list runs from
    // h/19 down to h/4, sixteen entries.
    for (int i = 0; i < 20; ++i)
        RememberValidators(cache, "https://127.0.0.1/h/" + std::to_string(i), {"\"e\"", ""});
    ASSERT_EQ(cache.size(), kMaxCachedAddresses);
    EXPECT_EQ(cache.front().Address, "https://127.0.0.1/h/19");
    EXPECT_EQ(cache.back().Address, "https://127.0.0.1/h/4");

    // A value that would break a line is not kept, and the address with it.
    RememberValidators(cache, "https://127.0.0.1/h/19", {"\"a\tb\"", ""});
    // A CR LF in the value would start a new line in the file.
    RememberValidators(cache, "https://127.0.0.1/h/new", {"", "x\r\nInjected: 1"});
    // h/19 held good validators before; the bad value removes those too.
    EXPECT_TRUE(CachedValidators(cache, "https://127.0.0.1/h/19").Empty());
    EXPECT_TRUE(CachedValidators(cache, "https://127.0.0.1/h/new").Empty());

    // Lines that do not read are skipped; the first line of an address counts.
    const FetchCache read = ParseFetchCache(
        "no tabs\r\nhttps://127.0.0.1/a/\t\"1\"\t\r\n\t\"2\"\t\r\nhttps://127.0.0.1/b/\t\t\r\n"
        "https://127.0.0.1/a/\t\"3\"\t\r\nhttps://127.0.0.1/c/\t\"4\"\tx\textra\nhttps://127.0.0.1/"
        "d/\t\"5\"\t");
    // Traced: "no tabs" is skipped, a keeps "1", the line with no address and b with both values
    // empty are skipped, the second a is ignored, c with four fields is skipped, and d is read
    // though it has no line end.
    EXPECT_EQ(read, (FetchCache{{"https://127.0.0.1/a/", {"\"1\"", ""}},
                                {"https://127.0.0.1/d/", {"\"5\"", ""}}}));
    const test::TempFolder empty;
    EXPECT_TRUE(ReadFetchCache(empty.Program()).empty());
}

}  // namespace
}  // namespace kicktab
