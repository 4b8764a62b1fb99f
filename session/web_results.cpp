#include "session/web_results.h"

#include <cctype>

#include "session/fetch_texts.h"
#include "session/result_files.h"
#include "web/fetch_cache.h"
#include "web/web_address.h"

namespace kicktab {

namespace texts = fetch_texts;

int ShownSeasonYear(const MainState& s, int currentYear) {
    const std::string& season = s.Data.Season;
    if (season.size() < 4) return currentYear;
    int year = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(season[i]))) return currentYear;
        year = year * 10 + (season[i] - '0');
    }
    return year;
}

std::string SeasonResultsAddress(const MainState& s, int year, int divisionIndex) {
    return ResultsAddress(s.WebTemplate, year, divisionIndex);
}

std::string ShownSeasonAddress(const MainState& s, int currentYear) {
    return SeasonResultsAddress(s, ShownSeasonYear(s, currentYear), s.DivisionIndex);
}

PageValidators ValidatorsToSend(const MainState& s, const std::filesystem::path& folder,
                                const std::string& address, int year, int divisionIndex) {
    const bool shown = !s.Data.GameL.empty() && !s.Data.Season.empty() &&
                       ShownSeasonYear(s, -1) == year && s.DivisionIndex == divisionIndex;
    if (!shown) return {};
    return CachedValidators(ReadFetchCache(folder), address);
}

void ShowFetching(MainState& s, const std::string& address, std::int64_t received) {
    s.MessageLine.FontColour = clWindowText;
    s.MessageLine.Text = received <= 0 ? texts::FillIn(texts::kFetching, address)
                                       : texts::FillIn(texts::kFetchingBytes, address,
                                                       std::to_string((received + 1023) / 1024));
}

std::string FetchFailureText(const WebStatus& status) {
    return texts::FillIn(texts::kFailed, texts::Cause(status), status.Address);
}

FetchOutcome TakeDownload(MainState& s, const std::filesystem::path& folder,
                          const DownloadResult& result, int divisionIndex) {
    const WebStatus& status = result.Status;
    if (status.Code == WebCode::Cancelled) {
        s.MessageLine.FontColour = clWindowText;
        s.MessageLine.Text = texts::FillIn(texts::kCancelled, status.Address);
        return FetchOutcome::Cancelled;
    }
    if (status.Code == WebCode::Unchanged) {
        s.MessageLine.FontColour = clWindowText;
        s.MessageLine.Text = texts::FillIn(texts::kUnchanged, status.Address);
        return FetchOutcome::Unchanged;
    }
    if (status.Failed()) {
        s.MessageLine.FontColour = clRed;
        s.MessageLine.Text = FetchFailureText(status);
        return FetchOutcome::Failed;
    }

    const int shownDivision = s.DivisionIndex;
    s.DivisionIndex = divisionIndex;
    switch (PasteResultText(s, folder, result.Text)) {
        case PasteOutcome::WorkFileFailed:
            // Reported; nothing was imported, so the box shows what it did.
            s.DivisionIndex = shownDivision;
            return FetchOutcome::Failed;
        case PasteOutcome::NoGames:
            return FetchOutcome::NoGames;
        case PasteOutcome::Imported:
            break;
    }
    FetchCache cache = ReadFetchCache(folder);
    RememberValidators(cache, status.Address, result.Validators);
    // The cache only spares a download; a failure to keep it costs nothing else.
    (void)WriteFetchCache(folder, cache);
    s.MessageLine.FontColour = clWindowText;
    s.MessageLine.Text =
        texts::FillIn(texts::kFetched, status.Address, std::to_string(result.Games));
    return FetchOutcome::Imported;
}

}  // namespace kicktab
