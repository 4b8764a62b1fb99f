/*
 * Reads a prediction file back into the table. LoadPredictionFile reads the bytes up to a size cap
 * and converts them to UTF-8. LoadPredictionText then splits the text into lines: it keeps the
 * last YYYY= value, checks it and the division at each L= line, and sends every other line through
 * ApplyGameLine to ApplyPredictionLine. ApplyPredictionLine picks the row the line belongs to.
 */
#include "prediction/prediction_load.h"

#include <vector>

#include "data/file_io.h"
#include "data/numbers.h"
#include "data/text_field.h"
#include "data/text_file.h"
#include "prediction/score_number.h"
#include "prediction/simu_table.h"

namespace kicktab {

namespace {

// Only the first five fields are used; splitting stops after seven, so anything beyond them is
// never scanned.
constexpr int kMaxLineFields = 7;

// Only ASCII lowercase letters are folded, so the prefix must be written in uppercase.
bool StartsWithNoCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Fields between commas; runs of commas count as one, so no field is empty.
std::vector<std::string_view> SplitAtCommas(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // For example "3,,12,W,1,0" gives {"3","12","W","1","0"}, because the empty field between the
    // doubled commas vanishes.
    while (i < n && static_cast<int>(fields.size()) < kMaxLineFields) {
        while (i < n && line[i] == ',') ++i;
        if (i >= n) break;
        const std::size_t start = i;
        while (i < n && line[i] != ',') ++i;
        fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

void ApplyGameLine(GridModel& grid, std::string_view line) {
    const std::vector<std::string_view> f = SplitAtCommas(line);
    // Blank lines and short lines are dropped silently, with no status.
    if (f.size() < 5) return;
    int32_t m = 0, n = 0, h = 0, a = 0;
    // Matchday and game number are only bounded to nine digits; scores must also lie in 0..999.
    if (!ReadBoundedNumber(f[0], &m) || !ReadBoundedNumber(f[1], &n) || !ReadScore(f[3], &h) ||
        !ReadScore(f[4], &a))
        return;
    ApplyPredictionLine(grid, m, n, f[2], h, a);
}

}  // namespace

bool ApplyPredictionLine(GridModel& grid, int32_t m, int32_t n, std::string_view w, int32_t h,
                         int32_t a) {
    for (int r = 1; r < grid.RowCount(); ++r) {
        // A predicted row is never overwritten, whether it was filled by hand or by an earlier
        // line.
        if (IsPredictedRow(grid, r)) continue;
        const int32_t rm = ReadNumber(grid.Cell(kSimuColMatchdayNo, r));
        const int32_t rn = ReadNumber(grid.Cell(kSimuColSeq, r));
        // Because of this, the search ends at the first unpredicted row past matchday m. With m 3,
        // the first open row of matchday 4 returns false.
        if (m < rm) return false;  // rows run in ascending matchday order
        if (m != rm || n != rn) continue;
        // Game numbers may have shifted since saving: the winner must be one
        // of this game's clubs unless the line is a draw.
        if (w != kSimuDraw && w != grid.Cell(kSimuColHome, r) && w != grid.Cell(kSimuColAway, r))
            continue;
        grid.SetCell(kSimuColWinner, r, std::string(w));
        grid.SetCell(kSimuColHomeGoals, r, std::to_string(h));
        grid.SetCell(kSimuColAwayGoals, r, std::to_string(a));
        return true;
    }
    return false;
}

Status LoadPredictionText(GridModel& grid, const SeasonData& data, std::string_view text) {
    std::string year;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Dropping a trailing CR lets CR LF and bare LF line ends read alike.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The line's length as the file (code page 932) has it.
        if (line.size() > kPredictionLineBytes && Cp932Length(line) > kPredictionLineBytes)
            continue;
        if (StartsWithNoCase(line, "YYYY=")) {
            // The rest of the line is taken untrimmed as the year, then compared exactly at the
            // next L= line.
            year.assign(line.substr(5));
        } else if (StartsWithNoCase(line, "L=")) {
            const std::string_view division = line.substr(2);
            // The return is immediate, so game lines applied before the L= line stay in the table.
            if (division != data.Category || year != data.Season)
                return Status::Failure(StatusCode::PredictionSeasonMismatch)
                    .WithDetail(year)
                    .WithName(std::string(division));
        } else {
            ApplyGameLine(grid, line);
        }
    }
    return Status();
}

Status LoadPredictionFile(GridModel& grid, const SeasonData& data,
                          const std::filesystem::path& path) {
    std::string bytes;
    // A refused or oversized read returns before the table is touched.
    if (const Status read = ReadWholeFile(path, bytes, kMaxPredictionFileBytes); !read.Ok())
        return read.Within(StatusCode::PredictionFileUnreadable, path.string());
    return LoadPredictionText(grid, data, TextFileToUtf8(bytes));
}

}  // namespace kicktab
