#include "outlook/team_strength.h"

#include <algorithm>
#include <cmath>

#include "data/season_results.h"

namespace kicktab {
namespace {

// The played games, and what each club scored and conceded, virtual games
// included.
struct FitData {
    std::vector<GameScore> Games;
    std::vector<double> Scored;
    std::vector<double> Conceded;
    double HomeGoals = 0;  // over played and virtual games
    double MeanHome = kDefaultHomeGoals;
    double MeanAway = kDefaultAwayGoals;
};

FitData Collect(const SeasonGames& season) {
    FitData f;
    const std::size_t n = season.Clubs.size();
    f.Games = StandingResults(season, /*playedOnly=*/true);
    f.Scored.assign(n, 0);
    f.Conceded.assign(n, 0);
    double home = 0, away = 0;
    for (const GameScore& g : f.Games) {
        f.Scored[g.Home] += g.HomeGoals;
        f.Scored[g.Away] += g.AwayGoals;
        f.Conceded[g.Home] += g.AwayGoals;
        f.Conceded[g.Away] += g.HomeGoals;
        home += g.HomeGoals;
        away += g.AwayGoals;
    }
    if (!f.Games.empty()) {
        f.MeanHome = home / static_cast<double>(f.Games.size());
        f.MeanAway = away / static_cast<double>(f.Games.size());
    }
    // Each club's virtual home game (it scores MeanHome, concedes MeanAway)
    // and virtual away game (it scores MeanAway, concedes MeanHome).
    for (std::size_t i = 0; i < n; ++i) {
        f.Scored[i] += f.MeanHome + f.MeanAway;
        f.Conceded[i] += f.MeanHome + f.MeanAway;
    }
    f.HomeGoals = home + 2.0 * static_cast<double>(n) * f.MeanHome;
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

TeamStrengths FitStrengths(const SeasonGames& season) {
    const FitData f = Collect(season);
    const std::size_t n = season.Clubs.size();
    TeamStrengths s;
    s.Attack.assign(n, 1.0);
    s.Defence.assign(n, 1.0);
    s.Home = 1.0;
    std::vector<double> sum(n);

    while (s.Rounds < kMaxFitRounds && !s.Converged) {
        ++s.Rounds;
        double change = 0;
        // A: the virtual opponent's D is 1, with H in the virtual home game.
        std::fill(sum.begin(), sum.end(), s.Home + 1.0);
        for (const GameScore& g : f.Games) {
            sum[g.Home] += s.Defence[g.Away] * s.Home;
            sum[g.Away] += s.Defence[g.Home];
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double a = Ratio(f.Scored[i], sum[i]);
            change = std::max(change, RelativeChange(s.Attack[i], a));
            s.Attack[i] = a;
        }
        // D, with the new A: the virtual club has H when it is at home.
        std::fill(sum.begin(), sum.end(), 1.0 + s.Home);
        for (const GameScore& g : f.Games) {
            sum[g.Home] += s.Attack[g.Away];
            sum[g.Away] += s.Attack[g.Home] * s.Home;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double d = Ratio(f.Conceded[i], sum[i]);
            change = std::max(change, RelativeChange(s.Defence[i], d));
            s.Defence[i] = d;
        }
        // H: every club's virtual home game gives A_i, its virtual away game D_i.
        double expected = 0;
        for (const GameScore& g : f.Games) expected += s.Attack[g.Home] * s.Defence[g.Away];
        for (std::size_t i = 0; i < n; ++i) expected += s.Attack[i] + s.Defence[i];
        const double h = Ratio(f.HomeGoals, expected);
        change = std::max(change, RelativeChange(s.Home, h));
        s.Home = h;
        s.Converged = change < kFitTolerance;
    }
    return s;
}

}  // namespace kicktab
