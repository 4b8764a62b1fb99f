// Result text entering the program and leaving it as files, as plain
// routines over MainState: the paste, opening another result file, a change
// of division and the dated copy. Every file lies in the program's folder
// and is written whole; a failure is shown as a message box.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/file_io.h"
#include "session/main_state.h"

namespace kicktab {

// The local date and time now.
std::tm LocalNow();
// "yyyymmdd" of a date.
std::string DateText(const std::tm& when);

enum class PasteOutcome {
    Imported,        // games found: grids redisplayed, season file written
    NoGames,         // "登録がゼロ件です。": the work file keeps the text
    WorkFileFailed,  // reported; nothing else changed, old data still shown
};

// "貼付け" with the clipboard's text: half-width, code page 932 (characters
// it cannot hold become the substitute), the work file, then the import of
// those bytes for the division in the box and the season file. The work file is written
// first, so that a failed write leaves the tables and the grids as they were.
// workFault: a failure to inject into the work file's write (tests).
PasteOutcome PasteResultText(MainState& s, const std::filesystem::path& folder,
                             std::u16string_view clipboardText,
                             const WriteFault* workFault = nullptr);

// "別File開く" once a file was chosen: fileName is its name without folder,
// looked for in the program's folder in the form the settings file keeps
// (Cp932RoundTrip). Returns true when games were imported.
bool OpenResultFile(MainState& s, const std::filesystem::path& folder, const std::string& fileName);

// A choice in the division box: the result file in use re-read for the
// division of entry `index`. Returns true when games were imported.
bool ChangeDivision(MainState& s, const std::filesystem::path& folder, int index);

// "%sKT_%s.KTG" of the season text made safe for a file name and the date.
std::string DatedCopyName(std::string_view season, std::string_view yyyymmdd);

// "別名で保存": the result file in use copied whole to its dated name in the
// program's folder. The message line names the target first; a source that
// cannot be read or a target that cannot be written is shown as a message
// box and leaves no partial target. Returns true when the copy was written.
bool SaveDatedCopy(MainState& s, const std::filesystem::path& folder, std::string_view yyyymmdd,
                   const WriteFault* fault = nullptr);

}  // namespace kicktab
