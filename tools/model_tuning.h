// Choosing the match model's settings by cross-validation across seasons:
// a coordinate search over a grid of each setting, scored by the mean
// ranked probability score of the model on the training seasons, and the
// same search with each year held out in turn.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "outlook/model_settings.h"
#include "tools/model_evaluation.h"

namespace kicktab {

// A setting the search may change, and the values it tries.
struct Tunable {
    const char* Name;
    double MatchModelSettings::*Field;
    std::vector<double> Grid;
};

const std::vector<Tunable>& Tunables();

// Where the search starts: the reference model's pull (one virtual game at
// each venue), no prior, no adjustment. Starting anywhere chosen with the
// held-out seasons would leak them into the search.
MatchModelSettings NeutralSettings();

// Sets the named setting; false when no setting has that name.
bool SetTunable(MatchModelSettings& settings, std::string_view name, double value);

// The model's scores on every case for given settings, each evaluated once.
class SettingsScorer {
  public:
    explicit SettingsScorer(std::vector<EvaluationInput> cases) : cases_(std::move(cases)) {}

    const std::vector<EvaluationInput>& Cases() const { return cases_; }
    // Per case, the model's scores (only Sums[kModel] is filled).
    const std::vector<SeasonScores>& Scores(const MatchModelSettings& settings);
    // Per case, the scores of the reference model and the plain rates,
    // which no setting changes (Sums[kModel] is left empty).
    const std::vector<SeasonScores>& Baselines();
    // The model's mean RPS over all games of the cases where use[case] is true.
    double MeanRps(const MatchModelSettings& settings, const std::vector<bool>& use);

  private:
    std::vector<EvaluationInput> cases_;
    std::map<std::vector<double>, std::vector<SeasonScores>> memo_;
    std::vector<SeasonScores> baselines_;
};

// Coordinate search from start: each tunable in turn takes the grid value
// with the lowest mean RPS over the cases in use, until a whole pass
// changes nothing (at most passes passes).
MatchModelSettings TuneSettings(SettingsScorer& scorer, const MatchModelSettings& start,
                                const std::vector<bool>& use, int32_t passes = 4);

}  // namespace kicktab
