// kicktab-evaluate: judges the match model on real seasons. Every game of
// every season and division in the given result files is predicted from
// the games played before its day (the same division's season a year
// before, when one of the files holds it, as the prior), by the model, by
// the reference model and by the plain home/draw/away rates; the tool
// prints the RPS and log loss of each per season and division and in
// total, early and later games apart, and the reliability of the model.
//
//   kicktab-evaluate [--png FILE] [--set NAME=VALUE]... FILE...
//   kicktab-evaluate --cross-validate FILE...
//
// Exit status: 0 done; 1 a file cannot be read or the picture cannot be
// written; 2 usage error.
//
// A developer's tool, not a part of the program a user reads: its report
// and messages are English and stay out of the catalogue (its failures'
// words come from the Status they report).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "kicktab_version.h"
#include "texts/status_text.h"
#include "tools/evaluation_report.h"
#include "tools/reliability_picture.h"

namespace {

using namespace kicktab;

struct Options {
    std::vector<std::string> Files;
    std::string Png;
    std::vector<std::string> Settings;
    bool CrossValidate = false;
};

const DatedSeason* Find(const std::vector<DatedSeason>& seasons, int32_t year,
                        const std::string& division) {
    for (const DatedSeason& s : seasons)
        if (s.Year == year && s.Division == division) return &s;
    return nullptr;
}

// Every season with the same division in the years before it, back to the
// first year missing, and the clubs of the division above in each.
std::vector<EvaluationInput> Cases(const std::vector<DatedSeason>& seasons) {
    std::vector<EvaluationInput> cases;
    for (const DatedSeason& s : seasons) {
        EvaluationInput in;
        in.Season = &s;
        const std::string above = s.Division == "J3" ? "J2" : s.Division == "J2" ? "J1" : "";
        for (int32_t year = s.Year - 1; s.Year > 0; --year) {
            const DatedSeason* before = Find(seasons, year, s.Division);
            if (!before) break;
            EarlierSeason e{before, {}};
            if (const DatedSeason* a = above.empty() ? nullptr : Find(seasons, year, above))
                e.DivisionAbove = a->Games.Clubs;
            in.Earlier.push_back(std::move(e));
        }
        cases.push_back(std::move(in));
    }
    return cases;
}

bool ApplySettings(const std::vector<std::string>& texts, MatchModelSettings& settings) {
    for (const std::string& text : texts) {
        const auto equals = text.find('=');
        char* end = nullptr;
        const double value =
            equals == std::string::npos ? 0 : std::strtod(text.c_str() + equals + 1, &end);
        if (equals == std::string::npos || end == text.c_str() + equals + 1 || *end != '\0' ||
            !SetTunable(settings, text.substr(0, equals), value)) {
            std::cerr << "kicktab-evaluate: --set " << text << ": no such setting or value\n";
            return false;
        }
    }
    return true;
}

int Run(const Options& o) {
    std::vector<DatedSeason> seasons;
    for (const std::string& file : o.Files) {
        const Status read = ReadDatedSeasons(file, seasons);
        if (!read.Ok()) {
            std::cerr << "kicktab-evaluate: " << file << ": " << StatusMessage(read).Text << "\n";
            return 1;
        }
    }
    std::stable_sort(seasons.begin(), seasons.end(),
                     [](const DatedSeason& a, const DatedSeason& b) {
                         return a.Year != b.Year ? a.Year < b.Year : a.Division < b.Division;
                     });
    const std::vector<EvaluationInput> cases = Cases(seasons);
    MatchModelSettings settings;
    if (!ApplySettings(o.Settings, settings)) return 2;

    if (o.CrossValidate) {
        std::vector<int32_t> caseYear;
        for (const EvaluationInput& in : cases) caseYear.push_back(in.Season->Year);
        SettingsScorer scorer(cases);
        PrintCrossValidation(std::cout, scorer, caseYear, NeutralSettings());
        return 0;
    }

    std::vector<SeasonReport> reports;
    Reliability bins{};
    for (const EvaluationInput& in : cases) {
        SeasonReport r;
        r.Name = std::to_string(in.Season->Year) + " " + in.Season->Division;
        r.WithPrior = !in.Earlier.empty();
        for (const GameRecord& g : EvaluateSeason(in, settings, true)) {
            r.Scores.Add(g);
            if (r.WithPrior) AddToReliability(bins, g);
        }
        reports.push_back(r);
    }
    PrintScoreTable(std::cout, reports);
    PrintReliability(std::cout, bins);
    if (!o.Png.empty()) {
        const Status drawn = WriteReliabilityPicture(bins, o.Png);
        if (!drawn.Ok()) {
            std::cerr << "kicktab-evaluate: " << o.Png << ": " << StatusMessage(drawn).Text << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Judges the match model on real seasons: every game predicted from the games "
        "before its day; RPS and log loss of the model, the reference model and the "
        "plain home/draw/away rates.",
        "kicktab-evaluate"};
    Options o;
    app.add_option("FILE", o.Files, "Result files (all-2018.KTG ...), any number")->required();
    app.add_option("--png", o.Png, "Draw the model's reliability diagram into this PNG file");
    app.add_option("--set", o.Settings, "NAME=VALUE: evaluate with a setting changed");
    app.add_flag("--cross-validate", o.CrossValidate,
                 "Choose the settings by leaving one year out at a time (slow)");
    app.set_version_flag("--version", std::string("kicktab-evaluate ") + kVersion);
    std::string names;
    for (const Tunable& t : Tunables()) names += std::string(names.empty() ? "" : ", ") + t.Name;
    app.footer("Settings for --set (docs/outlook.md tells what each does): " + names);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    return Run(o);
}
