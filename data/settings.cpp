#include "data/settings.h"

#include <algorithm>
#include <array>

#include "data/cp932.h"
#include "data/numbers.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "data/text_file.h"

namespace kicktab {
namespace {

bool StartsWithIgnoringCase(std::string_view line, std::string_view key) {
    if (line.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        char k = key[i];
        if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
        if (c != k) return false;
    }
    return true;
}

int32_t BoxIndex(std::string_view value) {
    const int32_t n = ReadNumber(value);
    return (n >= 0 && n <= 2) ? n : 0;
}

// The zone keys, by DivisionIndex.
constexpr std::array<std::string_view, 3> kZoneKeys = {"ZonesJ1=", "ZonesJ2=", "ZonesJ3="};

int32_t SimulationRuns(std::string_view value) {
    // Unlike the font size, a run count out of range is not held at the
    // nearest end: 0 or ten billion runs is a slip, not a wish for 1 or
    // the most, so it gives the usual count.
    const int32_t runs = ReadNumber(value);
    return StartsWithNumber(value) && runs >= kMinSimulationRuns && runs <= kMaxSimulationRuns
               ? runs
               : kDefaultSimulationRuns;
}

void ApplyLine(std::string_view line, Settings& s) {
    // Keys in the order the program has always tried them.
    auto value = [&](std::string_view key) { return line.substr(key.size()); };
    if (StartsWithIgnoringCase(line, "FILE=")) {
        s.DataFileName = FitField(value("FILE="), kDataFileNameBytes);
    } else if (StartsWithIgnoringCase(line, "CBOX=")) {
        s.LayoutIndex = BoxIndex(value("CBOX="));
    } else if (StartsWithIgnoringCase(line, "Web=")) {
        s.WebAddress = FitField(value("Web="), kWebAddressBytes);
    } else if (StartsWithIgnoringCase(line, "Team=")) {
        s.BaseTeam = FitField(value("Team="), kTeamNameBytes);
    } else if (StartsWithIgnoringCase(line, "Font=")) {
        // A size out of range (one font step too many) is held at the nearest
        // size; only a value with no number at all gives the designed size.
        const std::string_view text = value("Font=");
        s.FontSize = StartsWithNumber(text)
                         ? std::clamp(ReadNumber(text), kMinFontSize, kMaxFontSize)
                         : kDesignedFontSize;
    } else if (StartsWithIgnoringCase(line, "Categ=")) {
        s.DivisionIndex = BoxIndex(value("Categ="));
    } else if (StartsWithIgnoringCase(line, "RuiDispSW=")) {
        s.RunOnPastUnplayed = ReadNumber(value("RuiDispSW="));
    } else if (StartsWithIgnoringCase(line, "SW=")) {
        s.StartView = ReadNumber(value("SW="));
    } else if (StartsWithIgnoringCase(line, "WebTemplate=")) {
        s.WebTemplate = FitField(value("WebTemplate="), kWebTemplateBytes);
    } else if (StartsWithIgnoringCase(line, "FetchOnStart=")) {
        s.FetchOnStart = ReadNumber(value("FetchOnStart=")) != 0;
    } else if (StartsWithIgnoringCase(line, "Language=")) {
        s.Language = FitField(value("Language="), kLanguageBytes);
    } else if (StartsWithIgnoringCase(line, "Runs=")) {
        s.SimulationRuns = SimulationRuns(value("Runs="));
    } else {
        for (std::size_t d = 0; d < kZoneKeys.size(); ++d) {
            if (!StartsWithIgnoringCase(line, kZoneKeys[d])) continue;
            // Text the reader refuses is not the user's choice: the league's
            // defaults stand in for it.
            s.DivisionZones[d] = ParseZones(value(kZoneKeys[d])).value_or(std::vector<Zone>{});
        }
    }
}

}  // namespace

Status ReadSettings(const std::filesystem::path& path, Settings& settings) {
    std::string bytes;
    if (const Status read = ReadWholeFile(path, bytes, kMaxSettingsFileBytes); !read.Ok())
        return read.Within(StatusCode::SettingsUnreadable, path.string());
    // Written in code page 932; one saved by hand in UTF-8 reads as well.
    const std::string text = TextFileToUtf8(bytes);
    // Whole lines, however long: the file name may take 255 bytes and must
    // read back as it was written.
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A zero byte ends the line as it ends a C string.
        line = line.substr(0, line.find('\0'));
        ApplyLine(line, settings);
    }
    return Status();
}

std::string FormatSettings(const Settings& s) {
    std::string out;
    auto line = [&out](std::string_view key, std::string_view value) {
        out.append(key).append(value).append("\r\n");
    };
    line("FILE=", s.DataFileName);
    line("Web=", s.WebAddress);
    line("CBOX=", std::to_string(s.LayoutIndex));
    line("Team=", s.BaseTeam);
    line("Font=", std::to_string(s.FontSize));
    line("Categ=", std::to_string(s.DivisionIndex));
    line("RuiDispSW=", std::to_string(s.RunOnPastUnplayed));
    line("SW=", std::to_string(s.StartView));
    line("Runs=", std::to_string(s.SimulationRuns));
    for (std::size_t d = 0; d < kZoneKeys.size(); ++d)
        line(kZoneKeys[d], FormatZones(s.DivisionZones[d]));
    line("WebTemplate=", s.WebTemplate);
    line("FetchOnStart=", s.FetchOnStart ? "1" : "0");
    if (!s.Language.empty()) line("Language=", s.Language);
    return Utf8ToCp932(out);
}

Status WriteSettings(const std::filesystem::path& path, const Settings& settings,
                     const WriteFault* fault) {
    if (const Status written = WriteWholeFile(path, FormatSettings(settings), fault); !written.Ok())
        return written.Within(StatusCode::SettingsNotWritten, path.string());
    return Status();
}

GridMeasure MeasureGridFont(TextMeasure& measure, int32_t fontPointSize) {
    GridMeasure g;
    g.CellUnit = measure.TextWidth("0", fontPointSize);
    // Integer arithmetic: 2.2 in floating point would cut some products one low.
    g.RowHeight = static_cast<int32_t>(static_cast<int64_t>(g.CellUnit) * 22 / 10);
    return g;
}

}  // namespace kicktab
