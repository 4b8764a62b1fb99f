// Letter case of the ASCII letters only: web addresses, HTML names, file
// extensions and English club names compare without case, while the bytes
// of Japanese text in UTF-8 must pass unchanged whatever the locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace kicktab {

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace kicktab
