// Where kicktab-table's FILE comes from: a result file, a results page saved
// from a browser (told by its content, whatever its name), or the address of
// a results page, fetched. A page becomes result text as a paste of its
// table would (PastedTextToCp932, then SetResultText), so every road ends in
// the same import.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "data/platform.h"
#include "data/tables.h"
#include "web/results_download.h"

namespace kicktab {

// The FILE that stands for standard input.
inline constexpr std::string_view kStandardInput = "-";

// Empties the tables and fills data.TextBuf from file (a path, an http://
// or https:// address, or kStandardInput). A failure is reported on messages (its
// caption: the page concerned when that is not file) and gives false.
bool LoadResultText(SeasonData& data, const std::string& file, std::chrono::milliseconds timeout,
                    MessageSink& messages);

// The divisions the games of result text belong to, as "J2, J3", for
// saying which a file holds when it holds none of the one asked for.
std::string DivisionsInText(std::string_view text);

// What went wrong in a line for the command line, naming the cause; the
// address is told beside it.
std::string DescribeWebFailure(const WebStatus& status);

// The fetch of a results page and the pages it links to (table_fetch.cpp on
// Qt Network; without Qt, table_fetch_none.cpp fails with FetchFailed).
DownloadResult FetchResults(const std::string& address, std::chrono::milliseconds timeout);

}  // namespace kicktab
