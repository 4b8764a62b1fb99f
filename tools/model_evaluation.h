// The match model judged on real seasons: every game predicted from the
// games played before its day, by the model, by the reference model (the
// fit the outlook used before, outlook/team_strength.h) and by the plain
// home/draw/away rates, and scored by the ranked probability score and the
// log loss. Plain C++; the tool kicktab-evaluate prints and draws it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "outlook/model_settings.h"
#include "tools/dated_seasons.h"

namespace kicktab {

enum Forecaster : int32_t { kModel = 0, kReference = 1, kPlainRates = 2, kForecasters = 3 };

// Probabilities of a home win, a draw and an away win.
using Odds = std::array<double, 3>;
enum Outcome : int32_t { kHomeWin = 0, kDraw = 1, kAwayWin = 2 };

// A game counts as early while either club has played fewer than this many
// games before its day.
inline constexpr int32_t kEarlyGames = 5;

struct GameRecord {
    Outcome Result = kHomeWin;
    bool Early = false;
    std::array<Odds, kForecasters> Forecast{};  // per Forecaster; only kModel unless baselines
};

// A season before the one predicted: the same division that year, and the
// clubs of the division above that year.
struct EarlierSeason {
    const DatedSeason* Division = nullptr;
    std::vector<std::string> DivisionAbove;
};

// A season to predict and what was known before it started: the same
// division in the years just before, the latest first (empty: none).
struct EvaluationInput {
    const DatedSeason* Season = nullptr;
    std::vector<EarlierSeason> Earlier;
};

// Every played game of the season with a known day, in day order, each
// forecast from the games played on earlier days. The model's prior is
// built along the earlier seasons, the oldest first, each season's prior
// handed to the next (PreviousSeason::Prior). The plain rates are the
// frequencies of home wins, draws and away wins over the previous season's
// games and this season's earlier games, each count plus one.
std::vector<GameRecord> EvaluateSeason(const EvaluationInput& input,
                                       const MatchModelSettings& settings, bool withBaselines);

// Ranked probability score of odds for the outcome: half the sum of the
// squared differences of the cumulative probabilities (0 perfect, 1 worst).
double RankedProbabilityScore(const Odds& odds, Outcome result);
// -ln of the probability given to the outcome (at least 1e-15).
double LogLoss(const Odds& odds, Outcome result);

struct ScoreSum {
    double Rps = 0;
    double LogLoss = 0;
    int64_t Games = 0;

    void Add(const Odds& odds, Outcome result);
    void Add(const ScoreSum& other);
    double MeanRps() const { return Games == 0 ? 0 : Rps / Games; }
    double MeanLogLoss() const { return Games == 0 ? 0 : LogLoss / Games; }
};

// The scores of one season or a total: [forecaster][early 0 / later 1].
struct SeasonScores {
    std::array<std::array<ScoreSum, 2>, kForecasters> Sums{};
    void Add(const GameRecord& game);
    void Add(const SeasonScores& other);
};

// Reliability: each game gives three (probability, happened) pairs, one per
// outcome; they are put in ten bins of the probability (0-0.1, ..., 0.9-1).
struct ReliabilityBin {
    int64_t Pairs = 0;
    double Predicted = 0;  // sum of probabilities
    double Observed = 0;   // how many happened
};
using Reliability = std::array<ReliabilityBin, 10>;
void AddToReliability(Reliability& bins, const GameRecord& game, Forecaster who = kModel);

}  // namespace kicktab
