/*
 * Chooses the address and validators a fetch sends, writes the message line while it runs, and
 * turns its result into message text or an import through PasteResultText. ShownSeasonYear feeds
 * both the address and the check in ValidatorsToSend, so validators go out only for the season and
 * division already on screen. TakeDownload treats Cancelled and Unchanged before asking Failed(),
 * so each of those two always gets its own message. It switches the division box before pasting
 * and puts it back only when the work file fails. Validators enter the fetch cache only after an
 * import.
 */
#include "session/web_results.h"

#include "data/numbers.h"
#include "session/result_files.h"
#include "texts/texts.h"
#include "web/fetch_cache.h"
#include "web/web_address.h"

namespace kicktab {

namespace {

// The cause of a failed fetch, in a few words; the system's own reason is
// added where it helps.
std::string FetchFailureCause(const WebStatus& status) {
    // The reason carries its leading space, so appending it to the fixed words reads as two
    // phrases; an empty reason appends nothing.
    const std::string reason = status.Reason.empty() ? "" : " " + status.Reason;
    const auto words = [](TextId id) { return std::string(Text(id)); };
    // Ok, Unchanged and Cancelled give no cause, since they are not failures. MissingColumns puts
    // the reason inside its own format instead of appending it.
    switch (status.Code) {
        case WebCode::Ok:
        case WebCode::Unchanged:
        case WebCode::Cancelled:
            return "";
        case WebCode::BadAddress:
            return words(TextId::FetchFailedBadAddress);
        case WebCode::Busy:
            return words(TextId::FetchFailedBusy);
        case WebCode::NoNetwork:
            return words(TextId::FetchFailedNoNetwork) + reason;
        case WebCode::HostNotFound:
            return words(TextId::FetchFailedHostNotFound) + reason;
        case WebCode::ConnectionFailed:
            return words(TextId::FetchFailedNoConnection) + reason;
        case WebCode::TlsFailure:
            return words(TextId::FetchFailedTls) + reason;
        case WebCode::HttpError:
            return words(TextId::FetchFailedServerAnswer) + reason;
        case WebCode::TooManyRedirects:
            return words(TextId::FetchFailedTooManyRedirects);
        case WebCode::InsecureRedirect:
            return words(TextId::FetchFailedInsecureRedirect);
        case WebCode::Timeout:
            return words(TextId::FetchFailedTimeout);
        case WebCode::CutOff:
            return words(TextId::FetchFailedCutOff);
        case WebCode::TooLarge:
            return words(TextId::FetchFailedTooLarge);
        case WebCode::NotHtml:
            return words(TextId::FetchFailedNotHtml) + reason;
        case WebCode::TooDeep:
            return words(TextId::FetchFailedTooDeep);
        case WebCode::NoResultsTable:
            return words(TextId::FetchFailedNoResultsTable);
        case WebCode::MissingColumns:
            return Format<TextId::FetchFailedMissingColumns>(status.Reason);
        case WebCode::TooManyPages:
            return words(TextId::FetchFailedTooManyPages);
        case WebCode::FetchFailed:
            return words(TextId::FetchFailedOther) + reason;
    }
    // Reached only by a code value outside the listed enumerators; it gives the generic cause,
    // without the reason.
    return words(TextId::FetchFailedOther);
}

}  // namespace

int ShownSeasonYear(const MainState& s, int currentYear) {
    // A season text may say more after its year ("2025特別").
    const int32_t year = PlainYear(std::string_view(s.Data.Season).substr(0, 4));
    return year != 0 ? year : currentYear;
}

std::string SeasonResultsAddress(const MainState& s, int year, int divisionIndex) {
    return ResultsAddress(s.WebTemplate, year, divisionIndex);
}

std::string ShownSeasonAddress(const MainState& s, int currentYear) {
    return SeasonResultsAddress(s, ShownSeasonYear(s, currentYear), s.DivisionIndex);
}

PageValidators ValidatorsToSend(const MainState& s, const std::filesystem::path& folder,
                                const std::string& address, int year, int divisionIndex) {
    // Passing -1 as the fallback means a season text without a year never matches a real year, so
    // it gets no validators. The page is then fetched whole.
    const bool shown = !s.Data.GameL.empty() && !s.Data.Season.empty() &&
                       ShownSeasonYear(s, -1) == year && s.DivisionIndex == divisionIndex;
    if (!shown) return {};
    return CachedValidators(ReadFetchCache(folder), address);
}

void ShowFetching(MainState& s, const std::string& address, std::int64_t received) {
    s.MessageLine.FontColour = clWindowText;
    s.MessageLine.Text =
        received <= 0 ? Format<TextId::FetchProgress>(address)
                      : Format<TextId::FetchProgressKilobytes>(address, (received + 1023) / 1024);
}

std::string FetchFailureText(const WebStatus& status) {
    return Format<TextId::FetchFailed>(FetchFailureCause(status), status.Address);
}

FetchOutcome TakeDownload(MainState& s, const std::filesystem::path& folder,
                          const DownloadResult& result, int divisionIndex) {
    const WebStatus& status = result.Status;
    if (status.Code == WebCode::Cancelled) {
        s.MessageLine.FontColour = clWindowText;
        s.MessageLine.Text = Format<TextId::FetchCancelled>(status.Address);
        return FetchOutcome::Cancelled;
    }
    if (status.Code == WebCode::Unchanged) {
        s.MessageLine.FontColour = clWindowText;
        s.MessageLine.Text = Format<TextId::FetchUnchanged>(status.Address);
        return FetchOutcome::Unchanged;
    }
    if (status.Failed()) {
        s.MessageLine.FontColour = clRed;
        s.MessageLine.Text = FetchFailureText(status);
        return FetchOutcome::Failed;
    }

    // The division shown is kept so that a failed work file can restore the box.
    const int shownDivision = s.DivisionIndex;
    // The division is set before the paste, so PasteResultText sees the fetched division in s.
    s.DivisionIndex = divisionIndex;
    switch (PasteResultText(s, folder, result.Text)) {
        case PasteOutcome::WorkFileFailed:
            // Reported; nothing was imported, so the box shows what it did.
            s.DivisionIndex = shownDivision;
            return FetchOutcome::Failed;
        // The new division stays and no validators are kept, so the next fetch of this address
        // asks for the page whole.
        case PasteOutcome::NoGames:
            return FetchOutcome::NoGames;
        case PasteOutcome::Imported:
            break;
    }
    // The cache is read again here, so the write keeps the other addresses' entries as the file
    // holds them.
    FetchCache cache = ReadFetchCache(folder);
    RememberValidators(cache, status.Address, result.Validators);
    // The cache only spares a download; a failure to keep it costs nothing else.
    (void)WriteFetchCache(folder, cache);
    s.MessageLine.FontColour = clWindowText;
    s.MessageLine.Text = Format<TextId::FetchDone>(status.Address, result.Games);
    return FetchOutcome::Imported;
}

}  // namespace kicktab
