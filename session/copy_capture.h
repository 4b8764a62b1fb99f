// The plain parts of copying the active grid and capturing the window:
// which grid is copied, the capture's file name and message, and writing
// the encoded picture whole into the program's folder.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/file_io.h"
#include "session/main_state.h"

namespace kicktab {

// "全セルをコピー(&C)": the active grid's text as the clipboard gets it, in
// code page 932 (every cell cut to 300 bytes).
std::string CopyAllCells(const MainState& s);

// The name part of a capture taken at `now`: "YYYYMMDD_s" with s the
// seconds since midnight, without leading zeros.
std::string CaptureStamp(const std::tm& now);

// The message line of a capture: it shows the letters YYYYMMDD as they
// stand, the seconds and ".JPG".
std::string CaptureMessage(const std::tm& now);

// "Form%s.jpg" of a stamp, in the folder of the result file in use, which
// is always the program's folder.
std::filesystem::path CapturePath(const std::filesystem::path& folder, std::string_view stamp);

// Writes the encoded picture whole; a failure is shown as a message box
// (caption: the path) and leaves any earlier file of that name as it was.
bool SaveCapture(MainState& s, const std::filesystem::path& path, std::string_view jpeg,
                 const WriteFault* fault = nullptr);

}  // namespace kicktab
