/*
 * Turns kicktab-table's FILE into result text and explains failures. LoadResultText clears the
 * tables, then fetches a web address, or reads standard input or a file up to the result-file
 * bound. Bytes that look like HTML are parsed as a results page. Page text goes through
 * PastedTextToCp932 and SetResultText, and plain bytes go through LoadText. Every failure is shown
 * on the MessageSink and gives false, with DescribeWebFailure and WhyUnreadable wording the cause.
 */
#include "tools/results_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "data/cp932.h"
#include "data/file_io.h"
#include "data/import.h"
#include "texts/status_text.h"
#include "texts/texts.h"
#include "web/results_page.h"
#include "web/web_address.h"

namespace kicktab {
namespace {

// The text ends at its first zero byte, as a result file read by the window does.
void LoadText(SeasonData& data, std::string_view bytes) {
    SetResultText(data, bytes);
    // TextLen counts up to the first zero byte in TextBuf, so anything after an embedded zero is
    // not counted.
    data.TextLen = static_cast<int32_t>(std::strlen(data.TextBuf.data()));
}

// All of standard input, held to the bound of a result file.
bool ReadStandardInput(std::string& out) {
    out.clear();
    char chunk[65536];
    // fread returning zero ends the loop on end of input or error. The bound is checked after each
    // chunk, so input over kMaxResultFileBytes gives false at once.
    while (const std::size_t n = std::fread(chunk, 1, sizeof chunk, stdin)) {
        out.append(chunk, n);
        if (out.size() > kMaxResultFileBytes) return false;
    }
    // ferror tells a read error from a clean end of input.
    return std::ferror(stdin) == 0;
}

bool ReportWebFailure(const WebStatus& status, const std::string& file, MessageSink& messages) {
    messages.ShowMessage(DescribeWebFailure(status),
                         status.Address.empty() ? file : status.Address);
    return false;
}

// Why a file named as FILE cannot be read, in the tool's words: a folder,
// something else than a file, too large, or the system's reason.
std::string WhyUnreadable(const std::string& file) {
    // Runs only after a read has failed, diagnosing the path afresh: missing, unreadable status,
    // folder, not regular, too large, then an open attempt.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error == std::errc::no_such_file_or_directory)
        return Format<TextId::TableFileMissing>(error.message());
    if (error) return Format<TextId::TableFileUnreadable>(error.message());
    if (std::filesystem::is_directory(status)) return std::string(Text(TextId::TableFileIsFolder));
    if (!std::filesystem::is_regular_file(status))
        return std::string(Text(TextId::TableFileNotRegular));
    if (std::filesystem::file_size(file, error) > kMaxResultFileBytes)
        return Format<TextId::TableFileTooLarge>(kMaxResultFileBytes >> 20);
    // The open serves only as a permission check; O_NONBLOCK keeps it from waiting, and the
    // descriptor is closed at once.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Format<TextId::TableFileUnreadable>(std::strerror(errno));
    ::close(fd);
    // When the file opens, the system's message for EIO is reported as the cause.
    return Format<TextId::TableFileUnreadable>(std::strerror(EIO));
}

}  // namespace

std::string DescribeWebFailure(const WebStatus& status) {
    const std::string reason =
        status.Reason.empty() ? "" : Format<TextId::WebReason>(status.Reason);
    switch (status.Code) {
        case WebCode::Ok:
            return std::string(Text(TextId::WebRead));
        case WebCode::Unchanged:
            return std::string(Text(TextId::WebUnchanged));
        case WebCode::Cancelled:
            return std::string(Text(TextId::WebCancelled));
        case WebCode::BadAddress:
            return std::string(Text(TextId::WebBadAddress));
        case WebCode::Busy:
            return std::string(Text(TextId::WebBusy));
        case WebCode::NoNetwork:
            return std::string(Text(TextId::WebNoNetwork)) + reason;
        case WebCode::HostNotFound:
            return std::string(Text(TextId::WebHostNotFound)) + reason;
        case WebCode::ConnectionFailed:
            return std::string(Text(TextId::WebConnectionFailed)) + reason;
        case WebCode::TlsFailure:
            return std::string(Text(TextId::WebTlsFailure)) + reason;
        case WebCode::HttpError:
            // The reason is the server's own status line.
            return Format<TextId::WebHttpError>(status.Reason);
        case WebCode::TooManyRedirects:
            return std::string(Text(TextId::WebTooManyRedirects));
        case WebCode::InsecureRedirect:
            return std::string(Text(TextId::WebInsecureRedirect));
        case WebCode::Timeout:
            return std::string(Text(TextId::WebTimeout));
        case WebCode::CutOff:
            return std::string(Text(TextId::WebCutOff)) + reason;
        case WebCode::TooLarge:
            return Format<TextId::WebTooLarge>(kMaxPageBytes >> 20);
        case WebCode::NotHtml:
            return std::string(Text(TextId::WebNotHtml)) + reason;
        case WebCode::TooDeep:
            return std::string(Text(TextId::WebTooDeep));
        case WebCode::NoResultsTable:
            return std::string(Text(TextId::WebNoResultsTable));
        case WebCode::MissingColumns:
            return Format<TextId::WebMissingColumns>(status.Reason);
        case WebCode::TooManyPages:
            return Format<TextId::WebTooManyPages>(kMaxFollowedPages);
        case WebCode::FetchFailed:
            return std::string(Text(TextId::WebFetchFailed)) + reason;
    }
    // Reached only by a code value outside the cases above.
    return std::string(Text(TextId::WebNotReadable));
}

bool LoadResultText(SeasonData& data, const std::string& file, std::chrono::milliseconds timeout,
                    MessageSink& messages) {
    ClearTables(data);
    if (IsWebAddress(file)) {
        const DownloadResult fetched = FetchResults(file, timeout);
        // Unchanged is reported like a failure, and no text is loaded for it.
        if (fetched.Status.Failed() || fetched.Status.Code == WebCode::Unchanged)
            return ReportWebFailure(fetched.Status, file, messages);
        SetResultText(data, PastedTextToCp932(fetched.Text));
        return true;
    }

    std::string bytes;
    if (file == kStandardInput) {
        if (!ReadStandardInput(bytes)) {
            messages.ShowMessage(Format<TextId::TableInputUnreadable>(std::strerror(errno)), file);
            return false;
        }
    } else if (!ReadWholeFile(file, bytes, kMaxResultFileBytes).Ok()) {
        messages.ShowMessage(WhyUnreadable(file), file);
        return false;
    }
    // Content decides, not the name: a saved page is parsed offline and loaded like a fetched one.
    if (LooksLikeHtml(bytes)) {
        ResultsPage page;
        const WebStatus read = ReadResultsPage(bytes, "", "", page);
        if (read.Failed()) return ReportWebFailure(read, file, messages);
        SetResultText(data, PastedTextToCp932(page.Text()));
        return true;
    }
    LoadText(data, bytes);
    return true;
}

std::string DivisionsInText(std::string_view text) {
    std::set<std::string> found;
    bool header = true;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The first line names the columns; a game's division is its second field.
        if (std::exchange(header, false)) continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::size_t next = line.find('\t', tab + 1);
        if (next == std::string_view::npos) continue;
        const std::string_view division = line.substr(tab + 1, next - tab - 1);
        // The division is the text between the first and second tab. Lines with fewer tabs or an
        // empty field add nothing, and std::set sorts and merges duplicates, so J3, J2, J3 become
        // J2, J3.
        if (!division.empty()) found.emplace(division);
    }
    std::string list;
    for (const std::string& division : found) list += (list.empty() ? "" : ", ") + division;
    return list;
}

}  // namespace kicktab
