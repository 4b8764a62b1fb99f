// The work file that receives every paste and the season file into which
// an import moves it. Both lie in the program's folder; names are code
// page 932 like the rest of the season data.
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

// Replaces the work file with text. A failed write is shown as a message
// box (caption: the path) and returns false; the old work file then stays.
// fault: a failure to inject into the write (tests).
bool WriteWorkFile(const std::filesystem::path& folder, std::string_view text,
                   MessageSink* messages, const WriteFault* fault = nullptr);

enum class SeasonSave {
    Moved,    // the season file holds the work file's text; the work file is empty
    Nothing,  // the work file was empty or missing (a missing one is created empty)
    Failed,   // reported; the work file keeps its text, the old season file stays
};

// Moves the work file's text into the season file of `season`. The work file
// is emptied only once the season file has been written completely, so a
// failure anywhere loses neither the pasted text nor the previous season
// file. On Moved, *savedName (when given) is the season file's name.
// seasonFault: a failure to inject into the season file's write (tests).
SeasonSave SaveSeasonFile(const std::filesystem::path& folder, std::string_view season,
                          std::string* savedName, MessageSink* messages,
                          const WriteFault* seasonFault = nullptr);

}  // namespace kicktab
