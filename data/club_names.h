// The clubs' names in another language: a small UTF-8 text file of lines
// "日本語名<TAB>name", shipped with the program and extended by the user.
// Only what is shown changes; the season's data keep the league's names.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/status.h"

namespace kicktab {

// The file name, the same in the shipped folder and in the user's folders.
inline constexpr const char* kEnglishClubNamesFile = "club-names-en.txt";

// Shown names by the league's name, both UTF-8.
using ClubNameTable = std::map<std::string, std::string, std::less<>>;

// Adds the lines of text to table: a line is the league's name, one TAB and
// the shown name, each trimmed of blanks; a later line for the same club
// replaces the earlier one. Blank lines and lines starting with '#' say
// nothing; a CR before the line feed and a byte-order mark are ignored.
// Every other line (no TAB, more than one, an empty side, broken UTF-8) is
// left out and reported as ClubNameLineBad with its Line (from 1) and the
// path given; the good lines still count.
std::vector<Status> ReadClubNames(std::string_view text, const std::string& path,
                                  ClubNameTable& table);

// The files of English names in the order they are read, each overriding
// the one before: the shipped one (share/kicktab beside the executable's
// folder, else the first of dataDirs that holds one), then the user's in the
// program folder, then in the configuration folder ($XDG_CONFIG_HOME, else
// ~/.config, /Kicktab). Only files that exist are listed. dataDirs is the
// system's data folders in order (for an installed program run elsewhere).
std::vector<std::filesystem::path> EnglishClubNameFiles(
    const std::filesystem::path& exeFolder, const std::vector<std::filesystem::path>& dataDirs,
    const std::filesystem::path& programFolder, std::string_view xdgConfigHome,
    std::string_view home);

// Reads each file in order into table; an unreadable file is reported as its
// read failure and skipped, a bad line as ReadClubNames says.
std::vector<Status> LoadClubNames(const std::vector<std::filesystem::path>& files,
                                  ClubNameTable& table);

// The English names of this run: EnglishClubNameFiles of the running
// executable, the system's data folders ($XDG_DATA_DIRS, else /usr/local/share
// and /usr/share), the program folder (data/program_folder.h; not created
// here) and the environment, loaded in order into table.
std::vector<Status> LoadEnglishClubNames(ClubNameTable& table);

}  // namespace kicktab
