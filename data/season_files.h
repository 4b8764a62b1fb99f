// The work file that receives every paste and the season file into which
// an import moves it. Both lie in the program's folder and hold the paste's
// code page 932 bytes; their names are UTF-8 like the rest of the season
// data.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/file_io.h"
#include "data/platform.h"

namespace kicktab {

inline constexpr std::string_view kWorkFileName = "KicktabWORK.KTG";

// "%sKT.KTG" with the season text made safe for a file name, so that a
// season text such as "../x" still names a file in the program's folder.
std::string SeasonFileName(std::string_view season);

// Replaces the work file with text. A failed write (FileNotWritten with the
// path, the write's own failure as its cause) leaves the old work file.
// fault: a failure to inject into the write (tests).
Status WriteWorkFile(const std::filesystem::path& folder, std::string_view text,
                     const WriteFault* fault = nullptr);

// Moves the work file's text into the season file of `season`. The work file
// is emptied only once the season file has been written completely, so a
// failure anywhere loses neither the pasted text nor the previous season
// file. On success *savedName is the season file's name when the work file
// held a paste, and empty when there was nothing to move (a missing work
// file is then created empty). An existing but unreadable work file is not
// replaced: ResultFileUnreadable with its path.
// seasonFault: a failure to inject into the season file's write (tests).
Status SaveSeasonFile(const std::filesystem::path& folder, std::string_view season,
                      std::string* savedName, const WriteFault* seasonFault = nullptr);

}  // namespace kicktab
