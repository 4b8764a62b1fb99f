// Numbers read back from texts the way the C library's atol reads them.
#pragma once

#include <cstdint>
#include <string_view>

namespace kicktab {

// Leading blanks, an optional sign, then decimal digits up to the first
// non-digit; no digits give 0. Stops at a zero byte. A value beyond 32 bits
// gives INT32_MAX or INT32_MIN, as atol saturates (it never traps).
int32_t ReadNumber(std::string_view text);

// Whether ReadNumber finds digits in the text (after blanks and a sign),
// that is, whether its 0 is a number read or a text without one.
bool StartsWithNumber(std::string_view text);

}  // namespace kicktab
