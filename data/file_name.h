// Making a piece of season text (division, season) safe to put into a file
// name, so that every file the program writes stays in its own folder.
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

// UTF-8 text with every '/', '\\', ':' and control character (below 0x20,
// and 0x7F) replaced by '_', and every ".." component (between those
// separators or the text's ends) replaced by "__". In UTF-8 no byte of a
// longer character is below 0x80, so a plain byte scan never touches one.
// The result has as many bytes as the input.
std::string SafeFileNamePart(std::string_view text);

}  // namespace kicktab
