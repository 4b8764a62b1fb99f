/*
 * Reads signed decimal numbers out of text the way atol does: skip blanks, take an optional sign,
 * then digits. The magnitude is built in 32-bit unsigned arithmetic and clamped to the signed
 * range instead of wrapping.
 */
#include "data/numbers.h"

namespace kicktab {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Decimal ReadDecimal(std::string_view text, std::size_t from, std::size_t maxDigits) {
    // A zero byte is neither blank nor digit: it ends the number as it ends
    // a C string.
    Decimal d;
    std::size_t i = from;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // A negative number may reach magnitude 0x80000000, so that the negation below yields
    // INT32_MIN.
    const uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    uint32_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Past maxDigits, the remaining digits are still consumed, so End lands after the whole
        // number.
        if (d.Digits == maxDigits) {
            d.TooLong = true;
            value = limit;
            while (i < text.size() && IsDigit(text[i])) ++i;
            break;
        }
        const uint32_t digit = static_cast<uint32_t>(text[i] - '0');
        // E.g. value 214748364, digit 8: (2147483647-8)/10 = 214748363 is smaller, so value
        // saturates at the limit.
        value = value > (limit - digit) / 10u ? limit : value * 10u + digit;
        ++d.Digits;
    }
    if (negative) value = 0u - value;
    d.Value = static_cast<int32_t>(value);
    d.End = i;
    return d;
}

int32_t ReadNumber(std::string_view text) { return ReadDecimal(text).Value; }

int32_t PlainYear(std::string_view season) {
    // Unlike ReadDecimal, this takes no blanks or sign.
    if (season.size() != 4) return 0;
    int32_t year = 0;
    for (const char c : season) {
        if (c < '0' || c > '9') return 0;
        year = year * 10 + (c - '0');
    }
    return year;
}

bool StartsWithNumber(std::string_view text) { return ReadDecimal(text).Digits > 0; }

}  // namespace kicktab
