// The season before the one shown, for the match model's prior. The
// program finds it among its season files: the season text is a year
// ("2025"), and the season before is the file a paste of that year's
// results page was saved to, "2024KT.KTG", or failing that its newest dated
// copy "2024KT_yyyymmdd.KTG". Its own season before is found the same way,
// back to the first year missing, so that a chain of seasons carries its
// knowledge on. A file of all three divisions also gives the clubs of the
// division above, which tells a club that came down from a promoted one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/status.h"
#include "outlook/season_prior.h"

namespace kicktab {

// How many seasons back the program looks at most.
inline constexpr int32_t kPreviousSeasonsRead = 10;

// The division above a division box's text ("J2" for "J3"); empty for J1.
std::string DivisionAbove(std::string_view division);

// The games of division in a result file, and the clubs of the division
// above when the file holds it; without a prior of its own. Fails when the
// file cannot be read or holds no game of division. season, when not
// null, receives the file's season text.
Status ReadPreviousSeason(const std::filesystem::path& file, std::string_view division,
                          PreviousSeason& previous, std::string* season = nullptr);

// The season file of a season in folder: "<season>KT.KTG", or its newest
// dated copy; nothing when there is neither.
std::optional<std::filesystem::path> SeasonFileIn(const std::filesystem::path& folder,
                                                  std::string_view season);

// The season before season (a plain year) for division,
// from the season files in folder, each with the prior of the one before
// it; nothing when season is not a plain year or there is no file of the
// year before with a game of division.
std::optional<PreviousSeason> FindPreviousSeason(const std::filesystem::path& folder,
                                                 std::string_view season,
                                                 std::string_view division);

}  // namespace kicktab
