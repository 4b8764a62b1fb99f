// Pushing the predicted games of the prediction table into the season data
// as results, and taking pushed predictions back out again.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/status.h"
#include "data/tables.h"
#include "grid/grid_model.h"

namespace kicktab {

// Writes one club's side of a predicted game into slot m when that slot has
// no result yet (ResultSource -1): ResultSource 1 and the points and goals.
// A slot holding a result from the data or an earlier push keeps it. The
// name (UTF-8, as the table's cells hold it) is looked up whole; an unknown
// name adds nothing and PredictionClubNotFound, the name as its name, to
// *problems (when given). Returns true when the slot was written.
bool ApplyPrediction(SeasonData& data, std::string_view nameUtf8, int32_t m, int32_t points,
                     int32_t goalsFor, int32_t goalsAgainst,
                     std::vector<Status>* problems = nullptr);

struct PushOutcome {
    int Written = 0;  // club sides written
    // What the user is told of, in the order met: PredictionScoreOutOfRange
    // (the table's row as its line) and PredictionClubNotFound.
    std::vector<Status> Problems;
};

// Pushing to the main window: every predicted row of the prediction grid
// into both clubs' slots, then ComputeCumulative and ComputeRanks. A row
// whose scores are not numbers from 0 to 999 is skipped, a problem. The
// caller redisplays the main window's grids.
PushOutcome PushPredictions(const GridModel& grid, SeasonData& data);

// Cancelling the predictions: every slot with ResultSource above 0 back to no result
// (Points, GoalsFor, GoalsAgainst, ResultSource -1), then ComputeCumulative
// and ComputeRanks; results from the data stay. Returns the number of slots
// cleared. The caller redisplays.
int CancelPredictions(SeasonData& data);

}  // namespace kicktab
