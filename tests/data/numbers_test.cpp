#include <gtest/gtest.h>

#include <string>

#include "data/numbers.h"

namespace kicktab {
namespace {

struct NumberCase {
    std::string text;
    int32_t expected;
};

TEST(ReadNumber, ReadsLikeAtol) {
    const NumberCase cases[] = {
        {"2026", 2026},
        {"  42", 42},          // leading blanks
        {"\t7", 7},            // a TAB is a blank too
        {"-13", -13},
        {"+5", 5},
        {"12abc", 12},         // stops at the first non-digit
        {"12,345", 12},        // a comma ends the number
        {"abc", 0},            // no digits
        {"", 0},
        {"-", 0},
        {"- 3", 0},            // no blank between sign and digits
        {std::string("9\0" "9", 3), 9},  // a zero byte ends the text
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},   // saturates like atol, never wraps
        {"4294967296", 2147483647},   // a wrap would give 0
        {"4294967302", 2147483647},   // a wrap would give a font size of 6
        {"-2147483648", -2147483647 - 1},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadNumber(c.text), c.expected) << "text \"" << c.text << "\"";
}

}  // namespace
}  // namespace kicktab
