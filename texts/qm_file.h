// Reads a compiled Qt translations file (.qm, as lrelease writes it) without
// Qt, so that the plain layers and the tools built without Qt read the same
// translations as the windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kicktab {

// The messages of one .qm file. Lookups follow Qt's own: the hash of the
// source text (with its disambiguation comment) finds the candidates, and a
// candidate that stored its context, source or comment must match them.
class QmFile {
  public:
    // nullopt when bytes are not a .qm file or a block runs past the end.
    static std::optional<QmFile> Parse(std::string bytes);

    // The translation (UTF-8) of source in context, or nullopt when the
    // file has none (or only an empty, unfinished one).
    std::optional<std::string> Translate(std::string_view context, std::string_view source,
                                         std::string_view comment = {}) const;

  private:
    struct HashEntry {
        uint32_t Hash;
        uint32_t Offset;  // into messages_
    };
    std::string bytes_;
    std::vector<HashEntry> hashes_;  // sorted by hash, as lrelease writes them
    std::string_view messages_;
};

}  // namespace kicktab
