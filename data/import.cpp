#include "data/import.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "data/file_io.h"
#include "data/numbers.h"
#include "data/program_folder.h"
#include "data/standings.h"
#include "data/text_field.h"
#include "data/text_file.h"

namespace kicktab {
namespace {

// The 2015 and 2016 J1 seasons were played in two stages whose matchdays
// both start at 1; the import joins them into one season.
bool IsTwoStageSeason(const std::string& season) { return season == "2015" || season == "2016"; }

// Splits a kept line at its TABs, up to kMaxFields fields; the rest of a
// longer line stays joined to the last field.
void SplitFields(GameRec& game, const char* lineEnd) {
    char* p = const_cast<char*>(game.Field[0]);
    for (int f = 1; f < kMaxFields; ++f) {
        char* tab = static_cast<char*>(std::memchr(p, '\t', static_cast<std::size_t>(lineEnd - p)));
        if (tab == nullptr) break;
        *tab = '\0';
        p = tab + 1;
        game.Field[f] = p;
    }
}

// The bytes of a line up to and including its second TAB, as ReadSeasonAndCategory
// finds them; empty when the line has fewer TABs.
std::string_view SeasonAndCategoryPrefix(const char* line) {
    const char* tab1 = std::strchr(line, '\t');
    const char* tab2 = tab1 ? std::strchr(tab1 + 1, '\t') : nullptr;
    return tab2 ? std::string_view(line, static_cast<std::size_t>(tab2 + 1 - line))
                : std::string_view();
}

// Line pass: every line end becomes a zero byte and each line of the chosen
// division becomes a GameRec split at its TABs.
void LinePass(SeasonData& data, std::string_view choice) {
    static const GameRec kNoFields;
    char* const buf = data.TextBuf.data();
    const std::size_t len = static_cast<std::size_t>(data.TextLen);
    // Season and division repeat on line after line: they are read again
    // only when the line's start up to its second TAB differs from the last
    // one read (copied, since a kept line's TABs become zero bytes).
    std::string readPrefix;
    bool selected = false;
    bool kept = false;
    bool keptCopyStale = true;
    std::string keptSeason, keptCategory;
    std::size_t start = 0;
    // A results page line takes about a hundred bytes.
    data.GameL.reserve(len / 64 + 1);
    while (start < len) {
        char* lf = static_cast<char*>(std::memchr(buf + start, '\n', len - start));
        const std::size_t end = lf ? static_cast<std::size_t>(lf - buf) : len;
        if (lf) *lf = '\0';
        // Only a CR directly before the LF belongs to the line end.
        std::size_t lineEnd = end;
        if (end > start && buf[end - 1] == '\r') buf[--lineEnd] = '\0';
        char* const line = buf + start;
        if (line[0] != '\0' || lf) {
            if (readPrefix.empty() || lineEnd - start < readPrefix.size() ||
                std::memcmp(line, readPrefix.data(), readPrefix.size()) != 0) {
                ReadSeasonAndCategory(data, line);
                selected = IsSelectedCategory(data, choice);
                readPrefix.assign(SeasonAndCategoryPrefix(line));
                keptCopyStale = true;
            }
            if (selected) {
                if (keptCopyStale) {
                    keptSeason = data.Season;
                    keptCategory = data.Category;
                    keptCopyStale = false;
                }
                kept = true;
                data.GameL.push_back(kNoFields);
                GameRec& game = data.GameL.back();
                game.Field[0] = line;
                game.LineNo = static_cast<int32_t>(data.GameL.size());
                SplitFields(game, buf + lineEnd);
            }
        }
        start = end + 1;
    }
    // The season of the games, not of whatever text follows the table: it
    // names the season file and decides the stage joining.
    if (kept) {
        data.Season = keptSeason;
        data.Category = keptCategory;
    }
}

// The number behind the matchday text's first two code page 932 bytes, its
// first character ("第12節第1日"). Two single-byte characters count as well;
// a cut that would split a character reads no number.
int32_t ReadMatchdayNumber(const char* field) {
    if (field == nullptr) return 0;
    const std::string_view text(field);
    const std::string_view rest = AfterCp932Bytes(text, 2);
    if (Cp932Length(text.substr(0, text.size() - rest.size())) > 2) return 0;
    // A number too long for 32 bits could otherwise land inside 1..999; it
    // is no matchday, and 0 drops the line.
    const Decimal d = ReadDecimal(rest, 0, kMaxNumberDigits);
    return d.TooLong ? 0 : d.Value;
}

// Field pass: fields, Category, matchdays with the stages joined, and
// MaxMatchday. Games whose matchday lies outside 1..999 are dropped.
void FieldPass(SeasonData& data) {
    const bool twoStage = IsTwoStageSeason(data.Season);
    int32_t maxN = 0;
    int32_t stageEnd = 0;
    // Category ends as the last game's division; only the stage joining
    // needs each game's own.
    if (!twoStage) {
        const GameRec& last = data.GameL.back();
        AssignFitted(data.Category, last.Field[kColumnDivision] ? last.Field[kColumnDivision] : "",
                     kCategoryBytes);
    }
    for (std::size_t i = 0; i < data.GameL.size(); ++i) {
        GameRec& game = data.GameL[i];
        if (twoStage)
            AssignFitted(data.Category,
                         game.Field[kColumnDivision] ? game.Field[kColumnDivision] : "",
                         kCategoryBytes);
        const int32_t n = ReadMatchdayNumber(game.Field[kColumnMatchday]);
        int64_t matchday = n;
        // A dropped line must not move the stage end either.
        if (n >= 1 && n <= kMaxMatchdayNumber) {
            if (twoStage && data.Category == "J1 1st") {
                // Counting this line too: a stage whose last matchday has one
                // game must still end at that matchday.
                stageEnd = std::max({stageEnd, maxN, n});
            } else if (twoStage && data.Category == "J1 2nd") {
                matchday = static_cast<int64_t>(n) + stageEnd;
            }
        }
        if (n < 1 || matchday > kMaxMatchdayNumber) {
            game.Matchday = 0;  // dropped below
            continue;
        }
        game.Matchday = static_cast<int32_t>(matchday);
        maxN = std::max(maxN, n);
    }
    std::erase_if(data.GameL, [](const GameRec& g) { return g.Matchday == 0; });
    int64_t max = maxN;
    if (twoStage) {
        max += stageEnd;
        data.Category = FitField(data.Category, 2);
    }
    data.MaxMatchday = static_cast<int32_t>(std::min<int64_t>(max, kMaxMatchdayNumber));
}

}  // namespace

Status ReadResultFile(SeasonData& data, const std::string& folder, const std::string& fileName) {
    ClearTables(data);
    const std::filesystem::path path = FolderFile(folder, fileName);
    // A season is a few hundred kilobytes; a file picked by mistake (a
    // video, a disk image, a device) must not fill the memory or overflow
    // TextLen.
    std::string bytes;
    if (fileName.empty() || !ReadWholeFile(path, bytes, kMaxResultFileBytes).Ok())
        return Status::Failure(StatusCode::ResultFileUnreadable, fileName);
    SetResultText(data, bytes);
    // A file's text ends at its first zero byte.
    data.TextLen = static_cast<int32_t>(std::strlen(data.TextBuf.data()));
    return Status();
}

void SetResultText(SeasonData& data, std::string_view fileBytes) {
    ClearTables(data);
    const std::string text = TextFileToUtf8(fileBytes);
    data.TextBuf.reserve(text.size() + 1);  // one allocation, the zero byte included
    data.TextBuf.assign(text.begin(), text.end());
    data.TextBuf.push_back('\0');
    data.TextLen = static_cast<int32_t>(text.size());
}

Status ImportResultText(SeasonData& data, std::string_view division, BusyCursor* busy) {
    BusyScope hourglass(busy);
    const std::string choice = FitField(division, 4);

    // The import replaces the whole season, whatever the tables held.
    data.GameL.clear();
    data.TeamL.clear();
    data.MaxMatchday = 0;
    // Every pass below relies on a zero byte at TextLen.
    const std::size_t held = data.TextBuf.size();
    if (data.TextLen >= 0 && static_cast<std::size_t>(data.TextLen) < held) {
        data.TextBuf[static_cast<std::size_t>(data.TextLen)] = '\0';
    } else {
        const void* zero = held == 0 ? nullptr : std::memchr(data.TextBuf.data(), '\0', held);
        if (zero == nullptr) data.TextBuf.push_back('\0');
        data.TextLen = static_cast<int32_t>(std::strlen(data.TextBuf.data()));
    }

    LinePass(data, choice);
    if (!data.GameL.empty()) FieldPass(data);
    if (data.GameL.empty()) {
        data.MaxMatchday = 0;
        return Status::Failure(StatusCode::NoGameOfDivision).WithName(std::string(division));
    }
    // The results page lists the games by matchday already; sort only when not.
    // CompareGames' order: matchday, then line.
    auto before = [](const GameRec& a, const GameRec& b) {
        return a.Matchday != b.Matchday ? a.Matchday < b.Matchday : a.LineNo < b.LineNo;
    };
    if (!std::is_sorted(data.GameL.begin(), data.GameL.end(), before))
        std::sort(data.GameL.begin(), data.GameL.end(), before);
    FillTeamTables(data);
    return Status();
}

}  // namespace kicktab
