// kicktab-table: imports a result file for one division, sets up and fills
// one view as the main window would, and prints the grid as the text of
// "全セルをコピー(&C)".
//
//   kicktab-table [OPTIONS] FILE      (--help lists the options: table_options.h)
//
// FILE is a result file, a results page saved from a browser, the http://
// or https:// address of the results page, fetched (--timeout), or "-" for
// standard input. With --verbose the run's settings go to standard error
// first; a simulation of a million runs or more shows its progress there
// when standard error is a terminal.
// With --predictions FILE the predicted games of a prediction file (*.jsm)
// are counted as results first, as the prediction window's "前回予想FLを開く"
// and "元画面に反映" would count them. With --previous FILE the division's
// season in that file is the season before, the match model's prior
// (views 110 and 112). Views 110 and 111 get their analysis
// computed on the spot. With --png or --svg the view is drawn into pictures
// instead (table_picture.h); the text path never starts Qt.
//
// Exit status: 0 done; 1 the table cannot be written, the file cannot be read or holds no line of
// the division, the page cannot be fetched or holds no results table, the previous season's file
// cannot be read or holds no game of the division, or the prediction file cannot be read or belongs
// to another season or division (the program's own message on standard error), or a picture cannot
// be written; 2 usage error, a --base that is not a club of the division, or view 40 without
// --base.
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/import.h"
#include "data/text_field.h"
#include "data/zones.h"
#include "prediction/apply_file.h"
#include "session/previous_season.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "texts/status_text.h"
#include "texts/texts.h"
#include "tools/results_source.h"
#include "tools/table_options.h"
#include "tools/table_picture.h"
#include "tools/text_width.h"
#include "views/grid_text.h"
#include "views/shown_names.h"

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

// Runs from which a simulation takes long enough to want a sign of life.
constexpr int64_t kRunsWorthProgress = 1'000'000;

// The analysis on a worker while this thread shows the share of runs done
// on standard error, rewritten in place on the terminal.
SeasonAnalysis AnalysisWithProgress(const AnalysisRequest& request) {
    std::atomic<int64_t> done{0};
    auto result = std::async(std::launch::async,
                             [&request, &done] { return RunAnalysis(request, nullptr, &done); });
    do {
        std::fprintf(stderr, "\rkicktab-table: %3d%%",
                     static_cast<int>(done.load() * 100 / request.Runs));
    } while (result.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready);
    std::fprintf(stderr, "\r%*s\r", 20, "");
    return result.get();
}

// The view as a menu command shows it, with the analysis views 110 and 111
// read computed at once (the window computes it on a worker thread).
void FillChosenView(MainState& s, const TableOptions& o) {
    ChooseView(s, o.View, o.HomeOnly);
    const std::optional<AnalysisRequest> request = PendingAnalysis(s);
    if (!request) return;
    const bool longRun = request->WithOutlook && request->Runs >= kRunsWorthProgress;
    TakeAnalysis(s, longRun && ::isatty(STDERR_FILENO) ? AnalysisWithProgress(*request)
                                                       : RunAnalysis(*request));
}

// What the run rests on, for --verbose: the figures a reader needs to
// repeat it.
void TellSettings(const MainState& s) {
    const auto clubs = static_cast<int32_t>(s.Data.TeamL.size());
    std::cerr << "kicktab-table: runs " << s.SimulationRuns << ", seed " << s.SimulationSeed
              << ", zones " << FormatZones(ZonesOfDivision(s, clubs)) << ", as of matchday "
              << s.MatchdayBoxText << "\n";
}

// The table on standard output; a write that fails (a full disk, a closed
// pipe) is told with the system's reason.
int PrintTable(const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return 0;
    std::cerr << "kicktab-table: standard output: " << std::strerror(errno) << "\n";
    return 1;
}

// The base club a view is about must be a club of the division: view 40
// cannot do without one, and a name the season does not hold would print a
// table about nobody. The error names the clubs that exist.
// A zone with more places than the division has clubs is a slip on the
// command line: said and refused, never dropped in silence.
int CheckZonesFit(const MainState& s, const TableOptions& o) {
    if (!o.Zones) return 0;
    const auto clubs = static_cast<int32_t>(s.Data.TeamL.size());
    for (const Zone& zone : *o.Zones) {
        const std::span<const Zone> one(&zone, 1);
        if (!ZonesThatFit(one, clubs).empty()) continue;
        std::cerr << "kicktab-table: "
                  << Format<TextId::TableZoneTooLarge>(FormatZones(one), o.Division, clubs) << "\n";
        return 2;
    }
    return 0;
}

// --base names a club by the league's name or by its English name; the
// views read the league's name.
int ResolveBaseTeam(MainState& s, const TableOptions& o) {
    const bool given = !IsNoBaseTeam(o.Base);
    std::vector<std::string> leagueNames;
    for (const auto& team : s.Data.TeamL) leagueNames.push_back(team->Name);
    if (given) {
        const std::string league = LeagueClubName(s.BaseTeam, leagueNames);
        if (!league.empty()) {
            s.BaseTeam = league;
            return 0;
        }
    }
    if (!given && o.View != ViewId::BaseTeamResults) return 0;
    std::string clubs;
    for (const std::string& name : leagueNames)
        clubs += (clubs.empty() ? "" : ", ") + ShownClubName(name);
    std::cerr << "kicktab-table: "
              << (given ? "no club " + o.Base + " in " + o.Division
                        : "view " + std::to_string(ViewNumber(o.View)) + " needs --base")
              << "; the clubs of " << o.Division << ": " << clubs << " (try --help)\n";
    return 2;
}

int Run(const TableOptions& o) {
    StderrMessages messages(o.File);
    MainState s;
    s.Messages = &messages;
    s.RunOnPastUnplayed = o.RuiDisp;
    s.BaseTeam = FitField(o.Base, kTeamNameBytes);
    s.DivisionIndex = o.Division == "J2" ? 1 : o.Division == "J3" ? 2 : 0;
    s.SimulationRuns = o.Runs;
    s.SimulationSeed = o.Seed;
    if (o.Zones) s.DivisionZones[s.DivisionIndex] = *o.Zones;

    const auto slash = o.File.find_last_of('/');
    s.DataFileName = slash == std::string::npos ? o.File : o.File.substr(slash + 1);
    if (!LoadResultText(s.Data, o.File, o.Timeout, messages)) return 1;
    // The import splits the text in place: the divisions it holds are
    // read first, for the message when none is the one asked for.
    const std::string divisions =
        DivisionsInText(std::string_view(s.Data.TextBuf.data(), s.Data.TextLen));
    if (!ImportResultText(s.Data, o.Division, nullptr).Ok()) {
        messages.ShowMessage(divisions.empty()
                                 ? std::string(Text(TextId::TableNoGameAtAll))
                                 : Format<TextId::TableNoGameOfDivision>(o.Division, divisions),
                             o.File);
        return 1;
    }
    if (const int status = ResolveBaseTeam(s, o); status != 0) return status;
    if (const int status = CheckZonesFit(s, o); status != 0) return status;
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
    if (o.Verbose) TellSettings(s);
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
    return PrintTable(GridToText(s.Panes[0].Grid, o.Encoding));
}

}  // namespace

int main(int argc, char** argv) {
    TableOptions options;
    const int parsed = ParseTableOptions(argc, argv, options);
    if (parsed == -1) return 0;
    if (parsed != 0) return parsed;
    for (const Status& problem : InstallEnglishClubNamesOfThisRun())
        std::cerr << "kicktab-table: " << StatusMessage(problem).Text << "\n";
    return Run(options);
}
