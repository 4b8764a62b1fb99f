// Fitting texts into the fixed-width fields of the league data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kicktab {

// True for a code page 932 lead byte (the first byte of a double-byte character).
inline bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The longest prefix of text of at most maxBytes bytes that does not split a
// double-byte character. Stops at a zero byte.
std::string FitField(std::string_view text, std::size_t maxBytes);

// The byte length of FitField's result, without building it.
std::size_t FitLength(std::string_view text, std::size_t maxBytes);

// dst = FitField(text, maxBytes), reusing dst's storage.
inline void AssignFitted(std::string& dst, std::string_view text, std::size_t maxBytes) {
    dst.assign(text.data(), FitLength(text, maxBytes));
}

}  // namespace kicktab
