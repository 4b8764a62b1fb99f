// The evaluation's tables as plain text: per season and division and in
// total, the RPS and log loss of the model, the reference model and the
// plain rates for early and later games; the reliability bins; and the
// cross-validation's tables.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/model_evaluation.h"
#include "tools/model_tuning.h"

namespace kicktab {

// One evaluated season: its name ("2018 J1"), whether it had the season
// before as prior, and its scores.
struct SeasonReport {
    std::string Name;
    bool WithPrior = false;
    SeasonScores Scores;
};

// The table of seasons, then the totals over the seasons with a prior and
// over all, with the model's change against the other two in per cent.
void PrintScoreTable(std::ostream& out, const std::vector<SeasonReport>& seasons);

void PrintReliability(std::ostream& out, const Reliability& bins);

// The leave-one-year-out search (each year scored with the settings chosen
// on the other years), the settings chosen on every year, and for each
// tunable the mean RPS per year of every grid value around those settings.
void PrintCrossValidation(std::ostream& out, SettingsScorer& scorer,
                          const std::vector<int32_t>& caseYear, const MatchModelSettings& start);

}  // namespace kicktab
