#include "data/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace kicktab {
namespace {

struct NumberCase {
    std::string text;
    int32_t expected;
};

TEST(ReadNumber, ReadsLikeAtol) {
    const NumberCase cases[] = {
        {"2026", 2026},
        {"  42", 42},  // leading blanks
        {"\t7", 7},    // a TAB is a blank too
        {"-13", -13},
        {"+5", 5},
        {"12abc", 12},   // stops at the first non-digit
        {"12,345", 12},  // a comma ends the number
        {"abc", 0},      // no digits
        {"", 0},
        {"-", 0},
        {"- 3", 0},  // no blank between sign and digits
        {std::string("9\0"
                     "9",
                     3),
         9},  // a zero byte ends the text
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},  // saturates like atol, never wraps
        {"4294967296", 2147483647},  // a wrap would give 0
        {"4294967302", 2147483647},  // a wrap would give a font size of 6
        {"-2147483648", -2147483647 - 1},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.expected) << "text \"" << c.text << "\"";
}

TEST(ReadDecimal, DigitLimitPositionAndMissingDigits) {
    const struct {
        std::string text;
        std::size_t from, maxDigits;
        int32_t value;
        std::size_t digits, end;
        bool tooLong;
    } cases[] = {
        {"2-1", 0, 9, 2, 1, 1, false},
        {"2-1", 2, 9, 1, 1, 3, false},  // from the middle of a score
        {" 12-0", 0, 9, 12, 2, 3, false},
        {"123456789", 0, 9, 123456789, 9, 9, false},
        {"1234567890", 0, 9, 2147483647, 9, 10,
         true},  // one digit too many: saturated, not wrapped
        {"-1234567890-1", 0, 9, -2147483647 - 1, 9, 11, true},
        {"VS", 0, 9, 0, 0, 0, false},
        {"-", 0, 9, 0, 0, 1, false},
        {"", 0, 9, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        const Decimal d = ReadDecimal(c.text, c.from, c.maxDigits);
        EXPECT_EQ(d.Value, c.value) << c.text << " from " << c.from;
        EXPECT_EQ(d.Digits, c.digits) << c.text << " from " << c.from;
        EXPECT_EQ(d.End, c.end) << c.text << " from " << c.from;
        EXPECT_EQ(d.TooLong, c.tooLong) << c.text << " from " << c.from;
    }
}

}  // namespace
// The year that last season's file and the fetched season are looked up by.
TEST(PlainYear, OnlyFourDigitsAreAYear) {
    const struct {
        const char* season;
        int32_t year;
    } cases[] = {{"2025", 2025}, {"1993", 1993}, {"202", 0},      {"20251", 0},
                 {"2025a", 0},   {" 202", 0},    {"２０２５", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(PlainYear(c.season), c.year) << c.season;
}

}  // namespace kicktab
