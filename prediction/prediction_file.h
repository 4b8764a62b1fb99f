// Saving the predicted rows of the prediction table to a prediction file
// ("*.jsm") in the program's folder.
//
// The file is code page 932 text, every line ended by CR LF (a file saved
// in UTF-8 by hand reads as well, see prediction_load.h):
//   YYYY=<season>
//   L=<division>
//   <matchday>,<game number>,<winner or 引分け>,<home goals>,<away goals>   (one per predicted row)
// "引分け" (kSimuDraw) is the file's word for a draw: data, not a shown text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/file_io.h"
#include "data/status.h"
#include "data/tables.h"
#include "grid/grid_model.h"
#include "prediction/simu_table.h"

namespace kicktab {

// One letter per hour of the day; there is no O.
inline constexpr char HourLetters[] = "ABCDEFGHIJKLMNPQRSTUVWXY";

// The local date and time a file is named after.
struct FileStamp {
    int Month = 1;   // 1..12
    int Day = 1;     // 1..31
    int Hour = 0;    // 0..23
    int Minute = 0;  // 0..59
};

// The local date and time now.
FileStamp LocalFileStamp();

// "<division>_<season>_<mmdd><hour letter><minute>.jsm", for example
// J1_2026_0315P35.jsm. Division and season are made safe for a file
// name first, so the file always lies in the folder it is written to.
std::string PredictionFileName(std::string_view category, std::string_view season,
                               const FileStamp& stamp);

// The whole file, in code page 932: the two header lines, then one line per
// predicted row of the grid in table order. A row whose scores the push would refuse (not a
// number from 0 to 999) is left out, so that the file never holds what its
// own load and push refuse; *skipped (when given) counts such rows.
std::string PredictionFileText(const GridModel& grid, std::string_view season,
                               std::string_view category, int* skipped = nullptr);

struct SaveOutcome {
    // Rows left out for their scores: PredictionScoreOutOfRange with their
    // number, told once; Ok when none was.
    Status LeftOut;
    // PredictionFileNotWritten with the full path, the write's own failure
    // as its cause; Ok when the file was written.
    Status Written;
};

// Saving the predictions: shows the output panel (SaveFolderLabel the folder
// with its trailing separator, SaveNameLabel the name), disables the push
// button until it is confirmed, and writes the file whole into folder,
// replacing one of the same name. A failed write leaves any earlier file as
// it was. The caller tells the user of LeftOut, then of Written.
SaveOutcome SavePredictions(SimuState& s, const SeasonData& data,
                            const std::filesystem::path& folder, const FileStamp& stamp,
                            const WriteFault* fault = nullptr);

// Confirming the saved name: hides the output panel and enables the push
// button again.
void ConfirmSavedName(SimuState& s);

}  // namespace kicktab
