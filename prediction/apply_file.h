// Predictions from a file straight into the season data, without the
// window: what showing the prediction window, "前回予想FLを開く" and
// "元画面に反映" do one after the other. For the command-line tool.
#pragma once

#include <string>

#include "data/platform.h"
#include "data/tables.h"

namespace kicktab {

// Builds the prediction table from data as showing the window does, loads
// the prediction file at path into it (same season/division check and
// messages as the menu command), then pushes every predicted row into the
// season data and recomputes the standings. The caller redisplays.
// Returns 0 on success; 1 when the file could not be read and 2 when it
// belongs to another season or division (then nothing is pushed).
int ApplyPredictionFile(SeasonData& data, const std::string& path, MessageSink* messages);

}  // namespace kicktab
