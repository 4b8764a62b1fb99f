// The command line of kicktab-table, read with CLI11: one table of options,
// from which --help is made too. A new option is one entry of OptionTable
// (table_options.cpp), one field here, and one entry in kicktab-table.1.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/settings.h"
#include "data/zones.h"
#include "texts/language.h"
#include "views/grid_text.h"
#include "views/season_analysis.h"
#include "views/view_id.h"

namespace kicktab {

struct TableOptions {
    std::string File;
    std::string Division = "J1";
    ViewId View = ViewId::LatestStandings;
    bool ViewGiven = false;
    std::string Base{kNoBaseTeam};  // UTF-8
    std::optional<std::string> Matchday;
    bool HomeOnly = false;
    int RuiDisp = 0;
    int CellUnit = 7;
    TextEncoding Encoding = TextEncoding::Utf8;
    std::optional<std::string> Predictions;
    // A result file of the season before: the match model's prior.
    std::optional<std::string> Previous;
    // The time a fetch of FILE as an address may take.
    std::chrono::milliseconds Timeout{30'000};
    bool CellUnitGiven = false;
    // The run's settings on standard error before the table.
    bool Verbose = false;
    bool EncodingGiven = false;

    // View 110's runs and seed, and zones that stand in for the division's
    // for this run (views 110 and 111, and the charts' zone bands).
    int32_t Runs = kDefaultSimulationRuns;
    uint64_t Seed = kDefaultSimulationSeed;
    std::optional<std::vector<Zone>> Zones;

    // Pictures instead of text: the files, and a chart's size in pixels.
    std::optional<std::string> Png;
    std::optional<std::string> Svg;
    int Width = 1200;
    int Height = 800;
    bool SizeGiven = false;

    // The language of the table's words and of --help.
    Language Lang = Language::Japanese;

    bool DrawsPicture() const { return Png || Svg; }
};

// The sizes a chart picture may have, in pixels, for --width and --height.
inline constexpr int kMinPictureSide = 200;
inline constexpr int kMaxPictureSide = 8000;

// Reads the command line into options, and makes the language it names
// (or the locale's) the texts' before --help is made. Returns 0 when the tool goes on,
// 2 after a usage error (its message on standard error), -1 after --help,
// --list-views or --version (printed on standard output; the tool then ends with 0).
int ParseTableOptions(int argc, char** argv, TableOptions& options);

}  // namespace kicktab
