/*
 * Backs the main window's copy and capture commands: it picks which grid's text is copied, builds
 * a capture's time stamp, message and file path, and writes the encoded picture. A failed write is
 * reported through the state's message sink rather than thrown.
 */
#include "session/copy_capture.h"

#include <cstdio>

#include "data/program_folder.h"
#include "texts/status_text.h"
#include "texts/texts.h"
#include "views/grid_text.h"

namespace kicktab {

namespace {

// For 13:05:09 this gives 13*3600 + 5*60 + 9 = 47109.
int SecondsSinceMidnight(const std::tm& now) {
    return now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
}

}  // namespace

std::string CopyAllCells(const MainState& s) {
    // Any active number but 1 copies grid <2>.
    return GridToText(s.Pane(s.ActiveGrid == 1 ? 1 : 2).Grid, TextEncoding::Cp932);
}

// tm_year counts from 1900 and tm_mon from 0, hence the two corrections; the seconds field is
// unpadded.
std::string CaptureStamp(const std::tm& now) {
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%d", now.tm_year + 1900, now.tm_mon + 1,
                  now.tm_mday, SecondsSinceMidnight(now));
    return stamp;
}

std::string CaptureMessage(const std::tm& now) {
    return Format<TextId::CaptureFileMessage>(SecondsSinceMidnight(now));
}

std::filesystem::path CapturePath(const std::filesystem::path& folder, std::string_view stamp) {
    return FolderFile(folder, "Form" + std::string(stamp) + ".jpg");
}

// Returns true on success; otherwise returns whatever Report gives for a FileNotWritten status
// that carries the path.
bool SaveCapture(MainState& s, const std::filesystem::path& path, std::string_view jpeg,
                 const WriteFault* fault) {
    const Status written = WriteWholeFile(path, jpeg, fault);
    if (written.Ok()) return true;
    return Report(s.Messages, written.Within(StatusCode::FileNotWritten, path.string()));
}

}  // namespace kicktab
