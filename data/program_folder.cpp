#include "data/program_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "data/settings.h"

namespace kicktab {
namespace {

bool IsWritableFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(folder, ec) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

}  // namespace

bool IsSystemFolder(const std::filesystem::path& folder) {
    const std::filesystem::path normal = folder.lexically_normal();
    auto part = normal.begin();
    if (normal.empty() || !normal.is_absolute() || ++part == normal.end()) return false;
    const std::filesystem::path top = *part;
    if (top == "bin" || top == "sbin") return true;
    if (top != "usr") return false;
    // /usr/local is the administrator's own, as a home folder is the user's.
    return ++part == normal.end() || *part != "local";
}

bool IsPortableFolder(const std::filesystem::path& exeFolder) {
    if (!IsWritableFolder(exeFolder) || IsSystemFolder(exeFolder)) return false;
    std::error_code ec;
    return std::filesystem::exists(exeFolder / kPortableMarkerName, ec) ||
           std::filesystem::exists(exeFolder / kSettingsFileName, ec);
}

ResolvedFolder ResolveProgramFolder(const std::filesystem::path& exeFolder,
                                    std::string_view xdgDataHome, std::string_view home) {
    if (IsPortableFolder(exeFolder)) return {exeFolder, false};
    std::filesystem::path base;
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        base = std::filesystem::path(xdgDataHome);
    else if (!home.empty())
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    const std::filesystem::path folder = base / "Kicktab";
    std::error_code ec;
    const bool created = std::filesystem::create_directories(folder, ec);
    if (!IsWritableFolder(folder)) return {};
    return {folder, created};
}

const ResolvedFolder& ProgramFolder() {
    static const ResolvedFolder folder = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        ResolvedFolder resolved = ResolveProgramFolder(
            ec ? std::filesystem::path() : exe.parent_path(), Env("XDG_DATA_HOME"), Env("HOME"));
        // Last resort: the working folder, so that paths stay relative, not rooted.
        if (resolved.Path.empty()) resolved.Path = ".";
        return resolved;
    }();
    return folder;
}

std::filesystem::path FolderFile(const std::filesystem::path& folder, std::string_view fileName) {
    // The name may come from pasted text (a season file's name): it must
    // never reach out of the folder, so a slash is no separator here.
    std::string name(fileName);
    for (char& c : name)
        if (c == '/' || c == '\0') c = '_';
    if (name == "." || name == "..") name = "_";
    return folder / std::filesystem::path(name);
}

}  // namespace kicktab
