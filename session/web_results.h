// Results fetched from the league's results page, on the controller's side:
// which address a fetch asks, what the message line says while it runs, and
// what becomes of the download. A downloaded table takes the paste's road
// (PasteResultText): the same work file, import, season file and views, so
// that a fetch writes nothing a paste of the same table would not. A failed
// fetch changes no file and no view; only the message line tells of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "session/main_state.h"
#include "web/results_download.h"

namespace kicktab {

// The year of the season shown ("2025" of Season "2025"), else currentYear.
int ShownSeasonYear(const MainState& s, int currentYear);

// The results page of a season: the settings' template (empty: the
// program's own) filled with the year and the division (0 J1, 1 J2, 2 J3).
std::string SeasonResultsAddress(const MainState& s, int year, int divisionIndex);

// What 「Webから結果を取得」 fetches: the season shown (the current year when
// none is) in the division of the division box, so that the key refreshes
// what is on the screen and a first fetch brings this year's season.
std::string ShownSeasonAddress(const MainState& s, int currentYear);

// The validators to send with a fetch of that season: those of the last
// fetch of the address, but only while that season and division are the
// ones shown (a page the server calls unchanged is then already on the
// screen); empty otherwise, which fetches the page whole.
PageValidators ValidatorsToSend(const MainState& s, const std::filesystem::path& folder,
                                const std::string& address, int year, int divisionIndex);

// The message line while a download runs: the address and the bytes so far.
void ShowFetching(MainState& s, const std::string& address, std::int64_t received);

enum class FetchOutcome {
    Imported,  // the views show the page's games; the season file is written
    NoGames,  // as a paste of the table: "登録がゼロ件です。", the work file keeps the text
    Unchanged,  // the page is as at the last fetch, which the views show already
    Failed,     // nothing changed; the message line names the cause and the address
    Cancelled,  // nothing changed
};

// The end of a download of the season of divisionIndex: on success the
// division box takes that division and the text goes through
// PasteResultText; the page's validators are remembered in the fetch cache
// only once its games were imported.
FetchOutcome TakeDownload(MainState& s, const std::filesystem::path& folder,
                          const DownloadResult& result, int divisionIndex);

// The message of a fetch that ended without games: the cause and the address.
std::string FetchFailureText(const WebStatus& status);

}  // namespace kicktab
