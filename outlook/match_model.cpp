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
    double HomeGoals;  // goals times the game's weight
    double AwayGoals;
    double Weight;
};

// The weighted played games and, per club, what it scored and conceded in
// them and in its virtual games, with the virtual games' weight.
struct FitData {
    std::vector<WeightedGame> Games;
    std::vector<double> Virtual;  // W_i: virtual games per venue
    std::vector<double> Scored;
    std::vector<double> Conceded;
    std::vector<double> ScoredAtHome;  // real home games only, for the club's own factor
    double HomeGoals = 0;              // real and virtual games
    double MeanHome = kModelHomeGoals;
    double MeanAway = kModelAwayGoals;
};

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
    f.ScoredAtHome.assign(n, 0);
    for (const SeasonGame& g : season.Games) {
        if (!Fitted(g, n)) continue;
        const double w =
            settings.Decay == 0 ? 1.0 : std::exp(-settings.Decay * (last - g.Matchday));
        f.Games.push_back({g.Home, g.Away, w * g.HomeGoals, w * g.AwayGoals, w});
        f.Scored[g.Home] += w * g.HomeGoals;
        f.Scored[g.Away] += w * g.AwayGoals;
        f.Conceded[g.Home] += w * g.AwayGoals;
        f.Conceded[g.Away] += w * g.HomeGoals;
        f.ScoredAtHome[g.Home] += w * g.HomeGoals;
        f.HomeGoals += w * g.HomeGoals;
        home += g.HomeGoals;
        away += g.AwayGoals;
        ++played[g.Home], ++played[g.Away];
    }

    // Last season's means count as LeagueMeanGames games; without a prior
    // the defaults count as one game, so that a mean is never 0 before a
    // goal was scored (the average club's strengths must not vanish).
    const bool withPrior = !prior.Clubs.empty();
    const double k = withPrior ? std::max(settings.LeagueMeanGames, 1.0) : 1.0;
    const double games = static_cast<double>(f.Games.size()) + k;
    f.MeanHome = (home + k * prior.MeanHome) / games;
    f.MeanAway = (away + k * prior.MeanAway) / games;

    f.Virtual.assign(n, settings.LeagueGames);
    for (std::size_t i = 0; i < n; ++i) {
        const ClubPrior c = withPrior ? prior.Clubs[i] : ClubPrior{};
        const double p =
            withPrior ? settings.PriorGames / (1.0 + played[i] / settings.PriorFade) : 0.0;
        const double league = settings.LeagueGames;
        f.Virtual[i] = league + p;
        // Home: i scores MeanHome * A, concedes MeanAway * D; away the other way.
        f.Scored[i] += (league + p * c.Attack) * (f.MeanHome + f.MeanAway);
        f.Conceded[i] += (league + p * c.Defence) * (f.MeanHome + f.MeanAway);
        f.HomeGoals += (league + p * c.Attack) * f.MeanHome + (league + p * c.Defence) * f.MeanHome;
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
    // The average club: two of them meet with the league's mean goals.
    const double average = std::sqrt(f.MeanAway);
    FittedModel m;
    m.Attack.assign(n, average);
    m.Defence.assign(n, average);
    m.ClubHome.assign(n, 1.0);
    m.Home = f.MeanAway > 0 ? f.MeanHome / f.MeanAway : 1.0;
    m.Rho = settings.Rho;
    m.MeanHome = f.MeanHome;
    m.MeanAway = f.MeanAway;
    const bool clubHome = settings.ClubHomeGoals > 0;
    std::vector<double> sum(n), expectedAtHome(n);

    while (m.Rounds < kModelMaxRounds && !m.Converged) {
        ++m.Rounds;
        double change = 0;
        auto update = [&](double& value, double next) {
            change = std::max(change, RelativeChange(value, next));
            value = next;
        };
        // A: against the average club's D, H in the virtual home games.
        for (std::size_t i = 0; i < n; ++i) sum[i] = f.Virtual[i] * average * (m.Home + 1.0);
        for (const WeightedGame& g : f.Games) {
            sum[g.Home] += g.Weight * m.Defence[g.Away] * m.Home * m.ClubHome[g.Home];
            sum[g.Away] += g.Weight * m.Defence[g.Home];
        }
        for (std::size_t i = 0; i < n; ++i) update(m.Attack[i], Ratio(f.Scored[i], sum[i]));
        // D, with the new A: the average club has H when it is at home.
        for (std::size_t i = 0; i < n; ++i) sum[i] = f.Virtual[i] * average * (1.0 + m.Home);
        for (const WeightedGame& g : f.Games) {
            sum[g.Home] += g.Weight * m.Attack[g.Away];
            sum[g.Away] += g.Weight * m.Attack[g.Home] * m.Home * m.ClubHome[g.Home];
        }
        for (std::size_t i = 0; i < n; ++i) update(m.Defence[i], Ratio(f.Conceded[i], sum[i]));
        // H over real and virtual home sides.
        double expected = 0;
        std::fill(expectedAtHome.begin(), expectedAtHome.end(), 0.0);
        for (const WeightedGame& g : f.Games) {
            const double e = g.Weight * m.Attack[g.Home] * m.Defence[g.Away];
            expectedAtHome[g.Home] += e;
            expected += e * m.ClubHome[g.Home];
        }
        for (std::size_t i = 0; i < n; ++i)
            expected += f.Virtual[i] * average * (m.Attack[i] + m.Defence[i]);
        update(m.Home, Ratio(f.HomeGoals, expected));
        // Each club's own home factor, pulled towards 1 by ClubHomeGoals.
        if (clubHome) {
            const double c = settings.ClubHomeGoals;
            for (std::size_t i = 0; i < n; ++i)
                update(m.ClubHome[i], (f.ScoredAtHome[i] + c) / (expectedAtHome[i] * m.Home + c));
        }
        m.Converged = change < kModelTolerance;
    }
    return m;
}

FittedModel FitMatchModel(const SeasonGames& season, const MatchModelSettings& settings) {
    return FitMatchModel(season, SeasonPrior{}, settings);
}

}  // namespace kicktab
