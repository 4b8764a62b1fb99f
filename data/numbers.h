// Numbers read back from texts the way the C library's atol reads them:
// leading blanks, an optional sign, then decimal digits up to the first
// non-digit. One reader serves every number of the program; each caller
// decides what a missing or over-long number means for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace kicktab {

// The C locale's blanks, which the reader skips before a number: a text
// around numbers that tolerates blanks should skip the same ones.
inline bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

struct Decimal {
    int32_t Value = 0;  // 0 without digits; saturated at the 32-bit limits
    std::size_t Digits = 0;
    std::size_t End = 0;   // just after the last digit read (or the sign/blanks)
    bool TooLong = false;  // more than maxDigits digits stood there
};

// Reads from text[from]: the C locale's blanks, an optional sign, then the
// digits. Stops at a zero byte or the end. At most maxDigits digits are
// taken; when more follow, TooLong is set (and Value saturates rather than
// wraps: an absurd number must never look like a plausible one).
Decimal ReadDecimal(std::string_view text, std::size_t from = 0,
                    std::size_t maxDigits = std::numeric_limits<std::size_t>::max());

// atol: the value, however many digits (saturated). No digits give 0.
int32_t ReadNumber(std::string_view text);

// Whether ReadNumber finds digits in the text (after blanks and a sign),
// that is, whether its 0 is a number read or a text without one.
bool StartsWithNumber(std::string_view text);

// The year of a season text that is exactly four digits ("2025"), else 0.
int32_t PlainYear(std::string_view season);

// The largest count of digits a number of the season's texts may have:
// nine always fit 32 bits, so a longer one is no matchday, score or count.
inline constexpr std::size_t kMaxNumberDigits = 9;

}  // namespace kicktab
