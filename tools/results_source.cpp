#include "tools/results_source.h"

#include "data/cp932.h"
#include "data/file_io.h"
#include "data/import.h"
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
    const std::string reason = status.Reason.empty() ? "" : " (" + status.Reason + ")";
    switch (status.Code) {
        case WebCode::Ok:
            return "read";
        case WebCode::Unchanged:
            return "the page has not changed since the last fetch";
        case WebCode::Cancelled:
            return "the fetch was cancelled";
        case WebCode::BadAddress:
            return "not an http:// or https:// address";
        case WebCode::Busy:
            return "another fetch is running";
        case WebCode::NoNetwork:
            return "no network" + reason;
        case WebCode::HostNotFound:
            return "the host name does not resolve" + reason;
        case WebCode::ConnectionFailed:
            return "the server refused or dropped the connection" + reason;
        case WebCode::TlsFailure:
            return "the secure connection failed" + reason;
        case WebCode::HttpError:
            return "the server answered " + status.Reason;
        case WebCode::TooManyRedirects:
            return "too many redirects (a redirect loop?)";
        case WebCode::InsecureRedirect:
            return "a redirect from https to http, not followed";
        case WebCode::Timeout:
            return "no complete answer in time";
        case WebCode::CutOff:
            return "the page was cut off" + reason;
        case WebCode::TooLarge:
            return "the page is larger than 32 MiB";
        case WebCode::NotHtml:
            return "not an HTML page" + reason;
        case WebCode::TooDeep:
            return "the page nests its elements too deeply to be read";
        case WebCode::NoResultsTable:
            return "no results table on the page";
        case WebCode::MissingColumns:
            return "the results table has no column " + status.Reason;
        case WebCode::TooManyPages:
            return "the results run over more than 50 page links";
        case WebCode::FetchFailed:
            return "the page could not be fetched" + reason;
    }
    return "the page could not be read";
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
