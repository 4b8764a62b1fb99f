// Small hand-made seasons for the prediction tests: clubs, games with or
// without a result, and the standings computed over them.
#pragma once

#include <string>
#include <vector>

#include "data/tables.h"

namespace kicktab::test {

struct GameSpec {
    int Matchday;
    int GameNo;
    std::string Home;  // UTF-8; stored as code page 932
    std::string Away;
    int HomeGoals = -1;  // -1: no result yet
    int AwayGoals = -1;
    std::string Date = "26/03/01";
};

// Clubs in the order given, every game written into both clubs' slots
// (results with ResultSource 0), then ComputeCumulative and ComputeRanks.
SeasonData MakeSeason(int maxMatchday, const std::vector<std::string>& clubs,
                      const std::vector<GameSpec>& games, const std::string& season = "2026",
                      const std::string& category = "J1");

// The team record of a club (UTF-8 name); fails the test when absent.
const TeamRec& Club(const SeasonData& data, const std::string& nameUtf8);

// Four clubs over three matchdays of two games each; only matchday 1 is
// played: Alpha 2-0 Bravo, Charlie 1-1 Delta. Ranks after it: Alpha 1,
// Charlie 2, Delta 3, Bravo 4.
//   md 2: 1 Bravo-Charlie, 2 Delta-Alpha;  md 3: 1 Alpha-Charlie, 2 Bravo-Delta
std::vector<GameSpec> FourClubGames();
SeasonData FourClubSeason();

}  // namespace kicktab::test
