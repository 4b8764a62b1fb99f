// The encoding of the text files the program reads. It writes code page 932
// (result files, settings, prediction files), as it always has; it reads
// those and UTF-8 as well, told apart by their bytes, and holds every text
// as UTF-8 from there on.
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

enum class TextEncoding { Utf8, Cp932 };

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// A file that starts with the UTF-8 byte order mark is UTF-8; so is one
// whose bytes are valid UTF-8 with at least one character beyond ASCII
// (code page 932 text of real club names is never that: its lead bytes
// 0x81-0x9F cannot start a UTF-8 sequence). Anything else is code page 932;
// plain ASCII reads the same either way.
TextEncoding DetectTextEncoding(std::string_view bytes);

// A text file's bytes as UTF-8: the byte order mark dropped, code page 932
// converted (bytes that are no character become U+FFFD).
std::string TextFileToUtf8(std::string_view bytes);

}  // namespace kicktab
