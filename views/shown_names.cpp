/*
 * Keeps one table of English club names for the whole process, filled by installing a loaded
 * table. ShownClubName reads the table only while the interface language is English.
 * LeagueClubName maps a typed name back to the league's spelling.
 */
#include "views/shown_names.h"

#include "data/ascii_case.h"
#include "texts/language.h"

namespace kicktab {

namespace {

ClubNameTable& EnglishNames() {
    // A function-local static, built on first use.
    static ClubNameTable names;
    return names;
}

}  // namespace

void InstallEnglishClubNames(ClubNameTable names) { EnglishNames() = std::move(names); }

std::vector<Status> InstallEnglishClubNamesOfThisRun() {
    ClubNameTable names;
    // Load problems are returned, but whatever names were loaded are still installed.
    std::vector<Status> problems = LoadEnglishClubNames(names);
    InstallEnglishClubNames(std::move(names));
    return problems;
}

std::string ShownClubName(std::string_view leagueName) {
    std::string name(leagueName);
    // In any other language the league's own name is shown.
    if (CurrentLanguage() != Language::English) return name;
    const auto it = EnglishNames().find(name);
    return it == EnglishNames().end() ? name : it->second;
}

std::string LeagueClubName(std::string_view name, std::span<const std::string> leagueNames) {
    // An exact league name wins first; then English names are compared ignoring ASCII case. An
    // empty string means no match.
    for (const std::string& league : leagueNames)
        if (league == name) return league;
    for (const std::string& league : leagueNames) {
        const auto it = EnglishNames().find(league);
        if (it != EnglishNames().end() && SameIgnoringAsciiCase(it->second, name)) return league;
    }
    return {};
}

}  // namespace kicktab
