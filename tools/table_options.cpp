#include "tools/table_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "kicktab_version.h"
#include "views/view_framework.h"

namespace kicktab {
namespace {

bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -1000000 || value > 1000000) return false;
    out = static_cast<int>(value);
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
        {"--base", "NAME", "The base club of view 40 (UTF-8)",
         [](TableOptions& o, const std::string& v) {
             o.Base = v;
             return !v.empty();
         }},
        {"--matchday", "N", "The matchday box (default: the last one played)",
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
             return ParseInt(v, o.CellUnit) && o.CellUnit > 0;
         }},
        {"--encoding", "utf-8|cp932", "The encoding of the output (default utf-8)",
         [](TableOptions& o, const std::string& v) {
             o.Encoding = v == "cp932" ? TextEncoding::Cp932 : TextEncoding::Utf8;
             return v == "utf-8" || v == "cp932";
         }},
        {"--predictions", "FILE", "Count a prediction file's games (*.jsm) first",
         [](TableOptions& o, const std::string& v) {
             o.Predictions = v;
             return !v.empty();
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

}  // namespace

int ParseTableOptions(int argc, char** argv, TableOptions& o) {
    CLI::App app(
        "Prints one view of a result file as tab-separated text, as the main window's\n"
        "\"全セルをコピー(&C)\" copies it.",
        "kicktab-table");
    app.get_formatter()->label("Usage", "usage");
    app.get_formatter()->column_width(26);
    app.footer(
        "Exit status: 0 done; 1 the result or prediction file cannot be used;\n"
        "2 usage error.");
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
    app.add_option("FILE", o.File, "The result file (code page 932 or UTF-8)")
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
    return 0;
}

}  // namespace kicktab
