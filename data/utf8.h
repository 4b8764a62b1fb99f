// Stepping through UTF-8 text one character at a time. Text inside the
// program is UTF-8; a text from outside (a command line, a hand-made file)
// may still hold bytes that are no UTF-8, and every walk must get past them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kicktab {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char {
    char32_t Code = 0;   // U+FFFD for a malformed sequence
    uint8_t Length = 1;  // bytes taken, at least 1
    bool Valid = true;
};

// The character that starts at text[i] (i < text.size()). A malformed
// sequence gives U+FFFD and takes its longest start that could still have
// become a character (at least its first byte), as converters count it:
// "\xE3\x81" before an ASCII letter is one replacement, not two.
inline Utf8Char DecodeUtf8(std::string_view text, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) return {b0, 1, true};
    int follow = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        follow = 1;
        code = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        follow = 2;
        code = b0 & 0x0Fu;
        if (b0 == 0xE0) low = 0xA0;   // no overlong forms
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        follow = 3;
        code = b0 & 0x07u;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return {kReplacementCharacter, 1, false};
    }
    uint8_t length = 1;
    for (int k = 0; k < follow; ++k) {
        if (i + length >= text.size()) return {kReplacementCharacter, length, false};
        const auto b = static_cast<unsigned char>(text[i + length]);
        if (b < low || b > high) return {kReplacementCharacter, length, false};
        low = 0x80;
        high = 0xBF;
        code = (code << 6) | (b & 0x3Fu);
        ++length;
    }
    return {code, length, true};
}

}  // namespace kicktab
