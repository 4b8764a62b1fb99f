// Real seasons for tests: a result text file (code page 932) imported as
// the program imports it, and predicted games pushed into it as the
// prediction window pushes them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/file_io.h"
#include "data/standings.h"
#include "tests/data/season_text.h"

namespace kicktab::test {

// Reads and imports the file for the division; false when it cannot be
// read or holds no games.
inline bool ImportSeasonFile(SeasonData& data, const std::filesystem::path& file,
                             std::string_view division = "J1") {
    std::string bytes;
    if (!ReadWholeFile(file, bytes, kMaxResultFileBytes).Ok()) return false;
    LoadText(data, bytes);
    return ImportResultText(data, division, nullptr).Ok();
}

// Every game of matchday m without a result gets the predicted score
// (home goals, away goals) in both clubs' slots with ResultSource 1; then
// the totals and ranks are computed again. Returns the club sides written.
inline int PredictMatchday(SeasonData& data, int32_t m, int32_t homeGoals, int32_t awayGoals) {
    auto points = [](int32_t own, int32_t other) { return own > other ? 3 : own < other ? 0 : 1; };
    int written = 0;
    for (const auto& t : data.TeamL) {
        if (m >= static_cast<int32_t>(t->ResultSource.size()) || t->Opponent[m].empty() ||
            t->ResultSource[m] != -1)
            continue;
        const bool home = t->HomeAway[m] == 'H';
        const int32_t own = home ? homeGoals : awayGoals;
        const int32_t other = home ? awayGoals : homeGoals;
        t->ResultSource[m] = 1;
        t->Points[m] = points(own, other);
        t->GoalsFor[m] = own;
        t->GoalsAgainst[m] = other;
        ++written;
    }
    ComputeCumulative(data);
    ComputeRanks(data);
    return written;
}

}  // namespace kicktab::test
