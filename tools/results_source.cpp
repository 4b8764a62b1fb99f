#include "tools/results_source.h"

#include "data/cp932.h"
#include "data/file_io.h"
#include "data/import.h"
#include "texts/status_text.h"
#include "texts/texts.h"
#include "web/results_page.h"
#include "web/web_address.h"

namespace kicktab {
namespace {

void LoadText(SeasonData& data, const std::string& cp932) {
    data.TextBuf.assign(cp932.begin(), cp932.end());
    data.TextBuf.push_back('\0');
    data.TextLen = static_cast<int32_t>(cp932.size());
}

bool ReportWebFailure(const WebStatus& status, const std::string& file, MessageSink& messages) {
    messages.ShowMessage(DescribeWebFailure(status),
                         status.Address.empty() ? file : status.Address);
    return false;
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
    return std::string(Text(TextId::WebNotReadable));
}

bool LoadResultText(SeasonData& data, const std::string& file, std::chrono::milliseconds timeout,
                    MessageSink& messages) {
    ClearTables(data);
    if (IsWebAddress(file)) {
        const DownloadResult fetched = FetchResults(file, timeout);
        if (fetched.Status.Failed() || fetched.Status.Code == WebCode::Unchanged)
            return ReportWebFailure(fetched.Status, file, messages);
        LoadText(data, PastedTextToCp932(fetched.Text));
        return true;
    }

    std::string bytes;
    if (ReadWholeFile(file, bytes, kMaxResultFileBytes).Ok() && LooksLikeHtml(bytes)) {
        ResultsPage page;
        const WebStatus read = ReadResultsPage(bytes, "", "", page);
        if (read.Failed()) return ReportWebFailure(read, file, messages);
        LoadText(data, PastedTextToCp932(page.Text()));
        return true;
    }
    // Result text, read as the program reads result files: its folder
    // followed by the name.
    const auto slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return Report(&messages, ReadResultFile(data, folder, name));
}

}  // namespace kicktab
