// The lists of views kept outside the view table, read from their files:
// README's and the manual page's list of kicktab-table's views, and the
// pictures of docs/screenshots. Each must name exactly the views of
// AllViews(), so that a new view cannot ship without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "texts/language.h"
#include "texts/texts.h"
#include "views/view_def.h"

namespace kicktab {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = KICKTAB_SOURCE_DIR;

std::set<int> TableViews() {
    std::set<int> views;
    for (const ViewDef& v : AllViews()) views.insert(ViewNumber(v.Id));
    return views;
}

// The file's text with every run of white space as one blank, so that a
// list may be wrapped anywhere.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    static const std::regex space(R"(\s+)");
    return std::regex_replace(text.str(), space, " ");
}

// The text from the first `from` on to the first `to` after it; empty when
// either is missing.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    if (start == std::string::npos) return {};
    const std::size_t end = text.find(to, start + from.size());
    if (end == std::string::npos) return {};
    return text.substr(start + from.size(), end - start - from.size());
}

// The numbers a list names; "12-16" and "12 to 16" (a man page writes the
// hyphen as "\-") stand for every number between.
std::set<int> NumbersIn(const std::string& list) {
    static const std::regex item(R"((\d+)(?:\s*(?:\\?-|to)\s*(\d+))?)");
    std::set<int> numbers;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), item);
         it != std::sregex_iterator(); ++it) {
        const int first = std::stoi((*it)[1]);
        const int last = (*it)[2].matched ? std::stoi((*it)[2]) : first;
        for (int n = first; n <= last; ++n) numbers.insert(n);
    }
    return numbers;
}

TEST(ViewLists, RangesInAListStandForEveryNumberBetween) {
    EXPECT_EQ(NumbersIn("(10, 11, 12-16, 20)"), (std::set<int>{10, 11, 12, 13, 14, 15, 16, 20}));
    EXPECT_EQ(NumbersIn("10, 12 to 14 or 121."), (std::set<int>{10, 12, 13, 14, 121}));
    EXPECT_EQ(NumbersIn(R"(30, 40 \- 41)"), (std::set<int>{30, 40, 41}));
}

TEST(ViewLists, ReadmeNamesEveryViewOfTheCommandLineTool) {
    const std::string list = Between(ReadText(kSource / "README.md"), "fills one view (", ")");
    ASSERT_FALSE(list.empty()) << "README.md: no \"fills one view (...)\" list";
    EXPECT_EQ(NumbersIn(list), TableViews()) << list;
}

TEST(ViewLists, ManualPageNamesEveryView) {
    // The paragraph of the --view option, up to the next option.
    const std::string paragraph =
        Between(ReadText(kSource / "packaging" / "kicktab-table.1"), "\\-\\-view \" N\"", ".TP");
    ASSERT_FALSE(paragraph.empty()) << "kicktab-table.1: no --view paragraph";
    EXPECT_EQ(NumbersIn(paragraph), TableViews()) << paragraph;
}

// The views section of each page: one entry per view with its item and its
// menu in the page's language, in the order of the table, so a renamed item
// or a moved one shows here too.
TEST(ViewLists, ManualPagesListEveryViewWithItsMenuItem) {
    struct Page {
        fs::path file;
        const char* section;
        Language language;
    };
    const Page pages[] = {
        {kSource / "packaging" / "kicktab-table.1", ".SH VIEWS", Language::English},
        {kSource / "packaging" / "ja" / "kicktab-table.1", ".SH 表", Language::Japanese},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.file.string());
        SetLanguage(page.language);
        if (page.language == Language::English) {
            ASSERT_TRUE(LanguageTextsLoaded());
        }
        const std::string section = Between(ReadText(page.file), page.section, ".SH ");
        ASSERT_FALSE(section.empty()) << "no views section";
        std::string expected;
        for (const ViewDef& v : AllViews())
            expected += ".TP .B " + std::to_string(ViewNumber(v.Id)) + " " +
                        std::string(Text(v.MenuCaption)) + " \\(em " +
                        std::string(MenuGroupCaption(v.Group)) + " ";
        const std::size_t first = section.find(".TP");
        EXPECT_EQ(section.substr(first, expected.size()), expected);
        // Only a closing paragraph may follow the list, no further entry.
        EXPECT_EQ(section.find(".TP", first + expected.size()), std::string::npos);
    }
    SetLanguage(Language::Japanese);
}

TEST(ViewLists, ScreenshotsShowEveryViewAndNoOther) {
    static const std::regex name(R"(view(\d+)\.png)");
    std::set<int> shown;
    for (const fs::directory_entry& e : fs::directory_iterator(kSource / "docs" / "screenshots")) {
        std::smatch m;
        const std::string file = e.path().filename().string();
        if (std::regex_match(file, m, name)) shown.insert(std::stoi(m[1]));
    }
    EXPECT_EQ(shown, TableViews()) << "run scripts/screenshots after adding or removing a view";
}

}  // namespace
}  // namespace kicktab
