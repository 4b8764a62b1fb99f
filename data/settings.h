// The settings file "Kicktab.ini": key=value lines in code page 932, read
// once at start and written once at close. A file saved in UTF-8 (by hand)
// is read as well (TextFileToUtf8); the program writes code page 932.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/file_io.h"
#include "data/platform.h"
#include "data/zones.h"

namespace kicktab {

inline constexpr const char* kSettingsFileName = "Kicktab.ini";

// The base team's name when there is none ("Team=Non"). An empty name, as a
// first start without "Team=" leaves it, means none as well.
inline constexpr std::string_view kNoBaseTeam = "Non";
inline bool IsNoBaseTeam(std::string_view name) { return name.empty() || name == kNoBaseTeam; }
inline constexpr int32_t kDesignedFontSize = 9;  // points: font height -12 at 96 dpi
inline constexpr int32_t kMinFontSize = 6;
inline constexpr int32_t kMaxFontSize = 72;
// Seasons simulated for the rank-probability view.
inline constexpr int32_t kDefaultSimulationRuns = 100'000;
inline constexpr int32_t kMinSimulationRuns = 1;
inline constexpr int32_t kMaxSimulationRuns = 100'000'000;
inline constexpr std::size_t kDataFileNameBytes = 255;
inline constexpr std::size_t kWebAddressBytes = 199;
inline constexpr std::size_t kWebTemplateBytes = 1023;
inline constexpr std::size_t kLanguageBytes = 15;
// Twelve short lines; a larger file is not a settings file and is refused
// like one that cannot be opened.
inline constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;

// The user's choices. Texts are UTF-8, cut to their fields' widths in code
// page 932 bytes. The values here are the start values; a key absent from
// the file leaves its field alone.
struct Settings {
    std::string DataFileName;              // "FILE=", file name without folder
    std::string WebAddress;                // "Web="
    int32_t LayoutIndex = 0;               // "CBOX=": 0 one grid, 1 side by side, 2 stacked
    std::string BaseTeam;                  // "Team=", "Non" for none
    int32_t FontSize = kDesignedFontSize;  // "Font=", points
    int32_t DivisionIndex = 0;             // "Categ=": 0 "J1", 1 "J2", 2 "J3"
    int32_t RunOnPastUnplayed = 0;         // "RuiDispSW="
    int32_t StartView = 10;                // "SW=": view of grid <1> at start
    int32_t SimulationRuns = kDefaultSimulationRuns;  // "Runs="
    // "ZonesJ1=", "ZonesJ2=", "ZonesJ3=": the zones chosen for each division,
    // by DivisionIndex; an empty list means the league's defaults (see
    // ZonesForDivision).
    std::array<std::vector<Zone>, 3> DivisionZones;
    // "WebTemplate=": the address of a season's results page, with "{year}"
    // and "{division}" to fill in; empty for the program's own.
    std::string WebTemplate;
    bool FetchOnStart = false;  // "FetchOnStart=": fetch the results at each start
    // "Language=": the language the user chose in the menu, "ja" or "en";
    // empty (and not written) while none was chosen: the locale decides.
    std::string Language;

    friend bool operator==(const Settings&, const Settings&) = default;
};

// Reads the file at path into settings. Keys are matched ignoring letter
// case; a key given twice takes its last line; texts are cut to their
// fields. A font size outside 6..72 points is held at 6 or 72 (a value
// without a number gives the designed 9), a box index outside 0..2 gives 0.
// A run count without a number or outside kMinSimulationRuns..
// kMaxSimulationRuns gives kDefaultSimulationRuns. Zones that ParseZones
// refuses give the league's defaults (an empty list).
// When the file cannot be read, the failure is SettingsUnreadable with the
// path, and settings keep their values.
Status ReadSettings(const std::filesystem::path& path, Settings& settings);

// The lines, CR LF each, as the file's whole new content (code page 932; a
// character it cannot hold becomes the substitute '?'): the eight keys that
// every version has written, then "Runs=", the three zone lists,
// "WebTemplate=" and "FetchOnStart=", so that a reader of the older keys
// alone still finds them where it did; "Language=" last, and only once the
// user has chosen a language.
std::string FormatSettings(const Settings& settings);

// Writes the file whole (the old one stays on failure, which is
// SettingsNotWritten with the path).
Status WriteSettings(const std::filesystem::path& path, const Settings& settings,
                     const WriteFault* fault = nullptr);

// The grid measures that follow from the font: CellUnit is the pixel width
// of "0" in the grid font; the default row height is CellUnit * 2.2, cut to
// a whole number.
struct GridMeasure {
    int32_t CellUnit = 0;
    int32_t RowHeight = 0;
};
GridMeasure MeasureGridFont(TextMeasure& measure, int32_t fontPointSize);

}  // namespace kicktab
