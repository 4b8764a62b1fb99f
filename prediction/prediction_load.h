// Reading a prediction file back into the prediction table of a newer state
// of the same season (file format: prediction_file.h).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/status.h"
#include "data/tables.h"
#include "grid/grid_model.h"

namespace kicktab {

// A prediction file holds one line per game of a season: a few kilobytes.
// Anything larger is not one and is refused like a file that cannot be opened.
inline constexpr std::size_t kMaxPredictionFileBytes = 1u << 20;

// Lines longer than this many code page 932 bytes (without their line end)
// are not prediction lines.
inline constexpr std::size_t kPredictionLineBytes = 198;

// Puts one saved game into the first unpredicted row of the table with
// matchday m and game number n whose home or away club is the winner w, or
// into that row whatever its clubs when w is kSimuDraw.
// Rows predicted by hand are never replaced. The scores are taken as given.
// Returns true when a row was written.
bool ApplyPredictionLine(GridModel& grid, int32_t m, int32_t n, std::string_view winner, int32_t h,
                         int32_t a);

// The file's text (UTF-8), line by line: "YYYY=" and "L=" (letter case ignored) name
// the season and division; at "L=" both must equal the season data's, else
// the rest is not read and the load fails with PredictionSeasonMismatch (the
// file's season as its detail, its division as its name). Other
// lines are game lines; one with fewer than five fields, a number of more
// than nine digits or a score outside 0..999 is skipped. Ok: every
// acceptable game line was offered to the table.
Status LoadPredictionText(GridModel& grid, const SeasonData& data, std::string_view text);

// Reads the file (code page 932 as written, or UTF-8: TextFileToUtf8), then
// LoadPredictionText. A file that cannot be read fails with
// PredictionFileUnreadable and the path, the table unchanged.
Status LoadPredictionFile(GridModel& grid, const SeasonData& data,
                          const std::filesystem::path& path);

}  // namespace kicktab
