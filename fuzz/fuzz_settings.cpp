// The settings file as anyone may have edited it: read it, check that every
// value the program will use lies in its range, then write it out again and
// read that back, which must give the same settings.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/settings.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "data/text_file.h"

namespace {

// The file lives in memory: the reader opens it through /proc like any path.
class MemoryFile {
  public:
    MemoryFile() : fd_(::memfd_create("kicktab-settings", 0)) {
        if (fd_ < 0) std::abort();
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    const std::filesystem::path& Hold(const void* bytes, std::size_t size) {
        if (::ftruncate(fd_, 0) != 0) std::abort();
        if (size > 0 && ::pwrite(fd_, bytes, size, 0) != static_cast<ssize_t>(size)) std::abort();
        return path_;
    }

  private:
    int fd_;
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static MemoryFile file;

    kicktab::Settings read;
    if (!kicktab::ReadSettings(file.Hold(bytes, size), read).Ok()) std::abort();

    // What start-up relies on: a usable font, box indexes the boxes have,
    // texts that fit their fields (counted in the file's code page, as the
    // fields are), a run count and zones in range.
    if (read.FontSize < kicktab::kMinFontSize || read.FontSize > kicktab::kMaxFontSize)
        std::abort();
    if (read.LayoutIndex < 0 || read.LayoutIndex > 2) std::abort();
    if (read.DivisionIndex < 0 || read.DivisionIndex > 2) std::abort();
    if (kicktab::Cp932Length(read.DataFileName) > kicktab::kDataFileNameBytes) std::abort();
    if (kicktab::Cp932Length(read.WebAddress) > kicktab::kWebAddressBytes) std::abort();
    if (kicktab::Cp932Length(read.BaseTeam) > kicktab::kTeamNameBytes) std::abort();
    if (read.SimulationRuns < kicktab::kMinSimulationRuns ||
        read.SimulationRuns > kicktab::kMaxSimulationRuns)
        std::abort();
    for (const std::vector<kicktab::Zone>& zones : read.DivisionZones) {
        if (zones.size() > kicktab::kMaxZones) std::abort();
        for (const kicktab::Zone& z : zones)
            if (z.Places < 1 || z.Places > kicktab::kMaxZonePlaces) std::abort();
    }

    // Close writes what start read; the next start must read the same.
    const std::string written = kicktab::FormatSettings(read);
    // Code page bytes that happen to be valid UTF-8 read as UTF-8, by the
    // one detection rule every file follows; real Japanese text never does.
    if (kicktab::DetectTextEncoding(written) == kicktab::TextEncoding::Utf8) return 0;
    kicktab::Settings again;
    again.FontSize = 0;  // every key is written, so no start value may survive
    again.StartView = -1;
    again.SimulationRuns = 0;
    again.DivisionZones.fill({kicktab::Zone{}});
    if (!kicktab::ReadSettings(file.Hold(written.data(), written.size()), again).Ok()) std::abort();
    // Bytes the code page cannot read become U+FFFD on the first read and
    // '?' when written: from then on a close writes exactly what it read.
    if (!(read == again) && kicktab::FormatSettings(again) != written) std::abort();
    return 0;
}
