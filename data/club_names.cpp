/*
 * Reads the UTF-8 files that map a club's league name to its shown name into one ClubNameTable.
 * ReadClubNames cuts the text into lines, checks each with ParseLine and writes good pairs with
 * insert_or_assign, so a later line for the same club wins. EnglishClubNameFiles lists the files
 * that exist, in override order. LoadClubNames reads them in that order into the same table, so
 * later files override earlier ones. Bad lines and unreadable files are collected as Status
 * values, and reading goes on past them.
 */
#include "data/club_names.h"

#include <cstdlib>

#include "data/file_io.h"
#include "data/program_folder.h"

namespace kicktab {

namespace {

// Far above any real list of clubs; a larger file is no such list.
constexpr std::size_t kMaxClubNamesBytes = 1 << 20;

// Once a non-blank exists, find_last_not_of cannot be npos; for "  ab\t", first is 2 and last is
// 3, giving "ab".
std::string_view Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Well-formed UTF-8: lead bytes with their continuation bytes, no overlong
// two-byte forms. A name in code page 932 fails here rather than showing as
// garbage.
bool IsUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // Stays -1 for continuation bytes, for 0xC0 and 0xC1 (overlong two-byte leads) and for
        // 0xF5 and up, all rejected below.
        int more = -1;
        if (lead < 0x80)
            more = 0;
        else if (lead >= 0xC2 && lead < 0xE0)
            more = 1;
        else if (lead >= 0xE0 && lead < 0xF0)
            more = 2;
        else if (lead >= 0xF0 && lead < 0xF5)
            more = 3;
        // Fewer than `more` bytes left after the lead fails; for example, a lead 0xE3 with only
        // one byte after it gives size - i = 2 <= 2.
        if (more < 0 || s.size() - i <= static_cast<std::size_t>(more)) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += 1 + static_cast<std::size_t>(more);
    }
    return true;
}

// The name pair of one line, or false for a line that is not one.
bool ParseLine(std::string_view line, std::string_view& league, std::string_view& shown) {
    // Exactly one TAB: none, or a second one, rejects the line.
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
        return false;
    league = Trimmed(line.substr(0, tab));
    shown = Trimmed(line.substr(tab + 1));
    return !league.empty() && !shown.empty() && IsUtf8(league) && IsUtf8(shown);
}

}  // namespace

std::vector<Status> ReadClubNames(std::string_view text, const std::string& path,
                                  ClubNameTable& table) {
    std::vector<Status> problems;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int32_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may have no LF; then the rest of the text is the line and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Trimmed before the '#' test, so an indented comment still counts as a comment.
        if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
        std::string_view league, shown;
        if (!ParseLine(line, league, shown)) {
            problems.push_back(Status::Failure(StatusCode::ClubNameLineBad, path).WithLine(number));
            continue;
        }
        table.insert_or_assign(std::string(league), std::string(shown));
    }
    return problems;
}

std::vector<std::filesystem::path> EnglishClubNameFiles(
    const std::filesystem::path& exeFolder, const std::vector<std::filesystem::path>& dataDirs,
    const std::filesystem::path& programFolder, std::string_view xdgConfigHome,
    std::string_view home) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Errors count as absent, and a folder with the file's name is not a file.
    auto exists = [&ec](const fs::path& p) { return fs::is_regular_file(p, ec); };
    std::vector<fs::path> files;
    // A copy beside the executable wins, and then no data folder is searched; otherwise only the
    // first data folder holding the file is used.
    const fs::path beside = exeFolder / ".." / "share" / "kicktab" / kEnglishClubNamesFile;
    if (exists(beside)) {
        files.push_back(beside.lexically_normal());
    } else {
        for (const fs::path& dir : dataDirs) {
            const fs::path shipped = dir / "kicktab" / kEnglishClubNamesFile;
            if (!exists(shipped)) continue;
            files.push_back(shipped);
            break;
        }
    }
    if (!programFolder.empty() && exists(programFolder / kEnglishClubNamesFile))
        files.push_back(programFolder / kEnglishClubNamesFile);
    // XDG_CONFIG_HOME, else HOME/.config; with neither set, no configuration file is looked for.
    const fs::path config = !xdgConfigHome.empty() ? fs::path(xdgConfigHome)
                            : !home.empty()        ? fs::path(home) / ".config"
                                                   : fs::path();
    if (!config.empty() && exists(config / "Kicktab" / kEnglishClubNamesFile))
        files.push_back(config / "Kicktab" / kEnglishClubNamesFile);
    return files;
}

std::vector<Status> LoadClubNames(const std::vector<std::filesystem::path>& files,
                                  ClubNameTable& table) {
    std::vector<Status> problems;
    for (const auto& file : files) {
        std::string text;
        if (Status read = ReadWholeFile(file, text, kMaxClubNamesBytes); !read.Ok()) {
            problems.push_back(std::move(read));
            continue;
        }
        for (Status& bad : ReadClubNames(text, file.string(), table))
            problems.push_back(std::move(bad));
    }
    return problems;
}

std::vector<Status> LoadEnglishClubNames(ClubNameTable& table) {
    namespace fs = std::filesystem;
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string_view(v != nullptr ? v : "");
    };
    std::error_code ec;
    // If the link cannot be read, exeFolder is empty and the portable-folder test below is
    // skipped.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path exeFolder = ec ? fs::path() : exe.parent_path();

    std::vector<fs::path> dataDirs;
    std::string_view dirs = env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        // Empty entries are skipped: "a::b" gives "a" and "b".
        if (colon != 0) dataDirs.emplace_back(dirs.substr(0, colon));
        dirs.remove_prefix(colon == std::string_view::npos ? dirs.size() : colon + 1);
    }
    // The folder ProgramFolder would resolve to, without making it: a tool
    // that only reads names leaves no folder behind.
    fs::path programFolder;
    // XDG_DATA_HOME counts only when it is absolute; a relative value falls through to HOME.
    if (!exeFolder.empty() && IsPortableFolder(exeFolder))
        programFolder = exeFolder;
    else if (env("XDG_DATA_HOME").starts_with('/'))
        programFolder = fs::path(env("XDG_DATA_HOME")) / "Kicktab";
    else if (!env("HOME").empty())
        programFolder = fs::path(env("HOME")) / ".local" / "share" / "Kicktab";
    return LoadClubNames(EnglishClubNameFiles(exeFolder, dataDirs, programFolder,
                                              env("XDG_CONFIG_HOME"), env("HOME")),
                         table);
}

}  // namespace kicktab
