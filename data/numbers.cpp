#include "data/numbers.h"

namespace kicktab {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the digits begin: after the C locale's white space (which atol
// skips) and an optional sign.
std::size_t DigitsStart(std::string_view text, bool* negative) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    *negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        *negative = text[i] == '-';
        ++i;
    }
    return i;
}

}  // namespace

int32_t ReadNumber(std::string_view text) {
    bool negative = false;
    std::size_t i = DigitsStart(text, &negative);
    // A number too large for 32 bits stops at the largest (smallest) value,
    // as the C library's atol does: wrapping could turn an absurd matchday
    // or font size into a plausible one.
    const uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    uint32_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const uint32_t digit = static_cast<uint32_t>(text[i] - '0');
        value = value > (limit - digit) / 10u ? limit : value * 10u + digit;
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

bool StartsWithNumber(std::string_view text) {
    bool negative = false;
    const std::size_t i = DigitsStart(text, &negative);
    return i < text.size() && IsDigit(text[i]);
}

}  // namespace kicktab
