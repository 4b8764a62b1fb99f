// Pushing the predicted games of the prediction table into the season data
// as results, and taking pushed predictions back out again.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/platform.h"
#include "data/tables.h"
#include "grid/grid_model.h"

namespace kicktab {

// Writes one club's side of a predicted game into slot m when that slot has
// no result yet (ResultSource -1): ResultSource 1 and the points and goals.
// A slot holding a result from the data or an earlier push keeps it. The
// name (UTF-8, as the table's cells hold it) is looked up whole; an unknown
// name shows "List内　見つからない" with the name as caption and adds nothing.
// Returns true when the slot was written.
bool ApplyPrediction(SeasonData& data, std::string_view nameUtf8, int32_t m, int32_t points,
                     int32_t goalsFor, int32_t goalsAgainst, MessageSink* messages);

// "元画面に反映": every predicted row of the prediction grid into both clubs'
// slots, then ComputeCumulative and ComputeRanks. A row whose scores are not
// numbers from 0 to 999 is skipped with "予想得点が範囲外です" / "入力エラー".
// The caller redisplays the main window's grids. Returns the number of club
// sides written.
int PushPredictions(const GridModel& grid, SeasonData& data, MessageSink* messages);

// "予想を取り消す": every slot with ResultSource above 0 back to no result
// (Points, GoalsFor, GoalsAgainst, ResultSource -1), then ComputeCumulative
// and ComputeRanks; results from the data stay. Returns the number of slots
// cleared. The caller redisplays.
int CancelPredictions(SeasonData& data);

}  // namespace kicktab
