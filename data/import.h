// The import of result text: the result file into memory, lines of the
// chosen division into GameL, every game into its two clubs' records, and
// the standings computation.
#pragma once

#include <string>
#include <string_view>

#include "data/platform.h"
#include "data/tables.h"

namespace kicktab {

// Reads folder + fileName into data.TextBuf after ClearTables. Returns 0, or
// -1 after the message "INP-OPEN出来ません" (caption: the file name).
int ReadResultFile(SeasonData& data, const std::string& folder, const std::string& fileName,
                   MessageSink* messages);

// Steps of the import up to and including the standings computation.
// division: the text of the division box (UTF-8, "J1"/"J2"/"J3").
// Returns true when games were found; false after the message
// "登録がゼロ件です。" (caption "GameL->Count"). The caller then redisplays,
// shows the season and saves the season file.
bool ImportResultText(SeasonData& data, std::string_view division, MessageSink* messages,
                      BusyCursor* busy);

// The import's steps, for tests and for the prediction window.
void ReadSeasonAndCategory(SeasonData& data, const char* line);
bool IsSelectedCategory(const SeasonData& data, std::string_view choice);
void FillTeamTables(SeasonData& data);
std::string ReadGameDate(std::string_view text);
int32_t ReadAttendance(std::string_view text);

}  // namespace kicktab
