#include "outlook/match_model.h"

#include <algorithm>
#include <cmath>

namespace kicktab {
namespace {

bool Fitted(const SeasonGame& g, std::size_t clubs) {
    return g.State == GameState::Played && g.Home >= 0 && g.Away >= 0 && g.Home != g.Away &&
           static_cast<std::size_t>(g.Home) < clubs && static_cast<std::size_t>(g.Away) < clubs &&
           g.HomeGoals >= 0 && g.AwayGoals >= 0;
}

struct WeightedGame {
    int32_t Home;
    int32_t Away;
    double Weight;
};

// The weighted played games, and per club what it scored and conceded in
// them and in its virtual games, with its virtual games per venue.
struct FitData {
    std::vector<WeightedGame> Games;
    std::vector<double> Virtual;
    std::vector<double> Scored;
    std::vector<double> Conceded;
    double HomeGoals = 0;  // real and virtual games
    double MeanHome = kModelHomeGoals;
    double MeanAway = kModelAwayGoals;
};

// The league's mean goals: the played games, last season's means as
// LeagueMeanGames games, and the defaults as one game, so that a mean is
// never 0, not even after a season without an away goal (the average
// club's strengths must not vanish).
void LeagueMeans(FitData& f, double home, double away, const SeasonPrior& prior,
                 const MatchModelSettings& settings) {
    const double k = prior.Clubs.empty() ? 0.0 : settings.LeagueMeanGames;
    const double games = static_cast<double>(f.Games.size()) + k + 1;
    f.MeanHome = (home + k * prior.MeanHome + kModelHomeGoals) / games;
    f.MeanAway = (away + k * prior.MeanAway + kModelAwayGoals) / games;
}

FitData Collect(const SeasonGames& season, const SeasonPrior& prior,
                const MatchModelSettings& settings) {
    FitData f;
    const std::size_t n = season.Clubs.size();
    int32_t last = 0;
    for (const SeasonGame& g : season.Games)
        if (Fitted(g, n)) last = std::max(last, g.Matchday);

    std::vector<int32_t> played(n, 0);
    double home = 0, away = 0;
    f.Scored.assign(n, 0);
    f.Conceded.assign(n, 0);
    for (const SeasonGame& g : season.Games) {
        if (!Fitted(g, n)) continue;
        const double w = std::exp(-settings.Decay * (last - g.Matchday));
        f.Games.push_back({g.Home, g.Away, w});
        f.Scored[g.Home] += w * g.HomeGoals;
        f.Scored[g.Away] += w * g.AwayGoals;
        f.Conceded[g.Home] += w * g.AwayGoals;
        f.Conceded[g.Away] += w * g.HomeGoals;
        f.HomeGoals += w * g.HomeGoals;
        home += g.HomeGoals;
        away += g.AwayGoals;
        ++played[g.Home], ++played[g.Away];
    }
    LeagueMeans(f, home, away, prior, settings);

    const double league = settings.LeagueGames, goals = f.MeanHome + f.MeanAway;
    f.Virtual.assign(n, league);
    for (std::size_t i = 0; i < n; ++i) {
        const ClubPrior c = prior.Clubs.empty() ? ClubPrior{} : prior.Clubs[i];
        const double p = prior.Clubs.empty()
                             ? 0.0
                             : settings.PriorGames / (1.0 + played[i] / settings.PriorFade);
        f.Virtual[i] += p;
        // At home i scores MeanHome and concedes MeanAway (times its prior
        // strengths), away the other way round.
        f.Scored[i] += (league + p * c.Attack) * goals;
        f.Conceded[i] += (league + p * c.Defence) * goals;
        f.HomeGoals += (2 * league + p * (c.Attack + c.Defence)) * f.MeanHome;
    }
    return f;
}

double Ratio(double numerator, double denominator) {
    return numerator == 0 ? 0 : numerator / denominator;
}

double RelativeChange(double before, double after) {
    const double scale = std::max(std::fabs(before), std::fabs(after));
    return scale == 0 ? 0 : std::fabs(after - before) / scale;
}

}  // namespace

FittedModel FitMatchModel(const SeasonGames& season, const SeasonPrior& prior,
                          const MatchModelSettings& settings) {
    const FitData f = Collect(season, prior, settings);
    const std::size_t n = season.Clubs.size();
    const double average = std::sqrt(f.MeanAway);
    FittedModel m;
    m.Attack.assign(n, average);
    m.Defence.assign(n, average);
    m.Home = Ratio(f.MeanHome, f.MeanAway);
    m.MeanHome = f.MeanHome;
    m.MeanAway = f.MeanAway;
    std::vector<double> sum(n);

    while (m.Rounds < kModelMaxRounds && !m.Converged) {
        ++m.Rounds;
        double change = 0;
        auto update = [&](double& value, double next) {
            change = std::max(change, RelativeChange(value, next));
            value = next;
        };
        // A: the average club's D, with H in the virtual home games.
        for (std::size_t i = 0; i < n; ++i) sum[i] = f.Virtual[i] * average * (m.Home + 1.0);
        for (const WeightedGame& g : f.Games) {
            sum[g.Home] += g.Weight * m.Defence[g.Away] * m.Home;
            sum[g.Away] += g.Weight * m.Defence[g.Home];
        }
        for (std::size_t i = 0; i < n; ++i) update(m.Attack[i], Ratio(f.Scored[i], sum[i]));
        // D, with the new A: the average club has H when it is at home.
        for (std::size_t i = 0; i < n; ++i) sum[i] = f.Virtual[i] * average * (1.0 + m.Home);
        for (const WeightedGame& g : f.Games) {
            sum[g.Home] += g.Weight * m.Attack[g.Away];
            sum[g.Away] += g.Weight * m.Attack[g.Home] * m.Home;
        }
        for (std::size_t i = 0; i < n; ++i) update(m.Defence[i], Ratio(f.Conceded[i], sum[i]));
        // H over the real and virtual home sides.
        double expected = 0;
        for (const WeightedGame& g : f.Games)
            expected += g.Weight * m.Attack[g.Home] * m.Defence[g.Away];
        for (std::size_t i = 0; i < n; ++i)
            expected += f.Virtual[i] * average * (m.Attack[i] + m.Defence[i]);
        update(m.Home, Ratio(f.HomeGoals, expected));
        m.Converged = change < kModelTolerance;
    }
    return m;
}

}  // namespace kicktab
