#include "tools/table_options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "kicktab_version.h"
#include "session/view_commands.h"

namespace kicktab {
namespace {

bool ParseInt(const std::string& text, int& out, long low = -1000000, long high = 1000000) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// Any unsigned 64-bit number in decimal digits (strtoull alone would take a
// sign or blanks in front).
bool ParseSeed(const std::string& text, uint64_t& out) {
    if (text.empty() || text.size() > 20 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    out = value;
    return true;
}

// One entry per option, in the order --help lists them. An option with a
// value name takes a value, which Apply checks and stores (false: bad value);
// a flag gets an empty text.
struct OptionSpec {
    const char* Name;
    const char* ValueName;  // nullptr for a flag
    const char* Help;
    std::function<bool(TableOptions&, const std::string&)> Apply;
};

const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {"--division", "J1|J2|J3", "The division (default J1)",
         [](TableOptions& o, const std::string& v) {
             o.Division = v;
             return v == "J1" || v == "J2" || v == "J3";
         }},
        {"--view", "N", "The view, numbered as in the window (default 10)",
         [](TableOptions& o, const std::string& v) {
             o.ViewGiven = true;
             int number = 0;
             if (!ParseInt(v, number)) return false;
             const std::optional<ViewId> view = ViewOfNumber(number);
             if (view) o.View = *view;
             return view.has_value();
         }},
        {"--base", "NAME", "The base club of views 40, 113, 120 and 121 (UTF-8)",
         [](TableOptions& o, const std::string& v) {
             o.Base = v;
             return !v.empty();
         }},
        {"--matchday", "N",
         "The matchday box: view 30's, and the one views 110-121 stand after "
         "(default: the last one played)",
         [](TableOptions& o, const std::string& v) {
             o.Matchday = v;
             return true;
         }},
        {"--home-only", nullptr, "View 20 with home games only",
         [](TableOptions& o, const std::string&) {
             o.HomeOnly = true;
             return true;
         }},
        {"--rui-disp", "N", "Views 12-16: not 0 runs on past the last result",
         [](TableOptions& o, const std::string& v) { return ParseInt(v, o.RuiDisp); }},
        {"--cell-unit", "N", "Pixels per half-width character (default 7)",
         [](TableOptions& o, const std::string& v) {
             o.CellUnitGiven = true;
             return ParseInt(v, o.CellUnit) && o.CellUnit > 0;
         }},
        {"--encoding", "utf-8|cp932", "The encoding of the output (default utf-8)",
         [](TableOptions& o, const std::string& v) {
             o.EncodingGiven = true;
             o.Encoding = v == "cp932" ? TextEncoding::Cp932 : TextEncoding::Utf8;
             return v == "utf-8" || v == "cp932";
         }},
        {"--predictions", "FILE", "Count a prediction file's games (*.jsm) first",
         [](TableOptions& o, const std::string& v) {
             o.Predictions = v;
             return !v.empty();
         }},
        {"--timeout", "S", "Seconds a fetched page may take, 0.1-600 (default 30)",
         [](TableOptions& o, const std::string& v) {
             char* end = nullptr;
             const double seconds = std::strtod(v.c_str(), &end);
             if (v.empty() || *end != '\0' || !(seconds >= 0.1 && seconds <= 600)) return false;
             o.Timeout = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
             return true;
         }},
        {"--runs", "N", "View 110: runs, 1-100000000 (default 100000)",
         [](TableOptions& o, const std::string& v) {
             return ParseInt(v, o.Runs, kMinSimulationRuns, kMaxSimulationRuns);
         }},
        {"--seed", "S", "View 110: the simulation's seed, 0-2^64-1 (default 1)",
         [](TableOptions& o, const std::string& v) { return ParseSeed(v, o.Seed); }},
        {"--zones", "TEXT", "Zones of views 110, 111, 113, 120, 121, as T1,T3,B3",
         [](TableOptions& o, const std::string& v) {
             o.Zones = ParseZones(v);
             return o.Zones.has_value();
         }},
        {"--png", "FILE", "Draw the view as a PNG picture instead of text",
         [](TableOptions& o, const std::string& v) {
             o.Png = v;
             return !v.empty();
         }},
        {"--svg", "FILE", "Draw the view as an SVG picture instead of text",
         [](TableOptions& o, const std::string& v) {
             o.Svg = v;
             return !v.empty();
         }},
        {"--width", "N", "A chart's picture width, 200-8000 (default 1200)",
         [](TableOptions& o, const std::string& v) {
             o.SizeGiven = true;
             return ParseInt(v, o.Width, kMinPictureSide, kMaxPictureSide);
         }},
        {"--height", "N", "A chart's picture height, 200-8000 (default 800)",
         [](TableOptions& o, const std::string& v) {
             o.SizeGiven = true;
             return ParseInt(v, o.Height, kMinPictureSide, kMaxPictureSide);
         }},
    };
    return table;
}

// The view that "--home-only" alone stands for: the one with a home-only variant.
ViewId HomeOnlyView() {
    for (const ViewDef& v : AllViews())
        if (v.HasHomeOnlyItem) return v.Id;
    return ViewId::LatestStandings;
}

int UsageError(const std::string& problem) {
    std::cerr << "kicktab-table: " << problem << " (try --help)\n";
    return 2;
}

// The option a CLI11 error names: its messages start with it, with or
// without the dashes.
std::string NamedOption(const CLI::Error& error) {
    const std::string text = error.what();
    const std::size_t start = text.find_first_not_of('-');
    return "--" + text.substr(start, text.find_first_of(": ") - start);
}

bool IsFlag(const std::string& name) {
    for (const OptionSpec& spec : OptionTable())
        if (name == spec.Name) return spec.ValueName == nullptr;
    return false;
}

// The options that belong to text output or to a chart's picture only.
int CheckPictureOptions(const TableOptions& o) {
    if (!o.DrawsPicture()) {
        if (o.SizeGiven) return UsageError("--width and --height need --png or --svg");
        return 0;
    }
    if (o.CellUnitGiven || o.EncodingGiven)
        return UsageError("--cell-unit and --encoding are for text, not --png or --svg");
    if (o.SizeGiven && FindView(o.View)->DrawChart == nullptr)
        return UsageError("--width and --height are for a chart view; a grid is drawn whole");
    return 0;
}

}  // namespace

int ParseTableOptions(int argc, char** argv, TableOptions& o) {
    CLI::App app(
        "Prints one view of a result file as tab-separated text, as the main window's\n"
        "\"全セルをコピー(&C)\" copies it, or draws it into a PNG or SVG picture.",
        "kicktab-table");
    app.get_formatter()->label("Usage", "usage");
    app.get_formatter()->column_width(26);
    app.footer(
        "Exit status: 0 done; 1 the result or prediction file cannot be used, the\n"
        "page cannot be fetched or read, or a picture cannot be written; 2 usage error.");
    app.set_version_flag("--version", std::string("kicktab-table ") + kVersion,
                         "Print the version and exit");
    // An option given twice takes its last value; unknown options are reported below.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.allow_extras();

    std::vector<std::string> values(OptionTable().size());
    std::vector<CLI::Option*> given;
    for (std::size_t i = 0; i < OptionTable().size(); ++i) {
        const OptionSpec& spec = OptionTable()[i];
        given.push_back(
            spec.ValueName
                ? app.add_option(spec.Name, values[i], spec.Help)->type_name(spec.ValueName)
                : app.add_flag(spec.Name, spec.Help)->disable_flag_override());
    }
    app.add_option("FILE", o.File,
                   "The result file (code page 932 or UTF-8), a saved results page,\n"
                   "or the http:// or https:// address of the results page")
        ->required()
        ->type_name("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return -1;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << "\n";
        return -1;
    } catch (const CLI::RequiredError&) {
        return UsageError("give exactly one result file");
    } catch (const CLI::ArgumentMismatch& error) {
        // A value missing after an option, or one given to a flag.
        const std::string name = NamedOption(error);
        return UsageError(name + (IsFlag(name) ? " takes no value" : " needs a value"));
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    for (const std::string& extra : app.remaining()) {
        if (extra.size() > 1 && extra.front() == '-')
            return UsageError("unknown option " + extra.substr(0, extra.find('=')));
    }
    if (!app.remaining().empty()) return UsageError("give exactly one result file");

    for (std::size_t i = 0; i < OptionTable().size(); ++i) {
        if (given[i]->count() == 0) continue;
        if (!OptionTable()[i].Apply(o, values[i]))
            return UsageError(std::string("bad value for ") + OptionTable()[i].Name);
    }
    if (o.HomeOnly && o.ViewGiven && !FindView(o.View)->HasHomeOnlyItem)
        return UsageError("--home-only is for view 20");
    if (o.HomeOnly && !o.ViewGiven) o.View = HomeOnlyView();
    return CheckPictureOptions(o);
}

}  // namespace kicktab
