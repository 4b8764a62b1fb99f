/*
 * Tunes the match model's settings by coordinate search over fixed grids. Tunables lists each
 * setting with a member pointer and its grid. SettingsScorer evaluates every case once per
 * distinct set of tunable values and memoises the scores. TuneSettings asks the scorer for the
 * mean RPS of each trial, and baselines are evaluated once, lazily, with default settings.
 */
#include "tools/model_tuning.h"

#include <limits>

namespace kicktab {
namespace {

// The memo key is the tunable values in table order; fields outside the table do not enter it.
std::vector<double> Key(const MatchModelSettings& s) {
    std::vector<double> key;
    for (const Tunable& t : Tunables()) key.push_back(s.*t.Field);
    return key;
}

}  // namespace

const std::vector<Tunable>& Tunables() {
    // Built once on first call; its order is the order in which the search visits the settings.
    static const std::vector<Tunable> table = {
        {"LeagueGames", &MatchModelSettings::LeagueGames, {1, 2, 3, 3.5, 4, 4.5, 5, 6, 8}},
        {"PriorGames", &MatchModelSettings::PriorGames, {0, 4, 6, 8, 10, 12, 14, 17, 20, 25}},
        {"PriorFade",
         &MatchModelSettings::PriorFade,
         {2, 4, 6, 8, 10, 15, 20, 30, 50, 100, 200, 1000}},
        {"PriorShrink",
         &MatchModelSettings::PriorShrink,
         {0.6, 0.7, 0.8, 0.9, 1, 1.1, 1.2, 1.3, 1.4, 1.5}},
        {"PromotedAttack",
         &MatchModelSettings::PromotedAttack,
         {0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 1}},
        {"PromotedDefence",
         &MatchModelSettings::PromotedDefence,
         {0.75, 0.8, 0.85, 0.9, 0.95, 1, 1.05, 1.1, 1.2}},
        {"CameDownAttack",
         &MatchModelSettings::CameDownAttack,
         {0.9, 1, 1.05, 1.1, 1.15, 1.2, 1.3}},
        {"CameDownDefence",
         &MatchModelSettings::CameDownDefence,
         {0.7, 0.8, 0.85, 0.9, 0.95, 1, 1.1}},
        {"LeagueMeanGames",
         &MatchModelSettings::LeagueMeanGames,
         {1, 50, 100, 200, 400, 800, 1600}},
        {"Decay", &MatchModelSettings::Decay, {0, 0.005, 0.01, 0.015, 0.02, 0.03}},
    };
    return table;
}

MatchModelSettings NeutralSettings() {
    MatchModelSettings s;
    s.LeagueGames = 1;
    s.PriorGames = 0;
    s.PriorFade = 10;
    s.PriorShrink = 1;
    s.PromotedAttack = s.PromotedDefence = 1;
    s.CameDownAttack = s.CameDownDefence = 1;
    s.LeagueMeanGames = 1;
    s.Decay = 0;
    return s;
}

// Linear search by name; the first entry with that name is set.
bool SetTunable(MatchModelSettings& settings, std::string_view name, double value) {
    for (const Tunable& t : Tunables())
        if (name == t.Name) {
            settings.*t.Field = value;
            return true;
        }
    return false;
}

const std::vector<SeasonScores>& SettingsScorer::Scores(const MatchModelSettings& settings) {
    std::vector<double> key = Key(settings);
    auto found = memo_.find(key);
    // std::map keeps references to its values valid across later insertions, so references
    // returned earlier stay usable while the scorer lives.
    if (found != memo_.end()) return found->second;
    std::vector<SeasonScores> scores(cases_.size());
    for (std::size_t c = 0; c < cases_.size(); ++c)
        for (const GameRecord& g : EvaluateSeason(cases_[c], settings, false))
            scores[c].Sums[kModel][g.Early ? 0 : 1].Add(g.Forecast[kModel], g.Result);
    return memo_.emplace(std::move(key), std::move(scores)).first->second;
}

const std::vector<SeasonScores>& SettingsScorer::Baselines() {
    if (baselines_.empty()) {
        baselines_.resize(cases_.size());
        for (std::size_t c = 0; c < cases_.size(); ++c)
            for (const GameRecord& g : EvaluateSeason(cases_[c], {}, true))
                for (Forecaster f : {kReference, kPlainRates})
                    baselines_[c].Sums[f][g.Early ? 0 : 1].Add(g.Forecast[f], g.Result);
    }
    return baselines_;
}

double SettingsScorer::MeanRps(const MatchModelSettings& settings, const std::vector<bool>& use) {
    const std::vector<SeasonScores>& scores = Scores(settings);
    ScoreSum total;
    for (std::size_t c = 0; c < scores.size(); ++c)
        if (use[c]) total.Add(scores[c].Sums[kModel][0]), total.Add(scores[c].Sums[kModel][1]);
    return total.MeanRps();
}

MatchModelSettings TuneSettings(SettingsScorer& scorer, const MatchModelSettings& start,
                                const std::vector<bool>& use, int32_t passes) {
    MatchModelSettings best = start;
    double bestRps = scorer.MeanRps(best, use);
    for (int32_t pass = 0; pass < passes; ++pass) {
        bool changed = false;
        for (const Tunable& t : Tunables()) {
            for (double value : t.Grid) {
                // Each trial starts from the current best, so a gain on one setting carries into
                // the trials of the next one within the same pass.
                MatchModelSettings trial = best;
                trial.*t.Field = value;
                const double rps = scorer.MeanRps(trial, use);
                // The 1e-12 margin keeps the earlier value on ties and rounding noise, so the
                // search cannot cycle between equally good settings.
                if (rps < bestRps - 1e-12) best = trial, bestRps = rps, changed = true;
            }
        }
        if (!changed) break;
    }
    return best;
}

}  // namespace kicktab
