#include "views/shown_names.h"

#include "texts/language.h"

namespace kicktab {

namespace {

ClubNameTable& EnglishNames() {
    static ClubNameTable names;
    return names;
}

}  // namespace

void InstallEnglishClubNames(ClubNameTable names) { EnglishNames() = std::move(names); }

std::string ShownClubName(std::string_view leagueName) {
    std::string name(leagueName);
    if (CurrentLanguage() != Language::English) return name;
    const auto it = EnglishNames().find(name);
    return it == EnglishNames().end() ? name : it->second;
}

}  // namespace kicktab
