// The three ways a move of the work file into a season file can end, for
// tests that read them as one value: moved, nothing to move, or failed (the
// failure shown to the recording message sink).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/season_files.h"
#include "texts/status_text.h"

namespace kicktab::test {

enum class SeasonSave { Moved, Nothing, Failed };

// On Moved, *name (when given) is the season file's name; otherwise it is
// left as it was.
inline SeasonSave SaveSeason(const std::filesystem::path& folder, std::string_view season,
                             std::string* name, MessageSink* messages,
                             const WriteFault* fault = nullptr) {
    std::string saved;
    if (!Report(messages, SaveSeasonFile(folder, season, &saved, fault))) return SeasonSave::Failed;
    if (saved.empty()) return SeasonSave::Nothing;
    if (name) *name = saved;
    return SeasonSave::Moved;
}

}  // namespace kicktab::test
