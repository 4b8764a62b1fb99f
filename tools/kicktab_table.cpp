// kicktab-table: imports a result file for one division, sets up and fills
// one view as the main window would, and prints the grid as the text of
// "全セルをコピー(&C)".
//
//   kicktab-table [OPTIONS] FILE      (--help lists the options: table_options.h)
//
// FILE is a result file, a results page saved from a browser, or the
// http:// or https:// address of the results page, fetched (--timeout).
// With --predictions FILE the predicted games of a prediction file (*.jsm)
// are counted as results first, as the prediction window's "前回予想FLを開く"
// and "元画面に反映" would count them. With --previous FILE the division's
// season in that file is the season before, the match model's prior
// (views 110 and 112). Views 110 and 111 get their analysis
// computed on the spot. With --png or --svg the view is drawn into pictures
// instead (table_picture.h); the text path never starts Qt.
//
// Exit status: 0 done; 1 the file cannot be read or holds no line of the
// division, the page cannot be fetched or holds no results table, the previous season's file cannot
// be read or holds no game of the division, or the prediction file cannot be
// read or belongs to another season or division (the program's own message on standard error), or a
// picture cannot be written; 2 usage error.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cp932.h"
#include "data/import.h"
#include "data/text_field.h"
#include "prediction/apply_file.h"
#include "session/previous_season.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "texts/status_text.h"
#include "tools/results_source.h"
#include "tools/table_options.h"
#include "tools/table_picture.h"
#include "tools/text_width.h"
#include "views/grid_text.h"

namespace {

using namespace kicktab;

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

// The view as a menu command shows it, with the analysis views 110 and 111
// read computed at once (the window computes it on a worker thread).
void FillChosenView(MainState& s, const TableOptions& o) {
    ChooseView(s, o.View, o.HomeOnly);
    CompleteAnalysis(s);
}

int Run(const TableOptions& o) {
    StderrMessages messages(o.File);
    MainState s;
    s.Messages = &messages;
    s.RunOnPastUnplayed = o.RuiDisp;
    s.BaseTeam = FitField(Utf8ToCp932(o.Base), kTeamNameBytes);
    s.DivisionIndex = o.Division == "J2" ? 1 : o.Division == "J3" ? 2 : 0;
    s.SimulationRuns = o.Runs;
    s.SimulationSeed = o.Seed;
    if (o.Zones) s.DivisionZones[s.DivisionIndex] = *o.Zones;

    const auto slash = o.File.find_last_of('/');
    s.DataFileName = slash == std::string::npos ? o.File : o.File.substr(slash + 1);
    if (!LoadResultText(s.Data, o.File, o.Timeout, messages)) return 1;
    if (!Report(&messages, ImportResultText(s.Data, o.Division, nullptr))) return 1;
    s.MatchdayBoxText = std::to_string(s.Data.LastPlayedMatchday);
    if (o.Matchday) s.MatchdayBoxText = *o.Matchday;
    if (o.Previous) {
        PreviousSeason previous;
        const Status read = ReadPreviousSeason(*o.Previous, o.Division, previous);
        if (!read.Ok()) {
            std::cerr << "kicktab-table: " << *o.Previous << ": " << StatusMessage(read).Text
                      << "\n";
            return 1;
        }
        s.Previous = std::move(previous);
    }
    if (o.Predictions) {
        // Its messages name the prediction file, not the result file.
        StderrMessages predictionMessages(*o.Predictions);
        std::vector<Status> pushProblems;
        if (!Report(&predictionMessages,
                    ApplyPredictionFile(s.Data, *o.Predictions, &pushProblems)))
            return 1;
        for (const Status& problem : pushProblems) Report(&predictionMessages, problem);
    }

    if (o.DrawsPicture())
        return DrawTablePictures(s, o, [&](MainState& state) { FillChosenView(state, o); });
    ColumnMeasure measure(o.CellUnit);
    s.Measure = &measure;
    s.CellUnit = o.CellUnit;
    FillChosenView(s, o);
    const std::string text = GridToText(s.Panes[0].Grid, o.Encoding);
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    TableOptions options;
    const int parsed = ParseTableOptions(argc, argv, options);
    if (parsed == -1) return 0;
    if (parsed != 0) return parsed;
    return Run(options);
}
