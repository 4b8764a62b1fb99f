// Start-up, the import chain's last steps and shut-down of the main window
// as plain routines over MainState. The Qt window runs them from its show
// and close events and then shows the state.
#pragma once

#include <filesystem>
#include <string>

#include "session/main_state.h"

namespace kicktab {

// Colour of the top bar once a result file has been read (RGB 220, 230, 255).
inline constexpr Colour FileReadBarColour = 0xFFE6DC;

// Steps 1-2 and 4 of the show event: empty lists and the start values.
void SetStartValues(MainState& s);

// The whole show event in its order: start values, settings (which also
// measure CellUnit and set both grids' default row height), the start view,
// one grid whatever the settings said, then the result file named by the
// settings and its import. Returns true when the result file was read (the
// top bar then takes FileReadBarColour), false when there is none to read:
// a first start (no settings file, no result file) says nothing, a result
// file named but gone says so in the message line; only a file that is
// there and cannot be read is a message box.
// folder: the program's folder, where the settings and result files lie.
// openFile: a result file of that folder named on the command line (code
// page 932), read in place of the settings' one; a file other than the
// settings' starts without a base team, as opening it later would.
bool StartUp(MainState& s, const std::filesystem::path& folder,
             const std::string* openFile = nullptr);

// The message line after the first start of an installed program, which
// made its folder: where to put result files.
void ShowCreatedFolder(MainState& s, const std::filesystem::path& folder);

// Reads the result file named by DataFileName from the program's folder into
// the tables; on success the file label shows its name. False after the
// message "INP-OPEN出来ません".
bool ReadResultFile(MainState& s, const std::filesystem::path& folder);

// The season label of the season read ("2025年").
void ShowSeasonLabel(MainState& s);

// The text of the division box for its index ("J1", "J2", "J3").
std::string DivisionText(int index);

// Where the text in TextBuf came from. Only a paste's own import moves the
// work file into a season file: a later import of a result file must never
// carry a paste that found no games over a season file.
enum class TextSource { ResultFile, Paste };

// Import of TextBuf for the chosen division, then the steps that follow a
// successful import: matchday box, redisplay, season label and, for a
// paste, the season file. Returns false (nothing redisplayed, no season
// file) when no game of the division was found. Used at start, after a
// paste, an open and a division change.
bool ImportAndShow(MainState& s, const std::filesystem::path& folder, TextSource source);

// Moves a pasted text from the work file into the season file of the
// imported season; on success the season file is the result file in use.
void SaveSeasonFile(MainState& s, const std::filesystem::path& folder);

// The close event: the settings file with every key. False after the
// "OPEN不可" message when it could not be written.
bool WriteSettingsAtClose(MainState& s, const std::filesystem::path& folder);

}  // namespace kicktab
