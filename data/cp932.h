// Code page 932 (Shift-JIS, Windows-31J) text at the edge to UTF-8/UTF-16,
// and the full-width to half-width step of a paste. Built on ICU.
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

// Code page 932 bytes to UTF-8. Invalid sequences become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 to code page 932 bytes. Characters code page 932 cannot hold become
// the converter's substitute byte.
std::string Utf8ToCp932(std::string_view utf8);

// UTF-16 (the desktop's text) to and from code page 932.
std::string Utf16ToCp932(std::u16string_view utf16);
std::u16string Cp932ToUtf16(std::string_view cp932);

// Every full-width character that has a half-width form replaced by it
// (letters, digits and signs to ASCII, the ideographic space to a space,
// katakana to half-width katakana), as the paste of a results table needs.
std::u16string ToHalfWidth(std::u16string_view text);

}  // namespace kicktab
