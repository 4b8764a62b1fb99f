/*
 * Writes the plain-text tables of the model's evaluation: per-season RPS and log loss for the
 * model, the reference model and the plain rates, split into early and later games; a reliability
 * table; and a leave-one-year-out cross-validation of the tuned settings. PrintCrossValidation
 * tunes once on every case and then once per year without that year's cases, scores each year
 * under both settings through the SettingsScorer, and reuses PrintScoreTable for the held-out
 * scores. Cases are picked by vectors of bool that run parallel to caseYear, built by CasesOf.
 */
#include "tools/evaluation_report.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace kicktab {
namespace {

constexpr const char* kPart[2] = {"early", "later"};

// snprintf cuts the result at 255 characters plus the terminator, so each call formats only one
// piece of a row.
std::string Format(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

// How much better (positive) the model's mean RPS is than another's, in per cent.
double Better(const ScoreSum& model, const ScoreSum& other) {
    // Worked example: model 0.19 against other 0.20 gives 100*(0.20-0.19)/0.20 = +5.0. When the
    // other's Rps is zero the result is 0, so no division by zero occurs.
    return other.Rps == 0 ? 0 : 100.0 * (other.MeanRps() - model.MeanRps()) / other.MeanRps();
}

void PrintRow(std::ostream& out, const std::string& name, const SeasonScores& s) {
    out << Format("%-18s", name.c_str());
    // p 0 is the early part and p 1 the later part, in the same order as kPart and the header's
    // columns.
    for (int32_t p = 0; p < 2; ++p) {
        const auto& sum = [&](int32_t f) -> const ScoreSum& { return s.Sums[f][p]; };
        out << Format(" | %5lld  %.4f %.4f %.4f  %.4f %.4f %.4f",
                      static_cast<long long>(sum(kModel).Games), sum(kModel).MeanRps(),
                      sum(kReference).MeanRps(), sum(kPlainRates).MeanRps(),
                      sum(kModel).MeanLogLoss(), sum(kReference).MeanLogLoss(),
                      sum(kPlainRates).MeanLogLoss());
    }
    // These four percentages compare the model with the reference model and then with the plain
    // rates, first for early games and then for later ones.
    out << Format(" | %+5.1f %+5.1f | %+5.1f %+5.1f\n",
                  Better(s.Sums[kModel][0], s.Sums[kReference][0]),
                  Better(s.Sums[kModel][0], s.Sums[kPlainRates][0]),
                  Better(s.Sums[kModel][1], s.Sums[kReference][1]),
                  Better(s.Sums[kModel][1], s.Sums[kPlainRates][1]));
}

std::vector<int32_t> YearsOf(const std::vector<int32_t>& caseYear) {
    std::vector<int32_t> years;
    for (int32_t y : caseYear)
        if (std::find(years.begin(), years.end(), y) == years.end()) years.push_back(y);
    // Each year comes out once, in ascending order: {2019, 2018, 2019} gives {2018, 2019}.
    std::sort(years.begin(), years.end());
    return years;
}

std::vector<bool> CasesOf(const std::vector<int32_t>& caseYear, int32_t year, bool inYear) {
    std::vector<bool> use;
    // With inYear true, only that year's cases are marked; with false, every other case is marked.
    // For example, caseYear {2018, 2019, 2018}, year 2018 and false give {false, true, false}.
    for (int32_t y : caseYear) use.push_back((y == year) == inYear);
    return use;
}

std::string SettingsText(const MatchModelSettings& s) {
    std::string text;
    // Each tunable names a member of MatchModelSettings through a member pointer and is printed as
    // " name=value" with %g.
    for (const Tunable& t : Tunables()) text += Format(" %s=%g", t.Name, s.*t.Field);
    return text;
}

}  // namespace

void PrintScoreTable(std::ostream& out, const std::vector<SeasonReport>& seasons) {
    out << "RPS and log loss (LL) of the model, the reference model and the plain rates;\n"
           "early: either club had played fewer than "
        << kEarlyGames
        << " games before the game's day.\n"
           "The last columns: the model's RPS better than the reference / the plain rates, in "
           "%.\n\n";
    out << Format("%-18s", "season");
    for (const char* part : kPart)
        out << Format(" | %5s  %-20s  %-20s", part, "RPS model ref plain", "LL model ref plain");
    out << " | early: ref plain | later: ref plain\n";
    SeasonScores withPrior, all;
    for (const SeasonReport& s : seasons) {
        // A season without a prior is labelled "(no prior)". It is left out of the "with prior"
        // sum but still counted in "all".
        PrintRow(out, s.Name + (s.WithPrior ? "" : " (no prior)"), s.Scores);
        if (s.WithPrior) withPrior.Add(s.Scores);
        all.Add(s.Scores);
    }
    out << "\n";
    PrintRow(out, "with prior", withPrior);
    PrintRow(out, "all", all);
}

void PrintReliability(std::ostream& out, const Reliability& bins) {
    out << "\nReliability (each game's three outcomes): bin, pairs, mean predicted, observed\n";
    for (std::size_t b = 0; b < bins.size(); ++b) {
        const ReliabilityBin& bin = bins[b];
        // Bins with no pairs print nothing. Bin b covers b/10 to (b+1)/10, so bin 3 prints
        // "0.3-0.4". The last column is observed minus predicted, in percentage points.
        if (bin.Pairs == 0) continue;
        out << Format("%.1f-%.1f %6lld  %.3f  %.3f  %+.1f points\n", b / 10.0, (b + 1) / 10.0,
                      static_cast<long long>(bin.Pairs), bin.Predicted / bin.Pairs,
                      bin.Observed / bin.Pairs, 100.0 * (bin.Observed - bin.Predicted) / bin.Pairs);
    }
}

void PrintCrossValidation(std::ostream& out, SettingsScorer& scorer,
                          const std::vector<int32_t>& caseYear, const MatchModelSettings& start) {
    const std::vector<int32_t> years = YearsOf(caseYear);
    const std::vector<bool> every(caseYear.size(), true);
    const MatchModelSettings chosen = TuneSettings(scorer, start, every);
    out << "Settings chosen on every year:" << SettingsText(chosen) << "\n\n";

    out << "Leave one year out: each year's games scored with the settings chosen on the\n"
           "other years (mean RPS), against the settings chosen on every year.\n";
    ScoreSum heldOut, inSample;
    std::vector<SeasonReport> heldOutSeasons;
    for (int32_t year : years) {
        // Each fold is tuned from the same start as the every-year settings but sees every year
        // except this one.
        const MatchModelSettings fold = TuneSettings(scorer, start, CasesOf(caseYear, year, false));
        const std::vector<bool> test = CasesOf(caseYear, year, true);
        const std::vector<SeasonScores>& foldScores = scorer.Scores(fold);
        const std::vector<SeasonScores>& chosenScores = scorer.Scores(chosen);
        ScoreSum a, b;
        for (std::size_t c = 0; c < test.size(); ++c) {
            if (!test[c]) continue;
            // a adds up the model's scores for this year's cases under the fold's settings, over
            // both parts. b adds up the same cases under the settings chosen on every year, so the
            // two are directly comparable.
            for (int32_t part = 0; part < 2; ++part)
                a.Add(foldScores[c].Sums[kModel][part]), b.Add(chosenScores[c].Sums[kModel][part]);
            const EvaluationInput& in = scorer.Cases()[c];
            SeasonReport r{std::to_string(in.Season->Year) + " " + in.Season->Division,
                           !in.Earlier.empty(), scorer.Baselines()[c]};
            // Only the model's sums are replaced by the held-out ones. The reference and
            // plain-rate columns keep the baselines from scorer.Baselines().
            r.Scores.Sums[kModel] = foldScores[c].Sums[kModel];
            heldOutSeasons.push_back(r);
        }
        heldOut.Add(a), inSample.Add(b);
        out << Format("%d  held out %.5f  every year %.5f ", year, a.MeanRps(), b.MeanRps())
            << SettingsText(fold) << "\n";
    }
    out << Format("all   held out %.5f  every year %.5f\n\n", heldOut.MeanRps(),
                  inSample.MeanRps());
    out << "The evaluation with each year's games forecast by the settings chosen without it:\n";
    PrintScoreTable(out, heldOutSeasons);
    out << "\n";

    out << "Each setting around the chosen ones: mean RPS per year and over all.\n";
    for (const Tunable& t : Tunables()) {
        out << Format("%-16s", t.Name);
        for (int32_t year : years) out << Format("  %6d", year);
        out << "     all\n";
        for (double value : t.Grid) {
            MatchModelSettings trial = chosen;
            // One setting at a time is moved across its grid while all others stay at the chosen
            // values. The grid value equal to the chosen one is marked "chosen".
            trial.*t.Field = value;
            out << Format("%-16g", value);
            for (int32_t year : years)
                out << Format("  %.4f", scorer.MeanRps(trial, CasesOf(caseYear, year, true)));
            out << Format("  %.5f%s\n", scorer.MeanRps(trial, every),
                          value == chosen.*t.Field ? "  chosen" : "");
        }
        out << "\n";
    }
}

}  // namespace kicktab
