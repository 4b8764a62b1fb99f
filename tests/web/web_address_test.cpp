// Addresses of results pages: the settings' template, and links resolved
// against the page they stand on.
#include "web/web_address.h"

#include <gtest/gtest.h>

namespace kicktab {
namespace {

TEST(ResultsAddress, TemplateFilledForSeasonAndDivision) {
    EXPECT_EQ(ResultsAddress("", 2025, 1),
              "https://data.j-league.or.jp/SFMS01/search?competition_years=2025"
              "&competition_frame_ids=2");
    EXPECT_EQ(ResultsAddress("http://x/{year}/{division}/{year}?d={division}", 2026, 2),
              "http://x/2026/3/2026?d=3");
    // Only the two names are replaced; other braces stay as written.
    EXPECT_EQ(ResultsAddress("http://x/{yea}{year}{}", 2024, 0), "http://x/{yea}2024{}");
    EXPECT_EQ(DivisionId(0), 1);
    EXPECT_EQ(DivisionId(3), 0);
}

TEST(ResolveAddress, AsBrowsersResolveLinks) {
    const char* base = "https://Site.jp/a/b/c?q=1#frag";
    struct Case {
        const char* reference;
        const char* resolved;
    };
    const Case cases[] = {
        {"d", "https://Site.jp/a/b/d"},
        {"./d/", "https://Site.jp/a/b/d/"},
        {"../d", "https://Site.jp/a/d"},
        {"../../../../d", "https://Site.jp/d"},
        {"/d?x=1", "https://Site.jp/d?x=1"},
        {"?page=2", "https://Site.jp/a/b/c?page=2"},
        {"#top", "https://Site.jp/a/b/c?q=1"},
        {"", "https://Site.jp/a/b/c?q=1"},
        {"//other.jp/x", "https://other.jp/x"},
        {"HTTP://other.jp", "http://other.jp/"},
        {"  d\n2 ", "https://Site.jp/a/b/d2"},
        {"mailto:x@y.jp", ""},
        {"javascript:go()", ""},
        {"https://", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveAddress(base, c.reference), c.resolved) << c.reference;
    EXPECT_EQ(ResolveAddress("file:///tmp/page.html", "x"), "");
}

TEST(WebAddress, WhatCountsAsOne) {
    for (const char* yes : {"http://h", "HTTPS://h:8080/x?y", "https://u@h/"})
        EXPECT_TRUE(IsWebAddress(yes)) << yes;
    for (const char* no : {"h/x", "ftp://h/", "https:///x", "http://:80/", "results.KTG", ""})
        EXPECT_FALSE(IsWebAddress(no)) << no;
    EXPECT_TRUE(SameOrigin("https://Site.jp/a", "https://site.jp/b?c"));
    EXPECT_FALSE(SameOrigin("https://site.jp/a", "http://site.jp/a"));
    EXPECT_FALSE(SameOrigin("https://site.jp/a", "https://site.jp:8443/a"));
    EXPECT_FALSE(SameOrigin("https://site.jp/a", "https://evil.site.jp/a"));
}

}  // namespace
}  // namespace kicktab
