// The outcome of a step that can fail in a way the user is told of: a code
// that says what failed and the arguments a message names (file, club,
// season, the system's own reason). A routine of the core returns it
// instead of 0/-1, a bool or an error text, and shows nothing itself: the
// routine that acts for the user reports it in words of its own choosing
// (texts/status_text.h) and decides how to go on. Callers branch on Code().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace kicktab {

enum class StatusCode : uint8_t {
    Ok,
    // Whole files (data/file_io.h). Path: the file; Reason: the system's
    // words for the error; Detail: the temporary file a failed write used.
    FileOpenFailed,
    FileNotRegular,
    FileTooLarge,
    FileReadFailed,
    FileNotWritable,
    FileCreateFailed,
    FileWriteFailed,
    FileSyncFailed,
    FileCloseFailed,
    FileReplaceFailed,
    // Result files, the work file and the settings. Path: the file; the
    // failure of the file itself, where there is one, is the Cause.
    ResultFileUnreadable,
    NoGameOfDivision,  // Name: the division asked for
    FileNotWritten,
    SettingsUnreadable,
    SettingsNotWritten,
    AdoptedFileUnreadable,
    AdoptedFileNotCopied,
    AdoptedFileNoFreeName,
    // The prediction table and its files.
    PredictionNotANumber,       // a key that is no digit in a score cell
    PredictionNoBaseTeam,       // Name: the base team as the settings hold it
    PredictionScoreOutOfRange,  // Line: the table's row; Number: rows left out
    PredictionClubNotFound,     // Name: the club the table names (UTF-8)
    PredictionFileNotWritten,   // Path
    PredictionFileUnreadable,   // Path
    PredictionSeasonMismatch,   // Detail: the file's season; Name: its division
    // Pictures. Path: the file, where there is one.
    PictureNotDrawn,
    PictureNotEncoded,
    PicturesNotBuilt,
    PictureTooSmall,  // Number: the smallest width, Line: the smallest height
    // A folder of seasons (the model's evaluation) with no game of any division.
    NoGameOfAnyDivision,
    // A file of club names. Path: the file; Line: the line left out (from 1).
    ClubNameLineBad,
};

class Status {
  public:
    // Success.
    Status() = default;
    // A failure of the given code (never Ok) concerning path.
    static Status Failure(StatusCode code, std::string path = {}) {
        Status s;
        s.code_ = code;
        s.path_ = std::move(path);
        return s;
    }
    // This failure as the cause of a failure of the step above it.
    Status Within(StatusCode code, std::string path = {}) const {
        Status s = Failure(code, std::move(path));
        s.cause_ = std::make_shared<const Status>(*this);
        return s;
    }
    Status WithName(std::string name) && {
        name_ = std::move(name);
        return std::move(*this);
    }
    Status WithDetail(std::string detail) && {
        detail_ = std::move(detail);
        return std::move(*this);
    }
    Status WithReason(std::string reason) && {
        reason_ = std::move(reason);
        return std::move(*this);
    }
    Status WithLine(int32_t line) && {
        line_ = line;
        return std::move(*this);
    }
    Status WithNumber(int64_t number) && {
        number_ = number;
        return std::move(*this);
    }

    bool Ok() const { return code_ == StatusCode::Ok; }
    StatusCode Code() const { return code_; }
    // Arguments, UTF-8; each code above says which it sets.
    const std::string& Path() const { return path_; }
    const std::string& Name() const { return name_; }
    const std::string& Detail() const { return detail_; }
    const std::string& Reason() const { return reason_; }
    int32_t Line() const { return line_; }
    int64_t Number() const { return number_; }
    // The failure this one wraps, or nullptr.
    const Status* Cause() const { return cause_.get(); }

  private:
    StatusCode code_ = StatusCode::Ok;
    std::string path_;
    std::string name_;
    std::string detail_;
    std::string reason_;
    int32_t line_ = 0;
    int64_t number_ = 0;
    std::shared_ptr<const Status> cause_;
};

}  // namespace kicktab
