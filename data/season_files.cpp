#include "data/season_files.h"

#include "data/cp932.h"
#include "data/file_name.h"
#include "data/import.h"
#include "data/program_folder.h"

namespace kicktab {

namespace {

bool WriteReported(const std::filesystem::path& path, std::string_view bytes, MessageSink* messages,
                   const WriteFault* fault = nullptr) {
    const std::string error = WriteWholeFile(path, bytes, fault);
    if (error.empty()) return true;
    if (messages) messages->ShowMessage("書込み出来ません\n" + error, path.string());
    return false;
}

}  // namespace

std::string SeasonFileName(std::string_view season) { return SafeFileNamePart(season) + "KT.KTG"; }

bool WriteWorkFile(const std::filesystem::path& folder, std::string_view text,
                   MessageSink* messages, const WriteFault* fault) {
    return WriteReported(FolderFile(folder, kWorkFileName), text, messages, fault);
}

SeasonSave SaveSeasonFile(const std::filesystem::path& folder, std::string_view season,
                          std::string* savedName, MessageSink* messages,
                          const WriteFault* seasonFault) {
    const std::filesystem::path workPath = FolderFile(folder, kWorkFileName);
    std::string text;
    if (!ReadWholeFile(workPath, text, kMaxResultFileBytes).empty()) {
        std::error_code ignored;
        if (std::filesystem::exists(workPath, ignored)) {
            // There but unreadable: it may hold a paste, so it is not replaced.
            if (messages) messages->ShowMessage("INP-OPEN出来ません", workPath.string());
            return SeasonSave::Failed;
        }
        WriteReported(workPath, {}, messages);
        return SeasonSave::Nothing;
    }
    if (text.empty()) return SeasonSave::Nothing;

    const std::string name = SeasonFileName(season);
    // The work file is the only copy of a paste until the season file is
    // safely on disk, so it is emptied only after that write succeeded.
    if (!WriteReported(FolderFile(folder, name), text, messages, seasonFault))
        return SeasonSave::Failed;
    WriteReported(workPath, {}, messages);
    if (savedName) *savedName = name;
    return SeasonSave::Moved;
}

}  // namespace kicktab
