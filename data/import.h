// The import of result text: the result file into memory, lines of the
// chosen division into GameL, every game into its two clubs' records, and
// the standings computation.
//
// Deliberate mends to the results-page reading, all covered by tests:
// only a CR directly before a LF is cleared; a last line without line end
// is read like any other; a game whose matchday lies outside 1..999 is not
// kept; every text is cut to its field at a character boundary; a kept line
// with missing fields reads them as empty; an unreadable score is no result.
#pragma once

#include <string>
#include <string_view>

#include "data/platform.h"
#include "data/status.h"
#include "data/tables.h"

namespace kicktab {

// The highest matchday a game may have; keeps the per-matchday arrays
// bounded whatever the text says.
inline constexpr int32_t kMaxMatchdayNumber = 999;

// Reads folder + fileName into data.TextBuf after ClearTables (see
// SetResultText). fileName is the name without folder (as DataFileName);
// folder is a path. A file that cannot be read is ResultFileUnreadable with
// the file name as its path, and the tables are left empty. A file larger
// than kMaxResultFileBytes, or one that is not a regular file, is refused
// the same way, before it is read.
inline constexpr std::uintmax_t kMaxResultFileBytes = 256u << 20;
Status ReadResultFile(SeasonData& data, const std::string& folder, const std::string& fileName);

// Empties the tables and puts the text of a result file's bytes (code page
// 932 or UTF-8, TextFileToUtf8) into data.TextBuf as UTF-8, followed by a
// zero byte; TextLen counts all of it (ReadResultFile then stops it at a
// zero byte within). Every text the import reads, a file's or a paste's,
// comes in this way.
void SetResultText(SeasonData& data, std::string_view fileBytes);

// Steps of the import up to and including the standings computation, on
// data.TextBuf (UTF-8, split in place). division: the text of the division
// box ("J1"/"J2"/"J3"). Texts are cut to their fields as code page 932
// counts bytes (text_field.h). Fails with NoGameOfDivision (the division as
// its name) when no game of the division was found, with GameL and
// TeamL empty and MaxMatchday 0. After a success the caller redisplays,
// shows the season and saves the season file. busy shows the hourglass
// meanwhile.
Status ImportResultText(SeasonData& data, std::string_view division, BusyCursor* busy);

// The import's steps, for tests and for the prediction window.
// Season and Category from one zero-terminated line (TABs not yet split);
// a slash season "2016/17" becomes "2016.17".
void ReadSeasonAndCategory(SeasonData& data, const char* line);
// choice: as cut by the import (at most 4 bytes of code page 932).
bool IsSelectedCategory(const SeasonData& data, std::string_view choice);
// GameL (sorted) into TeamL, then ComputeCumulative and ComputeRanks.
void FillTeamTables(SeasonData& data);
// "未定" gives "99/99/99"; otherwise the bytes before the first '('.
std::string ReadGameDate(std::string_view text);
// Digits with thousands commas (and blanks) to a number; empty gives 0.
int32_t ReadAttendance(std::string_view text);

// Home and away goals of a score text; both -1 when it holds no result
// ("VS" in any letter case, "中止", or anything that is not "h-a").
struct Score {
    int32_t Home = -1;
    int32_t Away = -1;
};
Score ReadScore(std::string_view text);

}  // namespace kicktab
