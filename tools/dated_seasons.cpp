/*
 * Reads a result file once and imports its text once for each division J1, J2 and J3, keeping
 * every division that imports. Each kept division gets its games as CollectSeasonGames gives them,
 * plus one yymmdd day per game taken from the home club's stored date. A division that fails to
 * import is skipped. The read fails only when the file itself cannot be read or when no division
 * imports.
 */
#include "tools/dated_seasons.h"

#include <cctype>

#include "data/file_io.h"
#include "data/import.h"
#include "data/numbers.h"

namespace kicktab {
namespace {

constexpr const char* kDivisions[] = {"J1", "J2", "J3"};

bool Digits(const std::string& text, std::size_t at) {
    return std::isdigit(static_cast<unsigned char>(text[at])) &&
           std::isdigit(static_cast<unsigned char>(text[at + 1]));
}

}  // namespace

GameDay ReadGameDay(const std::string& date) {
    if (date.size() != 8 || date[2] != '/' || date[5] != '/' || !Digits(date, 0) ||
        !Digits(date, 3) || !Digits(date, 6))
        return kUndecidedDay;
    // Each pair of digits is placed by weight, so "18/02/23" gives 18*10000 + 2*100 + 23 = 180223.
    // Later dates compare greater only within one century of yy.
    return std::stoi(date.substr(0, 2)) * 10000 + std::stoi(date.substr(3, 2)) * 100 +
           std::stoi(date.substr(6, 2));
}

Status ReadDatedSeasons(const std::filesystem::path& file, std::vector<DatedSeason>& seasons) {
    std::string bytes;
    if (Status read = ReadWholeFile(file, bytes, kMaxResultFileBytes); !read.Ok()) return read;
    bool found = false;
    for (const char* division : kDivisions) {
        SeasonData data;
        SetResultText(data, bytes);
        if (!ImportResultText(data, division, nullptr).Ok()) continue;
        DatedSeason s;
        s.Year = PlainYear(data.Season);
        s.Division = division;
        s.Games = CollectSeasonGames(data);
        for (const SeasonGame& g : s.Games.Games) {
            // The day is read from the home club's record at the game's matchday, so a game's day
            // is whatever date its home club has stored for that matchday.
            const TeamRec& home = *data.TeamL[FindTeam(data, s.Games.Clubs[g.Home])];
            s.Day.push_back(ReadGameDay(home.GameDate[g.Matchday]));
        }
        seasons.push_back(std::move(s));
        found = true;
    }
    if (!found) return Status::Failure(StatusCode::NoGameOfAnyDivision, file.string());
    return {};
}

}  // namespace kicktab
