// Club names as a person reads them. In English the clubs with an English
// name show it; every other club, and every club in Japanese, shows the
// league's name. The season's data keep the league's names: a name is
// translated only where a view, chart or picture puts it in front of a
// person, and read back to the league's name where a shown name is picked.
#pragma once

#include <string>
#include <string_view>

#include "data/club_names.h"
#include "data/tables.h"

namespace kicktab {

// The English names used from now on (read once at start, data/club_names.h);
// an empty table shows the league's names in English too. Call it while no
// other thread shows names.
void InstallEnglishClubNames(ClubNameTable names);

// The name shown for a club named in code page 932, as UTF-8, in the
// current language (texts/language.h).
std::string ShownClubName(std::string_view cp932Name);

// The league's name (code page 932) of the season's club that is shown as
// shownUtf8, or shownUtf8 itself in code page 932 when no club is (a name
// typed by hand, a club of no season).
std::string LeagueNameOfShown(const SeasonData& data, std::string_view shownUtf8);

}  // namespace kicktab
