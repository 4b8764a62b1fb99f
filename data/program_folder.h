// The program's folder: where the settings file, the work file, season
// files and prediction files live.
#pragma once

#include <filesystem>
#include <string_view>

namespace kicktab {

// A file of this name beside the executable makes that folder the program's
// folder (a portable copy, the build folder).
inline constexpr const char* kPortableMarkerName = "Kicktab.portable";

// A resolved program folder, and whether resolving it made the folder: the
// first start of an installed program, which then says where the folder is.
struct ResolvedFolder {
    std::filesystem::path Path;  // empty when no folder can be made
    bool Created = false;
};

// The folder of the executable when it is a portable one (see
// IsPortableFolder); otherwise $XDG_DATA_HOME/Kicktab (default
// ~/.local/share/Kicktab), created when missing, for root as for anyone.
// Resolved on the first call and the same for the whole run; the path is
// "." when no folder can be made.
const ResolvedFolder& ProgramFolder();

// The rule behind ProgramFolder, with its inputs given: xdgDataHome and
// home may be empty (unset). Creates the fallback folder and says so in
// Created.
ResolvedFolder ResolveProgramFolder(const std::filesystem::path& exeFolder,
                                    std::string_view xdgDataHome, std::string_view home);

// The executable's folder holds the program's files only when the user asked
// for it (a Kicktab.portable marker, or a Kicktab.ini already there), it is
// writable, and it is not one of the package manager's folders. Writable
// alone is not enough: root may write /usr/bin.
bool IsPortableFolder(const std::filesystem::path& exeFolder);

// The folders the package manager owns (/usr but not /usr/local, /bin,
// /sbin): never a program folder, even where an older start left a
// Kicktab.ini.
bool IsSystemFolder(const std::filesystem::path& folder);

// folder / fileName, where fileName is a file name without folder
// (DataFileName, a season file's name). A slash in the name becomes '_', and
// "." or ".." becomes "_": the result always lies directly in folder.
std::filesystem::path FolderFile(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace kicktab
