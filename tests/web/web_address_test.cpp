// Addresses of results pages: the settings' template, and links resolved
// against the page they stand on.
#include "web/web_address.h"

#include <gtest/gtest.h>

namespace kicktab {
namespace {

// Checks the web address helpers against expected strings: filling the results address template
// for a season and division, DivisionId, resolving a reference against a page address,
// IsWebAddress, and SameOrigin.
TEST(ResultsAddress, TemplateFilledForSeasonAndDivision) {
    // An empty template falls back to a built-in address, and division 1 becomes frame id 2.
    EXPECT_EQ(ResultsAddress("", 2025, 1),
              "https://data.j-league.or.jp/SFMS01/search?competition_years=2025"
              "&competition_frame_ids=2");
    // Division 2 comes out as 3, so {division} is filled with the division's id rather than its
    // number. Every occurrence of each name is replaced.
    EXPECT_EQ(ResultsAddress("http://127.0.0.1/{year}/{division}/{year}?d={division}", 2026, 2),
              "http://127.0.0.1/2026/3/2026?d=3");
    // Only the two names are replaced; other braces stay as written.
    EXPECT_EQ(ResultsAddress("http://127.0.0.1/{yea}{year}{}", 2024, 0),
              "http://127.0.0.1/{yea}2024{}");
    // Together with the templates above: 0 gives 1, 1 gives 2, 2 gives 3, and 3 gives 0.
    EXPECT_EQ(DivisionId(0), 1);
    EXPECT_EQ(DivisionId(3), 0);
}

TEST(ResolveAddress, AsBrowsersResolveLinks) {
    const char* base = "https://localhost/a/b/c?q=1#frag";
    struct Case {
        const char* reference;
        const char* resolved;
    };
    // The base's fragment is never carried over. "?page=2" keeps the path and replaces the query.
    // Extra "../" segments stop at the root. A scheme-relative reference takes https from the
    // base, and a scheme written in capitals is lowercased, with an empty path becoming "/".
    // Surrounding whitespace and inner newlines are removed. Anything that is not http or https,
    // and a reference with no host, gives "".
    const Case cases[] = {
        {"d", "https://localhost/a/b/d"},
        {"./d/", "https://localhost/a/b/d/"},
        {"../d", "https://localhost/a/d"},
        {"../../../../d", "https://localhost/d"},
        {"/d?x=1", "https://localhost/d?x=1"},
        {"?page=2", "https://localhost/a/b/c?page=2"},
        {"#top", "https://localhost/a/b/c?q=1"},
        {"", "https://localhost/a/b/c?q=1"},
        {"//127.0.0.1:8080/x", "https://127.0.0.1:8080/x"},
        {"HTTP://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"  d\n2 ", "https://localhost/a/b/d2"},
        {"mailto:x@y.jp", ""},
        {"javascript:go()", ""},
        {"https://", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveAddress(base, c.reference), c.resolved) << c.reference;
    // A base that is not a web address resolves nothing.
    EXPECT_EQ(ResolveAddress("file:///tmp/page.html", "x"), "");
}

TEST(WebAddress, WhatCountsAsOne) {
    // The scheme is matched in any letter case, and a port or user part is allowed.
    for (const char* yes :
         {"http://127.0.0.1", "HTTPS://127.0.0.1:8080/x?y", "https://u@127.0.0.1/"})
        EXPECT_TRUE(IsWebAddress(yes)) << yes;
    // Needs http or https and a non-empty host.
    for (const char* no :
         {"h/x", "ftp://127.0.0.1/", "https:///x", "http://:80/", "results.KTG", ""})
        EXPECT_FALSE(IsWebAddress(no)) << no;
    // The scheme is compared in any letter case; path and query are ignored.
    EXPECT_TRUE(SameOrigin("HTTPS://127.0.0.1/a", "https://127.0.0.1/b?c"));
    EXPECT_FALSE(SameOrigin("https://localhost/a", "http://localhost/a"));
    // An explicit port that differs from the scheme's default makes a different site.
    EXPECT_FALSE(SameOrigin("https://localhost/a", "https://localhost:8443/a"));
    // Two names of one machine are two sites.
    EXPECT_FALSE(SameOrigin("https://localhost/a", "https://127.0.0.1/a"));
}

}  // namespace
}  // namespace kicktab
