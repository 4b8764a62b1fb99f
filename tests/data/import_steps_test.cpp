// The per-line and per-game steps of the import.
#include <gtest/gtest.h>

#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Cp;

TEST(ReadGameDate, DateBeforeTheWeekday) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"26/02/14(土)", "26/02/14"},
        {"未定", "99/99/99"},
        {"26/03/01", "26/03/01"},  // no '(': the whole text
        {"", ""},
        {"(土)", ""},
        {"2026/02/14/extra(x)", "2026/02/14/ext"},       // cut to 14 bytes
        {"二〇二六年二月十四日(土)", "二〇二六年二月"},  // cut between characters
    };
    for (const auto& c : cases) EXPECT_EQ(ReadGameDate(c.text), c.expected) << c.text;
}

TEST(ReadAttendance, DropsCommasAndBlanks) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12,345", 12345},
        {"1,234,567", 1234567},
        {" 8 000", 8000},
        {"", 0},
        {"-", 0},
        {"5,000人", 5000},
        // Only the first 19 bytes count: the digits behind them are lost.
        {"1,1,1,1,1,1,1,1,1,1,1", 1111111111},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAttendance(c.text), c.expected) << c.text;
}

TEST(ReadScore, ResultsAndGamesWithoutResult) {
    const struct {
        std::string text;
        int32_t home, away;
    } cases[] = {
        {"2-1", 2, 1},      {"0-0", 0, 0},
        {"10-3", 10, 3},    {"3-1(PK)", 3, 1},
        {"VS", -1, -1},     {"vs", -1, -1},
        {"Vs", -1, -1},     {"中止", -1, -1},
        {"", -1, -1},       {"2", -1, -1},
        {"2-", -1, -1},     {"-1-2", -1, -1},
        {"a-b", -1, -1},    {"2 - 1", -1, -1},
        {"VS ", -1, -1},    {"999-0", 999, 0},
        {"1000-0", -1, -1}, {"0-1000", -1, -1},
        {" +3-+1", 3, 1},   {"4294967298-1", -1, -1},  // would wrap to 2 in 32 bits
    };
    for (const auto& c : cases) {
        const Score s = ReadScore(c.text);
        EXPECT_EQ(s.Home, c.home) << c.text;
        EXPECT_EQ(s.Away, c.away) << c.text;
    }
}

TEST(ReadSeasonAndCategory, FirstTwoFieldsAndTheSlashSeason) {
    const struct {
        std::string line, season, category;
    } cases[] = {
        {"2026\tJ1\t第1節", "2026", "J1"},
        {"2016/17\tJ1\tx", "2016.17", "J1"},  // a slash between years becomes a point
        {"2016/17\tJ1", "2016/17", ""},       // one TAB: no category, no point
        {"no tab at all", "", ""},
        {"\t\t", "", ""},
        {"2026特別\tJ1\t", "2026特別", "J1"},                  // never half a character
        {"123456789012345678\tJ1\t", "1234.678901234", "J1"},  // cut to 14 bytes
        {"2026\t" + std::string(50, 'x') + "\t", "2026", std::string(40, 'x')},
    };
    for (const auto& c : cases) {
        SeasonData data;
        data.Season = "old";
        data.Category = "old";
        ReadSeasonAndCategory(data, c.line.c_str());
        EXPECT_EQ(data.Season, c.season) << c.line;
        EXPECT_EQ(data.Category, c.category) << c.line;
    }
}

TEST(IsSelectedCategory, ChoiceAgainstTheLine) {
    const struct {
        std::string season, category, choice;
        bool kept;
    } cases[] = {
        {"2026", "J1", "J1", true},      {"2026", "J2", "J1", false},
        {"2026", "j1", "J1", false},      // letter case counts
        {"2026", "J1 ", "J1", false},     // a further byte
        {"2026", "J1 1st", "J1", false},  // stages only in 2015 and 2016
        {"2015", "J1 1st", "J1", true},  {"2016", "J1 2nd", "J1", true},
        {"2015", "J1 1st", "J2", false}, {"2015", "J2", "J2", true},
        {"2026", "", "", false},  // an empty choice keeps nothing
        {"2026特別", "J1", "J1", false},
    };
    for (const auto& c : cases) {
        SeasonData data;
        data.Season = c.season;
        data.Category = c.category;
        EXPECT_EQ(IsSelectedCategory(data, c.choice), c.kept)
            << c.season << " / " << c.category << " / " << c.choice;
    }
}

}  // namespace
}  // namespace kicktab
