// Whole-file reading and writing. Every file the program writes goes through
// WriteWholeFile: the bytes go to a temporary file in the target's folder,
// which replaces the target only once every byte is on disk, so a failed
// write leaves the old file as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "data/status.h"

namespace kicktab {

// A failure to inject, for tests of the writers: the write stops with an
// error once failAfterBytes bytes have been written, or the final rename
// fails.
struct WriteFault {
    std::size_t failAfterBytes = std::numeric_limits<std::size_t>::max();
    bool failRename = false;
};

// Writes bytes as the whole new content of target. On failure the Status
// holds its code, the target as Path and the system's reason; the target is
// then unchanged and no temporary file is left behind. A target the user may
// not write is refused before anything is written (the rename would
// otherwise bypass its permission); a replaced target keeps its permission
// bits, a new one gets the usual ones (0666 less the umask).
Status WriteWholeFile(const std::filesystem::path& target, std::string_view bytes,
                      const WriteFault* fault = nullptr);

// Reads the whole file into out. Only a regular file of at most maxBytes is
// read: a device, a FIFO or a file larger than any real one of its kind is
// refused before it can fill the memory (or block the program). On failure
// the Status holds its code, the path and the system's reason, and
// out is empty.
Status ReadWholeFile(const std::filesystem::path& source, std::string& out, std::size_t maxBytes);

}  // namespace kicktab
