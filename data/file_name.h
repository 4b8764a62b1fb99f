// Making a piece of season text (division, season) safe to put into a file
// name, so that every file the program writes stays in its own folder.
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

// Code page 932 text with every single-byte '/', '\\', ':' and control
// character (below 0x20, and 0x7F) replaced by '_', and every ".." component
// (between those separators or the text's ends) replaced by "__". Walks the
// text by characters: the second byte of a double-byte character (which can
// be 0x5C) is kept as it is. The result has as many bytes as the input.
std::string SafeFileNamePart(std::string_view cp932);

}  // namespace kicktab
