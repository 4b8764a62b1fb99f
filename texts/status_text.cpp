/*
 * Turns a Status into the text and caption of a message box and, through Report, shows it.
 * StatusMessage picks, per code, which TextId to use and what fills the caption: the status's
 * path, a name, a fixed caption text or nothing. Codes wrapping an earlier failure embed its text
 * through CauseText. The low-level file codes go through FileText, which fills a two-placeholder
 * text with the path or detail and the system's reason.
 */
#include "texts/status_text.h"

#include "texts/texts.h"

namespace kicktab {

namespace {

// The text of a file's own failure: what the system did, the file and its
// reason.
std::string FileText(const Status& s) {
    // Write, sync and close failures put Detail in %1 instead of Path. Any code not listed here
    // gives an empty text.
    switch (s.Code()) {
        case StatusCode::FileOpenFailed:
            return Format<TextId::FileOpenFailed>(s.Path(), s.Reason());
        case StatusCode::FileNotRegular:
            return Format<TextId::FileNotRegular>(s.Path(), s.Reason());
        case StatusCode::FileTooLarge:
            return Format<TextId::FileTooLarge>(s.Path(), s.Reason());
        case StatusCode::FileReadFailed:
            return Format<TextId::FileReadFailed>(s.Path(), s.Reason());
        case StatusCode::FileNotWritable:
            return Format<TextId::FileNotWritable>(s.Path(), s.Reason());
        case StatusCode::FileCreateFailed:
            return Format<TextId::FileCreateFailed>(s.Path(), s.Reason());
        case StatusCode::FileWriteFailed:
            return Format<TextId::FileWriteFailed>(s.Detail(), s.Reason());
        case StatusCode::FileSyncFailed:
            return Format<TextId::FileSyncFailed>(s.Detail(), s.Reason());
        case StatusCode::FileCloseFailed:
            return Format<TextId::FileCloseFailed>(s.Detail(), s.Reason());
        case StatusCode::FileReplaceFailed:
            return Format<TextId::FileReplaceFailed>(s.Path(), s.Reason());
        default:
            return {};
    }
}

// The text of the failure that caused s, or empty.
std::string CauseText(const Status& s) {
    // Recurses through StatusMessage, so a chain of causes nests its texts. FileNotWritten caused
    // by FileCreateFailed reads "書込み出来ません", a newline, then "cannot create <path>: <reason>".
    // Without a cause %1 becomes empty.
    return s.Cause() != nullptr ? StatusMessage(*s.Cause()).Text : std::string();
}

// Copies the view Text returns into an owned string for MessageText.
std::string Words(TextId id) { return std::string(Text(id)); }

}  // namespace

MessageText StatusMessage(const Status& s) {
    switch (s.Code()) {
        case StatusCode::Ok:
            // An Ok status yields an empty text and caption.
            return {};
        case StatusCode::ResultFileUnreadable:
            return {Words(TextId::ResultFileUnreadable), s.Path()};
        case StatusCode::NoGameOfDivision:
            return {Words(TextId::NoGameOfDivision), Words(TextId::NoGameOfDivisionCaption)};
        case StatusCode::FileNotWritten:
            return {Format<TextId::FileNotWritten>(CauseText(s)), s.Path()};
        case StatusCode::SettingsUnreadable:
        case StatusCode::SettingsNotWritten:
            return {Words(TextId::SettingsFileFailed), s.Path()};
        case StatusCode::AdoptedFileUnreadable:
            return {Format<TextId::AdoptedFileUnreadable>(CauseText(s)), s.Path()};
        case StatusCode::AdoptedFileNotCopied:
            return {Format<TextId::AdoptedFileNotCopied>(CauseText(s)), s.Path()};
        case StatusCode::AdoptedFileNoFreeName:
            return {Words(TextId::AdoptedFileNoFreeName), s.Path()};
        case StatusCode::PredictionNotANumber:
            return {Words(TextId::PredictionNotANumber), Words(TextId::InputErrorCaption)};
        case StatusCode::PredictionNoBaseTeam:
            return {Words(TextId::PredictionNoBaseTeam), s.Name()};
        case StatusCode::PredictionScoreOutOfRange:
            return {Words(TextId::PredictionScoreOutOfRange), Words(TextId::InputErrorCaption)};
        case StatusCode::PredictionClubNotFound:
            return {Words(TextId::PredictionClubNotFound), s.Name()};
        case StatusCode::PredictionFileNotWritten:
            return {Words(TextId::PredictionFileNotWritten), s.Path()};
        case StatusCode::PredictionFileUnreadable:
            return {Words(TextId::PredictionFileUnreadable), s.Path()};
        case StatusCode::PredictionSeasonMismatch:
            // Detail fills the season %1 and Name the category %2.
            return {Format<TextId::PredictionSeasonMismatch>(s.Detail(), s.Name()),
                    Words(TextId::PredictionFileErrorCaption)};
        case StatusCode::PictureNotDrawn:
            return {Words(TextId::PictureNotDrawn), Words(TextId::SavePictureTitle)};
        case StatusCode::PictureNotEncoded:
            return {Words(TextId::PictureNotEncoded), s.Path()};
        case StatusCode::PictureTooSmall:
            // Number fills %1 and Line fills %2 of the smallest readable size.
            return {Format<TextId::PictureTooSmall>(s.Number(), s.Line()),
                    Words(TextId::SavePictureTitle)};
        case StatusCode::PicturesNotBuilt:
            return {Words(TextId::PicturesNotBuilt), s.Path()};
        case StatusCode::NoGameOfAnyDivision:
            return {Words(TextId::NoGameOfAnyDivision), s.Path()};
        case StatusCode::ClubNameLineBad:
            // Line is the offending line's number in the file named by Path.
            return {Format<TextId::ClubNameLineBad>(s.Path(), s.Line()), s.Path()};
        case StatusCode::FileOpenFailed:
        case StatusCode::FileNotRegular:
        case StatusCode::FileTooLarge:
        case StatusCode::FileReadFailed:
        case StatusCode::FileNotWritable:
        case StatusCode::FileCreateFailed:
        case StatusCode::FileWriteFailed:
        case StatusCode::FileSyncFailed:
        case StatusCode::FileCloseFailed:
        case StatusCode::FileReplaceFailed:
            return {FileText(s), s.Path()};
    }
    // Reached only for a code value the switch does not list; it shows as an empty message.
    return {};
}

// Shows nothing for an Ok status or a null sink, but still returns status.Ok(). A caller can
// therefore write "if (!Report(sink, s)) return;" whether or not it has a sink.
bool Report(MessageSink* messages, const Status& status) {
    if (!status.Ok() && messages) {
        const MessageText shown = StatusMessage(status);
        messages->ShowMessage(shown.Text, shown.Caption);
    }
    return status.Ok();
}

}  // namespace kicktab
