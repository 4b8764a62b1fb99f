/*
 * Finds earlier seasons' result files in the program folder and reads them for the match model.
 * SeasonFileIn picks the file of a season, either the plain one or the newest dated copy.
 * ReadPreviousSeason imports one division from that file, and also the division above when the
 * same bytes hold it. FindPreviousSeason walks back year by year until a file is missing, then
 * links each season's prior to the season before it, oldest first, so that every prior rests on a
 * finished one.
 */
#include "session/previous_season.h"

#include <system_error>
#include <vector>

#include "data/file_io.h"
#include "data/file_name.h"
#include "data/import.h"
#include "data/numbers.h"
#include "data/program_folder.h"
#include "data/season_games.h"

namespace kicktab {

namespace {

// The division of bytes as the import reads it; false when it holds none.
bool ImportDivision(const std::string& bytes, std::string_view division, SeasonData& data) {
    SetResultText(data, bytes);
    return ImportResultText(data, division, nullptr).Ok();
}

}  // namespace

// Only J2 and J3 have a division above; J1 and any other text give an empty string, which
// ReadPreviousSeason takes as no division above.
std::string DivisionAbove(std::string_view division) {
    if (division == "J2") return "J1";
    if (division == "J3") return "J2";
    return {};
}

Status ReadPreviousSeason(const std::filesystem::path& file, std::string_view division,
                          PreviousSeason& previous, std::string* season) {
    std::string bytes;
    if (Status read = ReadWholeFile(file, bytes, kMaxResultFileBytes); !read.Ok()) return read;
    SeasonData data;
    if (!ImportDivision(bytes, division, data))
        return Status::Failure(StatusCode::NoGameOfDivision, file.string())
            .WithName(std::string(division));
    // The prior is left empty here; FindPreviousSeason fills it once the season before this one
    // has been read.
    previous = PreviousSeason{CollectSeasonGames(data), {}, {}};
    if (season) *season = data.Season;
    // The same bytes are imported again for the division above; if they hold none of its games,
    // DivisionAbove stays empty and the read still succeeds.
    if (const std::string above = DivisionAbove(division); !above.empty()) {
        SeasonData aboveData;
        if (ImportDivision(bytes, above, aboveData))
            previous.DivisionAbove = CollectSeasonGames(aboveData).Clubs;
    }
    return {};
}

std::optional<std::filesystem::path> SeasonFileIn(const std::filesystem::path& folder,
                                                  std::string_view season) {
    const std::string safe = SafeFileNamePart(season);
    // For the season text "2024", when the name-making leaves it as it is, this looks for
    // "2024KT.KTG" before any dated copy.
    const std::string plain = safe + "KT.KTG";
    if (std::filesystem::is_regular_file(FolderFile(folder, plain)))
        return FolderFile(folder, plain);
    // Dated copies "<season>KT_yyyymmdd.KTG": the newest date names the largest.
    const std::string prefix = safe + "KT_";
    std::optional<std::filesystem::path> newest;
    std::string newestName;
    // With the error_code overload, a folder that cannot be listed gives an empty loop and so no
    // file, instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The prefix plus eight date characters plus ".KTG" is 12 characters longer than the
        // prefix. Because every kept name has the same length and prefix, a plain string
        // comparison orders them by date: "2024KT_20250101.KTG" beats "2024KT_20241231.KTG".
        if (name.size() != prefix.size() + 12 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".KTG") != 0 || !entry.is_regular_file(error))
            continue;
        if (!newest || name > newestName) {
            newest = entry.path();
            newestName = name;
        }
    }
    return newest;
}

std::optional<PreviousSeason> FindPreviousSeason(const std::filesystem::path& folder,
                                                 std::string_view season,
                                                 std::string_view division) {
    const int32_t year = PlainYear(season);
    // PlainYear gives 0 for a season text that is not a plain year, and then nothing is looked
    // for.
    if (year == 0) return std::nullopt;
    // Newest first, back to the first year without a file of the division.
    std::vector<PreviousSeason> found;
    // For season "2025" this looks for 2024, then 2023, and so on back to 2015 at most; if 2023
    // has no file, the chain holds only 2024.
    for (int32_t back = 1; back <= kPreviousSeasonsRead; ++back) {
        const std::string earlier = std::to_string(year - back);
        const auto file = SeasonFileIn(folder, earlier);
        if (!file) break;
        PreviousSeason previous;
        std::string read;
        // A file that cannot be read, holds no game of the division, or whose own season text
        // differs from the year in its name also ends the chain there.
        if (!ReadPreviousSeason(*file, division, previous, &read).Ok() || read != earlier) break;
        found.push_back(std::move(previous));
    }
    if (found.empty()) return std::nullopt;
    // Each season's prior from the one before it, oldest first.
    for (std::size_t i = found.size() - 1; i > 0; --i)
        found[i - 1].Prior = BuildSeasonPrior(found[i - 1].Division, found[i]);
    // The front entry is the newest season, the year just before the one shown, and it now carries
    // the priors of every older season found.
    return std::move(found.front());
}

}  // namespace kicktab
