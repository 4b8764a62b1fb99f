#include "data/season_files.h"

#include "data/file_name.h"
#include "data/import.h"
#include "data/program_folder.h"

namespace kicktab {

namespace {

// A failed write of one of the season's files, with what failed as its cause.
Status Write(const std::filesystem::path& path, std::string_view bytes,
             const WriteFault* fault = nullptr) {
    const Status written = WriteWholeFile(path, bytes, fault);
    if (written.Ok()) return written;
    return written.Within(StatusCode::FileNotWritten, path.string());
}

}  // namespace

std::string SeasonFileName(std::string_view season) { return SafeFileNamePart(season) + "KT.KTG"; }

Status WriteWorkFile(const std::filesystem::path& folder, std::string_view text,
                     const WriteFault* fault) {
    return Write(FolderFile(folder, kWorkFileName), text, fault);
}

Status SaveSeasonFile(const std::filesystem::path& folder, std::string_view season,
                      std::string* savedName, const WriteFault* seasonFault) {
    savedName->clear();
    const std::filesystem::path workPath = FolderFile(folder, kWorkFileName);
    std::string text;
    if (!ReadWholeFile(workPath, text, kMaxResultFileBytes).Ok()) {
        std::error_code ignored;
        // There but unreadable: it may hold a paste, so it is not replaced.
        if (std::filesystem::exists(workPath, ignored))
            return Status::Failure(StatusCode::ResultFileUnreadable, workPath.string());
        return Write(workPath, {});
    }
    if (text.empty()) return Status();

    const std::string name = SeasonFileName(season);
    // The work file is the only copy of a paste until the season file is
    // safely on disk, so it is emptied only after that write succeeded.
    if (Status saved = Write(FolderFile(folder, name), text, seasonFault); !saved.Ok())
        return saved;
    *savedName = name;
    return Write(workPath, {});
}

}  // namespace kicktab
