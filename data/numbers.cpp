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
    // Unsigned arithmetic wraps instead of overflowing: a huge number in the
    // data gives a wrong value, never undefined behaviour.
    uint32_t value = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        value = value * 10u + static_cast<uint32_t>(text[i] - '0');
        ++i;
    }
    if (negative) value = 0u - value;
    return static_cast<int32_t>(value);
}

}  // namespace kicktab
