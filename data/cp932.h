// Code page 932 (Shift-JIS, Windows-31J), the encoding of the files the
// program reads and writes, to and from UTF-8/UTF-16, the text inside the
// program; and the full-width to half-width step of a paste. Built on ICU;
// the converters are opened once per thread and reused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kicktab {

// Code page 932 bytes to UTF-8. Invalid sequences become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 to code page 932 bytes. Characters with a best-fit form take it
// (U+00A5 YEN SIGN -> 0x5C, U+2212 MINUS SIGN -> the full-width minus), as
// Windows does; characters code page 932 cannot hold at all become the
// substitute byte '?' (kCp932Substitute).
std::string Utf8ToCp932(std::string_view utf8);

// UTF-8 text as it reads back from a code page 932 file: characters the
// code page cannot hold as the substitute, best-fit ones as the code page's
// own character (¥ comes back as a backslash). A file name the settings are to find
// again must be this form already.
std::string Cp932RoundTrip(std::string_view utf8);

// UTF-16 (the desktop's text) to and from code page 932, same rules.
std::string Utf16ToCp932(std::u16string_view utf16);
std::u16string Cp932ToUtf16(std::string_view cp932);

inline constexpr char kCp932Substitute = '?';

// The code page 932 form of one character, exactly as Utf8ToCp932 writes
// it (best fit, or the substitute). Answers from a table made once, so
// that field widths and the name order can be reckoned in code page 932
// bytes without converting whole texts.
struct Cp932Char {
    uint16_t Code = 0;  // the byte, or lead byte << 8 | second byte
    uint8_t Bytes = 1;  // 1 or 2
};
Cp932Char Cp932CharOf(char32_t c);

// Every full-width character that has a half-width form replaced by it
// (letters, digits and signs to ASCII, the ideographic space to a space,
// katakana to half-width katakana, voiced marks as separate half-width
// marks: ガ -> ｶﾞ), as the paste of a results table needs.
std::u16string ToHalfWidth(std::u16string_view text);

// The paste's text step: desktop text to half-width, then to code page 932,
// with CR LF line ends as result files have them (browsers on X11 put
// LF-only text on the clipboard).
std::string PastedTextToCp932(std::u16string_view clipboardText);

// Every LF that has no CR before it gets one; CR LF stays as it is.
std::string WithCrLf(std::string_view text);

}  // namespace kicktab
