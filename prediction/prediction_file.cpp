/*
 * Builds the prediction file's name and text and writes the file. SavePredictions takes division
 * and season from the season data, names the file after a FileStamp (LocalFileStamp supplies the
 * current local time), turns the grid's predicted rows into code page 932 text with
 * PredictionFileText, and writes it whole into the folder. It also shows the output panel and
 * disables the push button in SimuState; ConfirmSavedName is the call that restores both.
 */
#include "prediction/prediction_file.h"

#include <cstdio>
#include <ctime>

#include "data/cp932.h"
#include "data/file_name.h"
#include "data/numbers.h"
#include "data/program_folder.h"
#include "prediction/score_number.h"

namespace kicktab {

FileStamp LocalFileStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_mon counts months from 0, so one is added below; the other fields are taken as they are.
    localtime_r(&now, &local);
    FileStamp stamp;
    stamp.Month = local.tm_mon + 1;
    stamp.Day = local.tm_mday;
    stamp.Hour = local.tm_hour;
    stamp.Minute = local.tm_min;
    return stamp;
}

std::string PredictionFileName(std::string_view category, std::string_view season,
                               const FileStamp& stamp) {
    // sizeof counts the terminating null, so hours is 24, one letter per hour of the day.
    const int hours = static_cast<int>(sizeof HourLetters) - 1;
    // Hours outside 0..23 are clamped so the letter index stays in range: Hour 25 gives index 23,
    // Hour -1 gives index 0.
    const int hour = stamp.Hour < 0 ? 0 : (stamp.Hour >= hours ? hours - 1 : stamp.Hour);
    char time[32];
    // The minute is not zero-padded: 14:05 on 15 March gives "0315P5", since index 14 is 'P'
    // (there is no O).
    std::snprintf(time, sizeof time, "%02d%02d%c%d", stamp.Month, stamp.Day, HourLetters[hour],
                  stamp.Minute);
    return SafeFileNamePart(category) + "_" + SafeFileNamePart(season) + "_" + time + ".jsm";
}

std::string PredictionFileText(const GridModel& grid, std::string_view season,
                               std::string_view category, int* skipped) {
    std::string text;
    text.append("YYYY=").append(season).append("\r\n");
    text.append("L=").append(category).append("\r\n");
    // Row 0 is the header row, so data rows start at 1.
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!IsPredictedRow(grid, r)) continue;
        int32_t home = 0;
        int32_t away = 0;
        // One bad score drops the whole row, both sides.
        if (!ReadScore(grid.Cell(kSimuColHomeGoals, r), &home) ||
            !ReadScore(grid.Cell(kSimuColAwayGoals, r), &away)) {
            if (skipped) ++*skipped;
            continue;
        }
        text += std::to_string(ReadNumber(grid.Cell(kSimuColMatchdayNo, r)));
        text += ',';
        text += std::to_string(ReadNumber(grid.Cell(kSimuColSeq, r)));
        text += ',';
        text += grid.Cell(kSimuColWinner, r);
        text += ',';
        text += std::to_string(home);
        text += ',';
        text += std::to_string(away);
        text += "\r\n";
    }
    // The text is built in UTF-8, as the grid holds it, and converted to code page 932 once at the
    // end.
    return Utf8ToCp932(text);
}

SaveOutcome SavePredictions(SimuState& s, const SeasonData& data,
                            const std::filesystem::path& folder, const FileStamp& stamp,
                            const WriteFault* fault) {
    // The panel and button flags are set before anything is written, so they hold whether or not
    // the write succeeds.
    s.SaveNamePanelVisible = true;
    s.PushEnabled = false;
    const std::string name = PredictionFileName(data.Category, data.Season, stamp);
    const std::filesystem::path path = FolderFile(folder, name);
    // Appending an empty part gives the folder path its trailing separator.
    s.SaveFolderLabel = (folder / "").string();
    s.SaveNameLabel = path.filename().string();
    int skipped = 0;
    const std::string text = PredictionFileText(s.Grid, data.Season, data.Category, &skipped);
    SaveOutcome outcome;
    // LeftOut is filled independently of the write, so a single save can report both.
    if (skipped > 0)
        outcome.LeftOut =
            Status::Failure(StatusCode::PredictionScoreOutOfRange).WithNumber(skipped);
    if (const Status written = WriteWholeFile(path, text, fault); !written.Ok())
        outcome.Written = written.Within(StatusCode::PredictionFileNotWritten, path.string());
    return outcome;
}

void ConfirmSavedName(SimuState& s) {
    s.SaveNamePanelVisible = false;
    s.PushEnabled = true;
}

}  // namespace kicktab
