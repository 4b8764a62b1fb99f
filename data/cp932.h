// Code page 932 (Shift-JIS, Windows-31J) text at the edge to UTF-8/UTF-16,
// and the full-width to half-width step of a paste. Built on ICU; the
// converters are opened once per thread and reused.
#pragma once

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

// UTF-16 (the desktop's text) to and from code page 932, same rules.
std::string Utf16ToCp932(std::u16string_view utf16);
std::u16string Cp932ToUtf16(std::string_view cp932);

inline constexpr char kCp932Substitute = '?';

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
