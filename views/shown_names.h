// Club names as a person reads them. In English the clubs with an English
// name show it; every other club, and every club in Japanese, shows the
// league's name. The season's data keep the league's names: a name is
// translated only where a view, chart or picture puts it in front of a
// person; a picked row names its club by the pane's RowClubs.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/club_names.h"

namespace kicktab {

// The English names used from now on (read once at start, data/club_names.h);
// an empty table shows the league's names in English too. Call it while no
// other thread shows names.
void InstallEnglishClubNames(ClubNameTable names);

// Reads this run's English names (LoadEnglishClubNames) and installs them;
// returns the lines it left out, for the caller to tell where it can.
std::vector<Status> InstallEnglishClubNamesOfThisRun();

// The name shown for a club with the league's name leagueName, in the
// current language (texts/language.h).
std::string ShownClubName(std::string_view leagueName);

// The league's name of the club of leagueNames that name stands for,
// whatever the current language: the league's name itself, else the club
// whose English name it is, in any case of the ASCII letters ("kashima").
// Empty when it names none of them.
std::string LeagueClubName(std::string_view name, std::span<const std::string> leagueNames);

}  // namespace kicktab
