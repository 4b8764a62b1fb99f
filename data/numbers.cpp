#include "data/numbers.h"

namespace kicktab {

int32_t ReadNumber(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // atol skips the C locale's white space.
    while (i < n && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A number too large for 32 bits stops at the largest (smallest) value,
    // as the C library's atol does: wrapping could turn an absurd matchday
    // or font size into a plausible one.
    const uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    uint32_t value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        const uint32_t digit = static_cast<uint32_t>(text[i] - '0');
        value = value > (limit - digit) / 10u ? limit : value * 10u + digit;
        ++i;
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

}  // namespace kicktab
