/*
 * Moves result text between the clipboard, the files in the program folder and MainState. A paste
 * is converted to code page 932, written to the work file, and then imported from those same
 * bytes. Opening a file or changing the division re-reads the file in use, and the dated copy
 * duplicates that file byte for byte. Every import goes through ImportAndShow, which redisplays
 * and, for a paste, writes the season file. Failures are handed to s.Messages through Report.
 */
#include "session/result_files.h"

#include <cstdio>

#include "data/cp932.h"
#include "data/file_name.h"
#include "data/import.h"
#include "data/program_folder.h"
#include "data/season_files.h"
#include "data/settings.h"
#include "session/startup.h"
#include "texts/status_text.h"
#include "texts/texts.h"

namespace kicktab {

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct rather than a shared static one, so concurrent calls
    // do not overwrite each other's result.
    localtime_r(&now, &local);
    return local;
}

std::string DateText(const std::tm& when) {
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, so 7 March 2025 gives "20250307".
    std::snprintf(text, sizeof text, "%04d%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                  when.tm_mday);
    return text;
}

PasteOutcome PasteResultText(MainState& s, const std::filesystem::path& folder,
                             std::u16string_view clipboardText, const WriteFault* workFault) {
    // The paste is imported from the bytes the work file holds, so that it
    // reads exactly as the season file will at the next start.
    const std::string bytes = PastedTextToCp932(clipboardText);
    // When the work file cannot be written, the function returns before BaseTeam or Data are
    // touched, so the tables and grids shown stay as they were.
    if (!Report(s.Messages, WriteWorkFile(folder, bytes, workFault)))
        return PasteOutcome::WorkFileFailed;

    // As with an opened file, pasted text starts without a base team, whether or not the import
    // then finds games.
    s.BaseTeam = std::string(kNoBaseTeam);
    SetResultText(s.Data, bytes);
    return ImportAndShow(s, folder, TextSource::Paste) ? PasteOutcome::Imported
                                                       : PasteOutcome::NoGames;
}

bool OpenResultFile(MainState& s, const std::filesystem::path& folder,
                    const std::string& fileName) {
    // The name as the settings will give it back at the next start: one the
    // code page cannot hold is looked for as such now, not only then.
    const std::string name = Cp932RoundTrip(fileName);
    // The round-tripped name is used for the lookup, the message line and the label alike; the
    // message and label are set even when the read or the import fails.
    s.DataFileName = name;
    s.BaseTeam = std::string(kNoBaseTeam);
    bool imported = false;
    if (ReadResultFile(s, folder)) imported = ImportAndShow(s, folder, TextSource::ResultFile);
    s.MessageLine.Text = Format<TextId::LoadedFileMessage>(name);
    s.FileLabel = name;
    return imported;
}

bool ChangeDivision(MainState& s, const std::filesystem::path& folder, int index) {
    // The index is stored first because ImportAndShow takes the division from it; the base team is
    // cleared even when the read then fails.
    s.DivisionIndex = index;
    s.BaseTeam = std::string(kNoBaseTeam);
    s.BaseTeamLabel = Format<TextId::BaseTeamLabel>(kNoBaseTeam);
    if (!ReadResultFile(s, folder)) return false;
    return ImportAndShow(s, folder, TextSource::ResultFile);
}

std::string DatedCopyName(std::string_view season, std::string_view yyyymmdd) {
    // Season "2025" and date "20250307" give "2025KT_20250307.KTG", the dated form SeasonFileIn
    // looks for.
    return SafeFileNamePart(season) + "KT_" + std::string(yyyymmdd) + ".KTG";
}

bool SaveDatedCopy(MainState& s, const std::filesystem::path& folder, std::string_view yyyymmdd,
                   const WriteFault* fault) {
    const std::filesystem::path source = FolderFile(folder, s.DataFileName);
    const std::filesystem::path target = FolderFile(folder, DatedCopyName(s.Data.Season, yyyymmdd));
    // Set before the copy, so the message line names the target whether or not the copy succeeds.
    s.MessageLine.Text = Format<TextId::SavedAsMessage>(target.string());

    std::string bytes;
    // The read's own status is replaced by one naming the source file; the return value is
    // whatever Report answers for that failure.
    if (!ReadWholeFile(source, bytes, kMaxResultFileBytes).Ok())
        return Report(s.Messages,
                      Status::Failure(StatusCode::ResultFileUnreadable, source.string()));
    const Status written = WriteWholeFile(target, bytes, fault);
    if (written.Ok()) return true;
    // The write's status is kept inside a FileNotWritten status that names the target.
    return Report(s.Messages, written.Within(StatusCode::FileNotWritten, target.string()));
}

}  // namespace kicktab
