// Synthetic seasons in the league's result-text format, for the demo data,
// the tests and the benchmarks. Made-up clubs only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kicktab::gen {

struct SeasonGenOptions {
    int Clubs = 22;
    std::string Division = "J1";  // UTF-8; two-stage seasons add " 1st"/" 2nd"
    int Season = 2026;
    int Played = 30;        // matchdays (counted over both stages) with results
    bool TwoStage = false;  // the 2015 format: two single round robins
    uint32_t Seed = 1;
    bool LongName = false;  // the last club gets a name longer than 15 bytes
};

// Club names (UTF-8) in table order; at most 15 bytes each in code page 932
// unless LongName is set.
std::vector<std::string> ClubNames(int clubs, bool longName);

// The header line of the results page (UTF-8, no line end).
std::string HeaderLine();

// The whole result text: code page 932 bytes, CR LF line ends, a header
// line, then one line per game in matchday order. Double round robin (each
// pair home and away); an odd number of clubs gives a bye every matchday.
// Matchdays after Played have "VS"; a few games are postponed to a
// Wednesday three weeks on (played then if that lies within Played, else
// undated "未定" and "VS"); one game is "中止". Deterministic from Seed.
std::string GenerateSeasonText(const SeasonGenOptions& options);

// Number of matchdays of a season (over both stages).
int MatchdayCount(int clubs);

}  // namespace kicktab::gen
