#include "views/shown_names.h"

#include "data/cp932.h"
#include "texts/language.h"

namespace kicktab {

namespace {

ClubNameTable& EnglishNames() {
    static ClubNameTable names;
    return names;
}

}  // namespace

void InstallEnglishClubNames(ClubNameTable names) { EnglishNames() = std::move(names); }

std::string ShownClubName(std::string_view cp932Name) {
    std::string name = Cp932ToUtf8(cp932Name);
    if (CurrentLanguage() != Language::English) return name;
    const auto it = EnglishNames().find(name);
    return it == EnglishNames().end() ? name : it->second;
}

std::string LeagueNameOfShown(const SeasonData& data, std::string_view shownUtf8) {
    for (const auto& team : data.TeamL)
        if (ShownClubName(team->Name) == shownUtf8) return team->Name;
    return Utf8ToCp932(shownUtf8);
}

}  // namespace kicktab
