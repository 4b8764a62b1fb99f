/*
 * Reads kicktab-table's command line with CLI11 from one table of option specs. Each spec
 * registers an option or flag whose raw text CLI11 stores in a slot of the same index. After the
 * parse, each spec given on the line checks and stores its value in TableOptions through its
 * Apply. The language is read ahead of the parse so that --help comes out in it. Rules that span
 * several options, such as home-only views and the picture-only and text-only options, are checked
 * only once every value is in.
 */
#include "tools/table_options.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "data/import.h"
#include "kicktab_version.h"
#include "session/view_commands.h"
#include "texts/texts.h"
#include "views/view_def.h"

namespace kicktab {
namespace {

// Decimal only, within [low, high]. strtol itself takes leading blanks and a sign, so "-3" passes.
// An overflowing "99999999999" comes back clamped to LONG_MAX, above high, and is refused.
bool ParseInt(const std::string& text, int& out, long low = -1000000, long high = 1000000) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Without the empty check "" would pass as 0, since strtol leaves end at the terminating NUL.
    // "12x" fails because end stops at 'x'.
    if (text.empty() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

// Any unsigned 64-bit number in decimal digits (strtoull alone would take a
// sign or blanks in front).
bool ParseSeed(const std::string& text, uint64_t& out) {
    // The largest 64-bit value has 20 digits, so longer text is refused outright. Twenty-digit
    // text above that value is caught by ERANGE below.
    if (text.empty() || text.size() > 20 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // strtoull sets errno only on failure, so a stale ERANGE must be cleared first.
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
    // The long option exactly as CLI11 gets it. IsFlag also matches error texts against it.
    const char* Name;
    // Shown as the value's type name in --help.
    const char* ValueName;  // nullptr for a flag
    TextId Help;
    // Runs only for options given on the line, with the text CLI11 stored.
    std::function<bool(TableOptions&, const std::string&)> Apply;
};

// Built once. The indexes of this table also index values and given in ParseTableOptions.
const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {"--division", "J1|J2|J3", TextId::TableDivisionHelp,
         [](TableOptions& o, const std::string& v) {
             // Stored before the check; a false return fails the whole parse, so the stored text
             // is never used.
             o.Division = v;
             return v == "J1" || v == "J2" || v == "J3";
         }},
        {"--view", "N", TextId::TableViewHelp,
         [](TableOptions& o, const std::string& v) {
             // Set even for a bad number, which fails the parse anyway. The home-only check reads
             // it.
             o.ViewGiven = true;
             int number = 0;
             if (!ParseInt(v, number)) return false;
             // A number that names no view gives nullopt and a bad-value error.
             const std::optional<ViewId> view = ViewOfNumber(number);
             if (view) o.View = *view;
             return view.has_value();
         }},
        {"--base", "NAME", TextId::TableBaseHelp,
         [](TableOptions& o, const std::string& v) {
             o.Base = v;
             return !v.empty();
         }},
        {"--matchday", "N", TextId::TableMatchdayHelp,
         [](TableOptions& o, const std::string& v) {
             int matchday = 0;
             // Kept as text. The number is only checked to lie in 1..kMaxMatchdayNumber, then
             // dropped.
             o.Matchday = v;
             return ParseInt(v, matchday, 1, kMaxMatchdayNumber);
         }},
        {"--home-only", nullptr, TextId::TableHomeOnlyHelp,
         [](TableOptions& o, const std::string&) {
             o.HomeOnly = true;
             return true;
         }},
        {"--rui-disp", "N", TextId::TableRuiDispHelp,
         [](TableOptions& o, const std::string& v) { return ParseInt(v, o.RuiDisp); }},
        {"--cell-unit", "N", TextId::TableCellUnitHelp,
         [](TableOptions& o, const std::string& v) {
             // Recorded so CheckPictureOptions can refuse it with a picture.
             o.CellUnitGiven = true;
             // ParseInt stores first, then zero and negative units are refused.
             return ParseInt(v, o.CellUnit) && o.CellUnit > 0;
         }},
        {"--encoding", "utf-8|cp932", TextId::TableEncodingHelp,
         [](TableOptions& o, const std::string& v) {
             o.EncodingGiven = true;
             // Any other value also lands here as Utf8, but the return below refuses it.
             o.Encoding = v == "cp932" ? TextEncoding::Cp932 : TextEncoding::Utf8;
             return v == "utf-8" || v == "cp932";
         }},
        {"--predictions", "FILE", TextId::TablePredictionsHelp,
         [](TableOptions& o, const std::string& v) {
             o.Predictions = v;
             return !v.empty();
         }},
        {"--previous", "FILE", TextId::TablePreviousHelp,
         [](TableOptions& o, const std::string& v) {
             o.Previous = v;
             return !v.empty();
         }},
        {"--timeout", "S", TextId::TableTimeoutHelp,
         [](TableOptions& o, const std::string& v) {
             char* end = nullptr;
             // strtod reads the seconds. The value must use up the whole text.
             const double seconds = std::strtod(v.c_str(), &end);
             // The negated range also refuses NaN, because every comparison with NaN is false.
             if (v.empty() || *end != '\0' || !(seconds >= 0.1 && seconds <= 600)) return false;
             // Truncates toward zero: "2.5" gives 2500 ms, and "1.2345" gives 1234 ms.
             o.Timeout = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
             return true;
         }},
        {"--runs", "N", TextId::TableRunsHelp,
         [](TableOptions& o, const std::string& v) {
             // Bounded by kMinSimulationRuns..kMaxSimulationRuns.
             return ParseInt(v, o.Runs, kMinSimulationRuns, kMaxSimulationRuns);
         }},
        {"--seed", "S", TextId::TableSeedHelp,
         [](TableOptions& o, const std::string& v) { return ParseSeed(v, o.Seed); }},
        {"--zones", "TEXT", TextId::TableZonesHelp,
         [](TableOptions& o, const std::string& v) {
             // ParseZones gives nullopt for text it cannot read, which counts as a bad value.
             o.Zones = ParseZones(v);
             return o.Zones.has_value();
         }},
        {"--verbose", nullptr, TextId::TableVerboseHelp,
         [](TableOptions& o, const std::string&) {
             o.Verbose = true;
             return true;
         }},
        {"--png", "FILE", TextId::TablePngHelp,
         [](TableOptions& o, const std::string& v) {
             o.Png = v;
             return !v.empty();
         }},
        {"--svg", "FILE", TextId::TableSvgHelp,
         [](TableOptions& o, const std::string& v) {
             o.Svg = v;
             return !v.empty();
         }},
        {"--width", "N", TextId::TableWidthHelp,
         [](TableOptions& o, const std::string& v) {
             // Either of --width and --height sets this. Without --png or --svg it is a usage
             // error.
             o.SizeGiven = true;
             return ParseInt(v, o.Width, kMinPictureSide, kMaxPictureSide);
         }},
        {"--height", "N", TextId::TableHeightHelp,
         [](TableOptions& o, const std::string& v) {
             o.SizeGiven = true;
             return ParseInt(v, o.Height, kMinPictureSide, kMaxPictureSide);
         }},
        {"--lang", "en|ja", TextId::TableLangHelp,
         [](TableOptions& o, const std::string& v) {
             // The language was already taken from argv before the parse. This stores it again and
             // refuses a code no language matches.
             const std::optional<Language> language = LanguageFromCode(v);
             if (language) o.Lang = *language;
             return language.has_value();
         }},
    };
    return table;
}

// The view that "--home-only" alone stands for: the one with a home-only variant.
ViewId HomeOnlyView() {
    // The first view in AllViews order with a home-only variant. Falls back to the latest
    // standings if none has one.
    for (const ViewDef& v : AllViews())
        if (v.HasHomeOnlyItem) return v.Id;
    return ViewId::LatestStandings;
}

// Every view as a line: its number for --view, its menu item and the
// submenu of "結果表示" that holds it, TAB-separated.
void PrintViewList() {
    // Prints TAB-separated fields, one view per line, for scripts to cut.
    for (const ViewDef& v : AllViews())
        std::cout << ViewNumber(v.Id) << '\t' << Text(v.MenuCaption) << '\t'
                  << MenuGroupCaption(v.Group) << '\n';
}

// Thrown by --list-views, which answers without a FILE, as --help does.
struct CallForViewList : CLI::Success {};

// Returns 2, the exit status ParseTableOptions promises for a usage error.
int UsageError(const std::string& problem) {
    std::cerr << "kicktab-table: " << Format<TextId::TableUsageError>(problem) << "\n";
    return 2;
}

int UsageError(TextId problem) { return UsageError(std::string(Text(problem))); }

// The option a CLI11 error names: its messages start with it, with or
// without the dashes.
std::string NamedOption(const CLI::Error& error) {
    // For a message "--view: ...", start skips the two dashes. The substring stops at the first
    // ':' or space, giving "view", and the dashes are put back: "--view".
    const std::string text = error.what();
    const std::size_t start = text.find_first_not_of('-');
    return "--" + text.substr(start, text.find_first_of(": ") - start);
}

// A name not in the table counts as taking a value, so the message says a value is missing.
bool IsFlag(const std::string& name) {
    for (const OptionSpec& spec : OptionTable())
        if (name == spec.Name) return spec.ValueName == nullptr;
    return false;
}

// The options that belong to text output or to a chart's picture only.
int CheckPictureOptions(const TableOptions& o) {
    // Text output may take the cell unit and encoding, but not a size.
    if (!o.DrawsPicture()) {
        if (o.SizeGiven) return UsageError(TextId::TableSizeNeedsPicture);
        return 0;
    }
    // Cell unit and encoding only shape text output, so they are refused with a picture.
    if (o.CellUnitGiven || o.EncodingGiven) return UsageError(TextId::TableTextOptionsOnly);
    // Grid views are drawn whole, so only a chart view takes --width or --height.
    if (o.SizeGiven && FindView(o.View)->DrawChart == nullptr)
        return UsageError(TextId::TableSizeForCharts);
    return 0;
}

// The language --lang names (its last, as for every option), else the
// locale's. Read ahead of the parse, whose --help is made in it; a value
// that names no language is left to the parse to refuse.
Language CommandLineLanguage(int argc, char** argv) {
    Language language = SystemLanguage();
    const std::string_view option = "--lang";
    // Takes both "--lang en" and "--lang=en". A later valid value overrides an earlier one, and an
    // invalid one leaves the earlier choice.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<Language> named;
        if (arg == option && i + 1 < argc)
            named = LanguageFromCode(argv[++i]);
        else if (arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=')
            named = LanguageFromCode(arg.substr(option.size() + 1));
        if (named) language = *named;
    }
    return language;
}

}  // namespace

int ParseTableOptions(int argc, char** argv, TableOptions& o) {
    // Must come before the CLI11 app is built, because every description below is fetched with
    // Text in this language.
    o.Lang = CommandLineLanguage(argc, argv);
    SetLanguage(o.Lang);
    CLI::App app(std::string(Text(TextId::TableDescription)), "kicktab-table");
    app.get_formatter()->label("Usage", "usage");
    app.get_formatter()->column_width(26);
    app.footer(std::string(Text(TextId::TableFooter)));
    app.set_version_flag("--version", std::string("kicktab-table ") + kVersion,
                         std::string(Text(TextId::TableVersionHelp)));
    // The throw leaves app.parse and is caught below, so the list is printed and -1 returned.
    app.add_flag_callback(
        "--list-views", [] { throw CallForViewList(); },
        std::string(Text(TextId::TableListViewsHelp)));
    // An option given twice takes its last value; unknown options are reported below.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Unknown arguments stay in remaining() instead of raising a CLI11 error, so they get this
    // tool's own messages below.
    app.allow_extras();

    // Raw text per option, filled by CLI11, in OptionTable's order.
    std::vector<std::string> values(OptionTable().size());
    std::vector<CLI::Option*> given;
    for (std::size_t i = 0; i < OptionTable().size(); ++i) {
        const OptionSpec& spec = OptionTable()[i];
        // Flags refuse values, so "--verbose=x" raises ArgumentMismatch below.
        given.push_back(spec.ValueName
                            ? app.add_option(spec.Name, values[i], std::string(Text(spec.Help)))
                                  ->type_name(spec.ValueName)
                            : app.add_flag(spec.Name)
                                  ->description(std::string(Text(spec.Help)))
                                  ->disable_flag_override());
    }
    // The positional FILE. With an empty type name, --help shows no type after it.
    app.add_option("FILE", o.File, std::string(Text(TextId::TableFileHelp)))
        ->required()
        ->type_name("");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        // -1 tells the caller to stop and exit with 0.
        return -1;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << "\n";
        return -1;
    } catch (const CallForViewList&) {
        PrintViewList();
        return -1;
    } catch (const CLI::RequiredError&) {
        // FILE was not given.
        return UsageError(TextId::TableOneFile);
    } catch (const CLI::ArgumentMismatch& error) {
        // A value missing after an option, or one given to a flag.
        const std::string name = NamedOption(error);
        return UsageError(IsFlag(name) ? Format<TextId::TableTakesNoValue>(name)
                                       : Format<TextId::TableNeedsValue>(name));
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    // Anything longer than a lone "-" that starts with a dash is an unknown option. It is named
    // without any "=value": "--colour=red" reports "--colour".
    for (const std::string& extra : app.remaining()) {
        if (extra.size() > 1 && extra.front() == '-')
            return UsageError(Format<TextId::TableUnknownOption>(extra.substr(0, extra.find('='))));
    }
    // Any other extra is a second FILE.
    if (!app.remaining().empty()) return UsageError(TextId::TableOneFile);

    // Values are checked in table order after the parse, so the first bad one in that order is
    // reported. Absent options keep TableOptions' defaults.
    for (std::size_t i = 0; i < OptionTable().size(); ++i) {
        if (given[i]->count() == 0) continue;
        if (!OptionTable()[i].Apply(o, values[i]))
            return UsageError(Format<TextId::TableBadValue>(OptionTable()[i].Name));
    }
    // An explicit view without a home-only variant cannot be combined with --home-only.
    if (o.HomeOnly && o.ViewGiven && !FindView(o.View)->HasHomeOnlyItem)
        return UsageError(TextId::TableHomeOnlyView);
    // --home-only alone picks the view that has the variant.
    if (o.HomeOnly && !o.ViewGiven) o.View = HomeOnlyView();
    return CheckPictureOptions(o);
}

}  // namespace kicktab
