// Predictions from a file straight into the season data, without the
// window: what showing the prediction window, opening the last prediction
// file and pushing do one after the other. For the command-line tool.
#pragma once

#include <string>
#include <vector>

#include "data/status.h"
#include "data/tables.h"

namespace kicktab {

// Builds the prediction table from data as showing the window does, loads
// the prediction file at path into it (the same season/division check as
// the menu command), then pushes every predicted row into the season data
// and recomputes the standings. The caller redisplays. Fails as
// LoadPredictionFile does, and then pushes nothing; the push's problems
// go to *pushProblems (when given).
Status ApplyPredictionFile(SeasonData& data, const std::string& path,
                           std::vector<Status>* pushProblems = nullptr);

}  // namespace kicktab
