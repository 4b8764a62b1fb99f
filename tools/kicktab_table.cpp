// kicktab-table: imports a result file for one division, sets up and fills
// one view as the main window would, and prints the grid as the text of
// "全セルをコピー(&C)".
//
//   kicktab-table [OPTIONS] FILE
//
// With --predictions FILE the predicted games of a prediction file (*.jsm)
// are counted as results first, as the prediction window's "前回予想FLを開く"
// and "元画面に反映" would count them.
//
// Exit status: 0 done; 1 the file cannot be read or holds no line of the
// division, or the prediction file cannot be read or belongs to another
// season or division (the program's own message on standard error); 2 usage
// error.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cp932.h"
#include "data/import.h"
#include "data/prediction/apply_file.h"
#include "data/text_field.h"
#include "views/grid_text.h"
#include "views/view_framework.h"

namespace {

using namespace kicktab;

constexpr const char* kUsage =
    "usage: kicktab-table [--division J1|J2|J3] [--view N] [--base NAME] [--matchday N]\n"
    "                     [--home-only] [--rui-disp N] [--cell-unit N]\n"
    "                     [--encoding utf-8|cp932] [--predictions FILE] FILE\n";

struct Options {
    std::string File;
    std::string Division = "J1";
    int View = 10;
    bool ViewGiven = false;
    std::string Base = "Non";  // UTF-8
    std::optional<std::string> Matchday;
    bool HomeOnly = false;
    int RuiDisp = 0;
    int CellUnit = 7;
    TextEncoding Encoding = TextEncoding::Utf8;
    std::optional<std::string> Predictions;
};

// Messages the windows would show in a box go to standard error, named
// with the file the tool was given.
class StderrMessages : public MessageSink {
  public:
    explicit StderrMessages(std::string file) : file_(std::move(file)) {}
    void ShowMessage(std::string_view text, std::string_view caption) override {
        std::cerr << "kicktab-table: " << file_ << ": " << text;
        if (!caption.empty() && caption != file_ && caption != BaseName(file_))
            std::cerr << " (" << caption << ")";
        std::cerr << "\n";
    }
    static std::string_view BaseName(std::string_view path) {
        const auto slash = path.find_last_of('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }

  private:
    std::string file_;
};

// CellUnit per half-width character, twice that per full-width one; close
// enough to a fixed-pitch grid font for fitting columns.
class HalfWidthMeasure : public TextMeasure {
  public:
    explicit HalfWidthMeasure(int unit) : unit_(unit) {}
    int TextWidth(std::string_view utf8, int) override {
        int width = 0;
        for (std::size_t i = 0; i < utf8.size();) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            char32_t cp = b;
            if (len == 3 && i + 2 < utf8.size())
                cp = ((b & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            const bool half = len == 1 || (cp >= 0xFF61 && cp <= 0xFF9F);
            width += half ? unit_ : 2 * unit_;
            i += len;
        }
        return width;
    }

  private:
    int unit_;
};

bool ParseInt(const std::string& text, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -1000000 || value > 1000000) return false;
    out = static_cast<int>(value);
    return true;
}

// One entry per option; an option with a value gets it as its argument.
struct OptionSpec {
    const char* Name;
    bool TakesValue;
    std::function<bool(Options&, const std::string&)> Apply;  // false: bad value
};

const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {"--division", true,
         [](Options& o, const std::string& v) {
             o.Division = v;
             return v == "J1" || v == "J2" || v == "J3";
         }},
        {"--view", true,
         [](Options& o, const std::string& v) {
             o.ViewGiven = true;
             return ParseInt(v, o.View) && IsView(o.View);
         }},
        {"--base", true,
         [](Options& o, const std::string& v) {
             o.Base = v;
             return !v.empty();
         }},
        {"--matchday", true,
         [](Options& o, const std::string& v) {
             o.Matchday = v;
             return true;
         }},
        {"--home-only", false,
         [](Options& o, const std::string&) {
             o.HomeOnly = true;
             return true;
         }},
        {"--rui-disp", true,
         [](Options& o, const std::string& v) { return ParseInt(v, o.RuiDisp); }},
        {"--cell-unit", true,
         [](Options& o, const std::string& v) {
             return ParseInt(v, o.CellUnit) && o.CellUnit > 0;
         }},
        {"--encoding", true,
         [](Options& o, const std::string& v) {
             o.Encoding = v == "cp932" ? TextEncoding::Cp932 : TextEncoding::Utf8;
             return v == "utf-8" || v == "cp932";
         }},
        {"--predictions", true,
         [](Options& o, const std::string& v) {
             o.Predictions = v;
             return !v.empty();
         }},
    };
    return table;
}

int UsageError(const std::string& problem) {
    std::cerr << "kicktab-table: " << problem << " (try --help)\n";
    return 2;
}

// 0 parsed, 2 usage error, -1 help shown.
int ParseOptions(int argc, char** argv, Options& o) {
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return -1;
        }
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0 || arg == "--") {
            files.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const OptionSpec* spec = nullptr;
        for (const auto& candidate : OptionTable())
            if (name == candidate.Name) spec = &candidate;
        if (!spec) return UsageError("unknown option " + name);
        if (spec->TakesValue && !value) {
            if (i + 1 >= argc) return UsageError(name + " needs a value");
            value = argv[++i];
        }
        if (!spec->TakesValue && value) return UsageError(name + " takes no value");
        if (!spec->Apply(o, value.value_or(""))) return UsageError("bad value for " + name);
    }
    if (files.size() != 1) return UsageError("give exactly one result file");
    o.File = files[0];
    if (o.HomeOnly && o.ViewGiven && o.View != 20) return UsageError("--home-only is for view 20");
    if (o.HomeOnly) o.View = 20;
    return 0;
}

int Run(const Options& o) {
    StderrMessages messages(o.File);
    HalfWidthMeasure measure(o.CellUnit);
    MainState s;
    s.Messages = &messages;
    s.Measure = &measure;
    s.CellUnit = o.CellUnit;
    s.RuiDispSW = o.RuiDisp;
    s.BaseTeam = FitField(Utf8ToCp932(o.Base), kTeamNameBytes);
    s.DivisionIndex = o.Division == "J2" ? 1 : o.Division == "J3" ? 2 : 0;

    // The program reads result files as its folder followed by the name.
    const auto slash = o.File.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : o.File.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? o.File : o.File.substr(slash + 1);
    s.DataFileName = name;
    if (ReadResultFile(s.Data, folder, name, &messages) != 0) return 1;
    if (!ImportResultText(s.Data, o.Division, &messages, nullptr)) return 1;
    s.Edit1Text = std::to_string(s.Data.LastPlayedMatchday);
    if (o.Matchday) s.Edit1Text = *o.Matchday;
    if (o.Predictions) {
        // Its messages name the prediction file, not the result file.
        StderrMessages predictionMessages(*o.Predictions);
        if (ApplyPredictionFile(s, *o.Predictions, &predictionMessages) != 0) return 1;
    }

    ChooseView(s, o.View, o.HomeOnly);
    const std::string text = GridToText(s.Grid1, o.Encoding);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const int parsed = ParseOptions(argc, argv, options);
    if (parsed == -1) return 0;
    if (parsed != 0) return parsed;
    return Run(options);
}
