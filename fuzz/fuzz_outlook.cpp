// Arbitrary small seasons through the fits (the match model, with and
// without a prior, and the reference) and a few hundred simulated runs.
// Every probability must lie in [0, 1], every rank row and column must add
// up to the runs, expected points must lie between the points a club has
// and the most it can still reach, and one thread must count exactly what
// two do. What the clinch engine proves over all completions must hold in
// every run: ranks outside a club's best and worst rank and eliminated
// zones never happen, guaranteed zones always do.
//
// Input: byte 0 gives the clubs (2..9) and the zones; then four bytes a
// game: home, away (both modulo the clubs; equal ones are skipped), a byte
// whose low two bits give the state (0, 3: remaining; 1: played; 2:
// predicted) and whose upper bits give the home goals, and the away goals
// (modulo 8, or the whole byte when the state byte's bit 7 is set).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "clinch/clinch.h"
#include "data/season_games.h"
#include "data/season_results.h"
#include "data/zones.h"
#include "outlook/match_forecast.h"
#include "outlook/season_outlook.h"
#include "outlook/season_prior.h"
#include "outlook/team_strength.h"

namespace {

using namespace kicktab;

constexpr int64_t kRuns = 300;

void Check(bool ok) {
    if (!ok) std::abort();
}

SeasonGames ReadSeason(const uint8_t* bytes, std::size_t size) {
    SeasonGames season;
    const int32_t clubs = 2 + (size > 0 ? bytes[0] % 8 : 0);
    for (int32_t c = 0; c < clubs; ++c) season.Clubs.push_back(std::string(1, 'A' + c));
    for (std::size_t i = 1; i + 4 <= size && season.Games.size() < 200; i += 4) {
        SeasonGame g;
        g.Home = bytes[i] % clubs;
        g.Away = bytes[i + 1] % clubs;
        if (g.Home == g.Away) continue;
        const uint8_t state = bytes[i + 2];
        const bool wide = state & 0x80;
        if (state % 4 == 1 || state % 4 == 2) {
            g.State = state % 4 == 1 ? GameState::Played : GameState::Predicted;
            g.HomeGoals = (state >> 2) % (wide ? 32 : 8);
            g.AwayGoals = wide ? bytes[i + 3] : bytes[i + 3] % 8;
        }
        g.Matchday = static_cast<int32_t>(season.Games.size() / 4 + 1);
        season.Games.push_back(g);
    }
    return season;
}

std::vector<int32_t> GamesLeft(const SeasonGames& season) {
    std::vector<int32_t> left(season.Clubs.size(), 0);
    for (const SeasonGame& g : season.Games)
        if (g.State == GameState::Remaining) ++left[g.Home], ++left[g.Away];
    return left;
}

bool Finite(double x) { return std::isfinite(x) && x >= 0; }

void CheckStrengths(const SeasonGames& season) {
    const TeamStrengths s = FitStrengths(season);
    Check(Finite(s.Home));
    for (std::size_t c = 0; c < season.Clubs.size(); ++c)
        Check(Finite(s.Attack[c]) && Finite(s.Defence[c]));
}

// The match model with the same season as its own previous one (every club
// carried over, whatever its results) and without: finite means, and odds
// that add up to 1.
void CheckMatchModel(const SeasonGames& season) {
    const SeasonPrior prior = BuildSeasonPrior(season, PreviousSeason{season, {}, {}});
    for (const SeasonPrior& p : {SeasonPrior{}, prior}) {
        const FittedModel m = FitMatchModel(season, p);
        Check(Finite(m.Home));
        for (int32_t h = 0; h < static_cast<int32_t>(season.Clubs.size()); ++h)
            for (int32_t a = 0; a < static_cast<int32_t>(season.Clubs.size()); ++a) {
                if (h == a) continue;
                const MatchForecast f = ForecastGame(m, h, a);
                Check(Finite(f.HomeGoals) && Finite(f.AwayGoals));
                Check(std::fabs(f.HomeWin + f.Draw + f.AwayWin - 1) < 1e-9);
            }
    }
}

void CheckCurrentTable(const SeasonGames& season) {
    const OfficialOrder order = RankCurrentTable(season);
    const std::size_t n = season.Clubs.size();
    std::vector<int> seen(n, 0);
    for (int32_t c : order.Clubs) ++seen[c];
    for (std::size_t p = 0; p < n; ++p) {
        Check(seen[p] == 1);
        const int32_t c = order.Clubs[p];
        // A rank is shared only among clubs marked level, and is the
        // position of the first of them.
        Check(order.Rank[c] >= 1 && order.Rank[c] <= static_cast<int32_t>(p) + 1);
        Check((order.Rank[c] == static_cast<int32_t>(p) + 1) || order.Level[c]);
    }
}

void CheckOutlook(const SeasonGames& season, const std::vector<Zone>& zones, const RankOutlook& r) {
    const int32_t n = static_cast<int32_t>(season.Clubs.size());
    Check(r.Status == OutlookStatus::Done && r.Runs == kRuns && r.Clubs == n);
    const std::vector<ClubTotals> now = TotalsOf(n, StandingResults(season));
    const std::vector<int32_t> left = GamesLeft(season);
    for (int32_t i = 0; i < n; ++i) {
        int64_t row = 0, column = 0;
        for (int32_t j = 0; j < n; ++j) {
            const double p = r.RankProbability(i, j + 1);
            Check(p >= 0 && p <= 1);
            row += r.RankCount(i, j + 1);
            column += r.RankCount(j, i + 1);
        }
        Check(row == r.Runs && column == r.Runs);
        const double points = r.ExpectedPoints(i);
        Check(points >= now[i].Points && points <= now[i].Points + 3.0 * left[i]);
        // P(rank <= k) grows with k.
        for (std::size_t z = 0; z < zones.size(); ++z) {
            const double p = r.ZoneProbability(i, z);
            Check(p >= 0 && p <= 1);
            for (std::size_t y = 0; y < zones.size(); ++y)
                if (r.ZoneMaxRanks[y] <= r.ZoneMaxRanks[z]) Check(r.ZoneProbability(i, y) <= p);
        }
    }
}

// Each run is one completion ranked by points first, so the clinch engine's
// proofs bound the counts exactly: no sampling tolerance is needed.
void CheckAgreesWithClinch(const SeasonGames& season, const RankOutlook& r) {
    const int32_t n = static_cast<int32_t>(season.Clubs.size());
    const ClinchTable clinch = ComputeClinch(season, r.ZoneMaxRanks);
    Check(!clinch.Cancelled && static_cast<int32_t>(clinch.Clubs.size()) == n);
    const std::vector<ClubTotals> now = TotalsOf(n, StandingResults(season));
    const std::vector<int32_t> left = GamesLeft(season);
    for (int32_t i = 0; i < n; ++i) {
        const ClubClinch& c = clinch.Clubs[i];
        Check(c.Points == now[i].Points && c.GamesLeft == left[i]);
        // With the row adding up to the runs, a rank that best and worst
        // pin down is then reached in every run.
        for (int32_t rank = 1; rank <= n; ++rank)
            if (rank < c.BestRank || rank > c.WorstRank) Check(r.RankCount(i, rank) == 0);
        for (std::size_t z = 0; z < r.ZoneMaxRanks.size(); ++z) {
            const ClinchStatus status = c.Zones[z].Status;
            if (status == ClinchStatus::Eliminated) Check(r.ZoneProbability(i, z) == 0);
            if (status == ClinchStatus::Guaranteed) Check(r.ZoneProbability(i, z) == 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const SeasonGames season = ReadSeason(bytes, size);
    Check(HasValidGames(season));
    CheckStrengths(season);
    CheckMatchModel(season);
    CheckCurrentTable(season);

    const std::vector<Zone> zones =
        DefaultZones(size > 0 && bytes[0] & 0x80 ? "J2" : "J1", season.Clubs.size());
    SimulationOptions options;
    options.Runs = kRuns;
    options.Seed = size;
    options.Threads = 1;
    const RankOutlook one = ComputeRankOutlook(season, zones, options);
    CheckOutlook(season, zones, one);
    CheckAgreesWithClinch(season, one);
    options.Threads = 2;
    const RankOutlook two = ComputeRankOutlook(season, zones, options);
    Check(two.RankCounts == one.RankCounts && two.PointsTotals == one.PointsTotals);
    return 0;
}
