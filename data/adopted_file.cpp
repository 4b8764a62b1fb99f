// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/adopted_file.h"

#include <string_view>
#include <system_error>

#include "data/cp932.h"
#include "data/file_io.h"
#include "data/import.h"
#include "data/program_folder.h"
#include "data/season_files.h"
#include "data/settings.h"

namespace kicktab {
namespace {

// Enough for any honest clash; past it something is wrong with the folder.
constexpr int kMaxNumberedNames = 99;

// The source's name as it reads back from the settings (code page 932),
// with what the code page cannot hold (and the substitute itself) as '_',
// so that the name names the same file each time it is read back.
std::string StorableFileName(const std::filesystem::path& source) {
    std::string name = Cp932RoundTrip(source.filename().string());
    for (char& c : name)
        if (c == kCp932Substitute) c = '_';
    return name;
}

// "name (n).ext"; the number goes before the last extension, as file
// managers number their copies.
std::string NumberedName(const std::string& fileName, int n) {
    const std::filesystem::path name(fileName);
    return name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string();
}

bool IsOwnFile(std::string_view fileName) {
    return fileName == kSettingsFileName || fileName == kWorkFileName;
}

// Whether path names a file that holds exactly bytes.
bool HoldsSameBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::string existing;
    return ReadWholeFile(path, existing, kMaxResultFileBytes).Ok() && existing == bytes;
}

}  // namespace

Status AdoptResultFile(const std::filesystem::path& folder, const std::filesystem::path& source,
                       AdoptedFile* adopted) {
    std::string bytes;
    if (const Status read = ReadWholeFile(source, bytes, kMaxResultFileBytes); !read.Ok())
        return read.Within(StatusCode::AdoptedFileUnreadable, source.string());

    const std::string name = StorableFileName(source);
    std::error_code ec;
    if (std::filesystem::equivalent(source, FolderFile(folder, name), ec)) {
        *adopted = {name, false};
        return Status();
    }

    for (int n = 1; n <= kMaxNumberedNames; ++n) {
        const std::string candidate = n == 1 ? name : NumberedName(name, n);
        if (n == 1 && IsOwnFile(candidate)) continue;
        const std::filesystem::path target = FolderFile(folder, candidate);
        // A link of that name counts as taken: the copy never goes through it.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
            if (!HoldsSameBytes(target, bytes)) continue;
            *adopted = {candidate, false};
            return Status();
        }
        if (const Status written = WriteWholeFile(target, bytes); !written.Ok())
            return written.Within(StatusCode::AdoptedFileNotCopied, target.string());
        *adopted = {candidate, true};
        return Status();
    }
    return Status::Failure(StatusCode::AdoptedFileNoFreeName, (folder / name).string());
}

}  // namespace kicktab
