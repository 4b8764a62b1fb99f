/*
 * Replays a season day by day: each scored game is forecast by a model fitted only to the games of
 * earlier days, with a prior chained through the earlier seasons, and optionally also by the
 * strength fit and by the plain rates. ScoreSum and SeasonScores add up the ranked probability
 * score and log loss of the resulting records, split into early and later games. AddToReliability
 * bins their probabilities.
 */
#include "tools/model_evaluation.h"

#include <algorithm>
#include <cmath>

#include "outlook/match_forecast.h"
#include "outlook/season_prior.h"
#include "outlook/team_strength.h"

namespace kicktab {
namespace {

Outcome ResultOf(const SeasonGame& g) {
    return g.HomeGoals > g.AwayGoals ? kHomeWin : g.HomeGoals == g.AwayGoals ? kDraw : kAwayWin;
}

Odds OddsOf(const MatchForecast& f) { return {f.HomeWin, f.Draw, f.AwayWin}; }

// A game is forecast and scored only when it was played, has a decided day, carries non-negative
// goals and pits two different clubs. All other games stay hidden from every fit.
bool Scored(const SeasonGames& s, std::size_t i, const std::vector<GameDay>& day) {
    const SeasonGame& g = s.Games[i];
    return g.State == GameState::Played && day[i] != kUndecidedDay && g.HomeGoals >= 0 &&
           g.AwayGoals >= 0 && g.Home != g.Away;
}

// Home wins, draws and away wins counted so far, each starting at one.
struct PlainRates {
    // Starting each count at one keeps every rate above zero. With no games the rates are a third
    // each; after one home win they are 2/4, 1/4, 1/4.
    std::array<double, 3> Count{1, 1, 1};
    void Add(const SeasonGame& g) { Count[ResultOf(g)] += 1; }
    Odds Rates() const {
        const double total = Count[0] + Count[1] + Count[2];
        return {Count[0] / total, Count[1] / total, Count[2] / total};
    }
};

}  // namespace

std::vector<GameRecord> EvaluateSeason(const EvaluationInput& input,
                                       const MatchModelSettings& settings, bool withBaselines) {
    const DatedSeason& season = *input.Season;
    const SeasonGames& full = season.Games;
    SeasonPrior prior;
    // Walks from the oldest earlier season (highest index) to the latest. Each step builds the
    // prior for the season after it from its games and the prior handed on, so k == 0 yields the
    // prior for the predicted season.
    for (std::size_t k = input.Earlier.size(); k-- > 0;) {
        const EarlierSeason& e = input.Earlier[k];
        const SeasonGames& next = k == 0 ? full : input.Earlier[k - 1].Division->Games;
        prior = BuildSeasonPrior(next, {e.Division->Games, e.DivisionAbove, std::move(prior)},
                                 settings);
    }
    PlainRates plain;
    // The plain rates are seeded from the latest earlier season's played games with goals, without
    // the day or same-club checks used for this season.
    if (!input.Earlier.empty())
        for (const SeasonGame& g : input.Earlier[0].Division->Games.Games)
            if (g.State == GameState::Played && g.HomeGoals >= 0 && g.AwayGoals >= 0) plain.Add(g);

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < full.Games.size(); ++i)
        if (Scored(full, i, season.Day)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return season.Day[a] < season.Day[b]; });

    // The season as it stood before the day: nothing played yet.
    SeasonGames known = full;
    for (SeasonGame& g : known.Games)
        g = {g.Home, g.Away, GameState::Remaining, -1, -1, g.Matchday};
    std::vector<int32_t> played(full.Clubs.size(), 0);

    std::vector<GameRecord> records;
    // [first, last) is one day's games. One fit serves all of them, so games on the same day never
    // see each other's results.
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last < order.size() && season.Day[order[last]] == season.Day[order[first]]) ++last;
        const FittedModel model = FitMatchModel(known, prior, settings);
        TeamStrengths reference;
        if (withBaselines) reference = FitStrengths(known);
        for (std::size_t k = first; k < last; ++k) {
            const SeasonGame& g = full.Games[order[k]];
            GameRecord r;
            r.Result = ResultOf(g);
            // Early when the less-played club has fewer than kEarlyGames scored games before this
            // day; for example, 4 and 10 played gives early.
            r.Early = std::min(played[g.Home], played[g.Away]) < kEarlyGames;
            r.Forecast[kModel] = OddsOf(ForecastGame(model, g.Home, g.Away));
            if (withBaselines) {
                r.Forecast[kReference] = OddsOf(ForecastScores(reference.HomeMean(g.Home, g.Away),
                                                               reference.AwayMean(g.Home, g.Away)));
                r.Forecast[kPlainRates] = plain.Rates();
            }
            records.push_back(r);
        }
        // Results are revealed only after the whole day is forecast. Revealing them inside the
        // loop above would feed same-day results into the plain rates and early flags of that
        // day's later games.
        for (std::size_t k = first; k < last; ++k) {
            const SeasonGame& g = full.Games[order[k]];
            known.Games[order[k]] = g;
            ++played[g.Home], ++played[g.Away];
            plain.Add(g);
        }
        first = last;
    }
    return records;
}

double RankedProbabilityScore(const Odds& odds, Outcome result) {
    const double home = result == kHomeWin ? 1 : 0;
    const double notAway = result == kAwayWin ? 0 : 1;
    // With odds {0.5, 0.3, 0.2} and a draw, first = 0.5 and second = 0.8 - 1 = -0.2, giving 0.5 *
    // (0.25 + 0.04) = 0.145. The third cumulative term is zero when the odds sum to one.
    const double first = odds[0] - home, second = odds[0] + odds[1] - notAway;
    return 0.5 * (first * first + second * second);
}

double LogLoss(const Odds& odds, Outcome result) {
    // The floor keeps a zero probability finite, at about 34.5.
    return -std::log(std::max(odds[result], 1e-15));
}

void ScoreSum::Add(const Odds& odds, Outcome result) {
    Rps += RankedProbabilityScore(odds, result);
    LogLoss += kicktab::LogLoss(odds, result);
    ++Games;
}

void ScoreSum::Add(const ScoreSum& other) {
    Rps += other.Rps;
    LogLoss += other.LogLoss;
    Games += other.Games;
}

void SeasonScores::Add(const GameRecord& game) {
    for (int32_t f = 0; f < kForecasters; ++f)
        Sums[f][game.Early ? 0 : 1].Add(game.Forecast[f], game.Result);
}

void SeasonScores::Add(const SeasonScores& other) {
    for (int32_t f = 0; f < kForecasters; ++f)
        for (int32_t p = 0; p < 2; ++p) Sums[f][p].Add(other.Sums[f][p]);
}

void AddToReliability(Reliability& bins, const GameRecord& game, Forecaster who) {
    for (int32_t o = 0; o < 3; ++o) {
        const double p = game.Forecast[who][o];
        // The bin is the tenth the probability falls in: 0.37 goes to bin 3, and 1.0 (index 10) is
        // clamped into bin 9.
        ReliabilityBin& bin = bins[std::clamp(static_cast<int32_t>(p * 10), 0, 9)];
        ++bin.Pairs;
        bin.Predicted += p;
        bin.Observed += game.Result == o ? 1 : 0;
    }
}

}  // namespace kicktab
