// Simulated seasons: the counts against exact probabilities, the seed and
// thread contract, cancel and progress, and inputs the engine refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "data/season_results.h"
#include "outlook/season_outlook.h"
#include "outlook/season_simulation.h"
#include "tests/outlook/outlook_fixture.h"

namespace kicktab {
namespace {

using test::GameLine;

// Four standard errors of a frequency over `runs` around the probability p.
double FourErrors(double p, int64_t runs) { return 4 * std::sqrt(p * (1 - p) / runs); }

// Five clubs with every game played or predicted, so each run sees the same totals. With three
// points a win, club 4 has 6 points, clubs 0 and 3 have 5 each with 3 scored and 1 conceded, club
// 2 has 3 and club 1 has 1.
TEST(Simulation, WithNoGameLeftEveryClubKeepsItsCurrentRank) {
    // Played and predicted results only; one pair level after head-to-head
    // (0 and 3 drew and have the same totals), whose lots split 1:1.
    const SeasonGames season = test::MakeSeason(5, {{0, 1, 2, 0},
                                                    {2, 1, 1, 1},
                                                    {3, 0, 1, 1},
                                                    {2, 4, 0, 3, GameState::Predicted},
                                                    {3, 4, 2, 0},
                                                    {4, 1, 1, 0},
                                                    {0, 2, 0, 0},
                                                    {2, 3, 0, 0}});
    // Clubs 0 and 3 are both given rank 2, and no club holds rank 3; the others hold a rank alone.
    const OfficialOrder current = RankCurrentTable(season);
    ASSERT_EQ(current.Rank, (std::vector<int32_t>{2, 5, 4, 2, 1}));

    SimulationOptions options;
    options.Runs = 4000;
    // No zones are asked for and the default seed is used: only the rank counts and the points
    // matter here.
    const RankOutlook r = ComputeRankOutlook(season, {}, options);
    ASSERT_EQ(r.Status, OutlookStatus::Done);
    // Expected points are compared with EXPECT_EQ, not a tolerance, because every run adds the
    // same points to each club.
    const std::vector<ClubTotals> totals = TotalsOf(5, StandingResults(season));
    for (int32_t c = 0; c < 5; ++c) {
        EXPECT_EQ(r.ExpectedPoints(c), totals[c].Points) << c;
        // A level club's rank is decided by lots, so only clubs with a rank of their own must hold
        // it in every run.
        if (!current.Level[c]) {
            EXPECT_EQ(r.RankProbability(c, current.Rank[c]), 1.0) << c;
        }
    }
    // The level pair always fills ranks 2 and 3 between them. With 4000 runs, FourErrors(0.5,
    // 4000) allows about 0.032 around one half.
    for (int32_t c : {0, 3}) {
        EXPECT_EQ(r.RankCount(c, 2) + r.RankCount(c, 3), r.Runs) << c;
        EXPECT_NEAR(r.RankProbability(c, 2), 0.5, FourErrors(0.5, r.Runs)) << c;
    }
}

// Four clubs, four games left, at most two goals a side: 9^4 outcomes,
// each ranked with the official order, lots shared evenly among clubs still
// level. The simulation must agree within four standard errors.
TEST(Simulation, MatchesExactEnumerationOfASmallSeason) {
    // ZoneMaxRanks {1, 3} gives zone 0 as rank 1 only and zone 1 as ranks 1 to 3, both checked
    // below.
    SimulationInput in;
    in.Clubs = 4;
    in.GoalCap = 2;
    in.Results = {{0, 1, 1, 1}, {2, 3, 1, 1}, {1, 2, 2, 0}};
    in.Remaining = {{0, 2, 1.2, 0.9}, {1, 3, 0.7, 1.4}, {3, 0, 1.0, 1.0}, {2, 1, 0.4, 0.5}};
    in.ZoneMaxRanks = {1, 3};

    const int n = in.Clubs;
    // exact holds one row per club: the probability of club c at rank r sits at c * n + r - 1.
    std::vector<double> exact(n * n, 0.0), points(n, 0.0), points2(n, 0.0);
    // Two goal tables per remaining game: the home side's at 2g and the away side's at 2g + 1.
    std::vector<PoissonGoals> tables;
    for (const SimulatedGame& g : in.Remaining) {
        tables.emplace_back(g.HomeMean, in.GoalCap);
        tables.emplace_back(g.AwayMean, in.GoalCap);
    }
    OfficialOrder order;
    // Each outcome is read as four base-9 digits, one per game, and each digit is split into home
    // goals (digit / 3) and away goals (digit % 3). For example, outcome 5 gives game 0 a 1-2
    // score and the other three games 0-0.
    for (int outcome = 0; outcome < 6561; ++outcome) {
        std::vector<GameScore> scores = in.Results;
        double p = 1;
        for (int g = 0, code = outcome; g < 4; ++g, code /= 9) {
            const int h = code % 9 / 3, a = code % 3;
            // Each table's probabilities up to the cap add up to one, so the 6561 products also
            // add up to one.
            p *= tables[2 * g].Probability(h) * tables[2 * g + 1].Probability(a);
            scores.push_back({in.Remaining[g].Home, in.Remaining[g].Away, h, a});
        }
        const std::vector<ClubTotals> totals = TotalsOf(n, scores);
        OrderOfficially(totals, scores, order);
        for (int c = 0; c < n; ++c) {
            // Clubs that share a rank split it evenly over the places they cover. Two clubs both
            // at rank 2 each get p / 2 at rank 2 and p / 2 at rank 3.
            const int shared =
                static_cast<int>(std::count(order.Rank.begin(), order.Rank.end(), order.Rank[c]));
            for (int k = 0; k < shared; ++k) exact[c * n + order.Rank[c] - 1 + k] += p / shared;
            // The points and their squares give each club's mean and variance, for the tolerance
            // below.
            points[c] += p * totals[c].Points;
            points2[c] += p * totals[c].Points * totals[c].Points;
        }
    }

    SimulationOptions options;
    // A fixed seed keeps this statistical test reproducible from run to run.
    options.Runs = 200000;
    options.Seed = 2024;
    const RankOutlook r = SimulateSeason(in, options);
    ASSERT_EQ(r.Status, OutlookStatus::Done);
    for (int c = 0; c < n; ++c) {
        double zone1 = 0, zone3 = 0;
        for (int rank = 1; rank <= n; ++rank) {
            const double p = exact[c * n + rank - 1];
            // Where the exact probability is 0 the tolerance is 0 too, so an impossible rank must
            // never be counted.
            EXPECT_NEAR(r.RankProbability(c, rank), p, FourErrors(p, r.Runs))
                << "club " << c << " rank " << rank;
            zone1 += rank <= 1 ? p : 0;
            zone3 += rank <= 3 ? p : 0;
        }
        EXPECT_NEAR(r.ZoneProbability(c, 0), zone1, FourErrors(zone1, r.Runs)) << c;
        EXPECT_NEAR(r.ZoneProbability(c, 1), zone3, FourErrors(zone3, r.Runs)) << c;
        // The standard deviation comes from E[X²] − E[X]². The mean of the runs may stray by four
        // times that over √runs.
        const double sd = std::sqrt(points2[c] - points[c] * points[c]);
        EXPECT_NEAR(r.ExpectedPoints(c), points[c], 4 * sd / std::sqrt(r.Runs)) << c;
    }
}

// An 18-club season with a predicted result among the games left.
SeasonGames RunInSeason() {
    // Only the first remaining game becomes a predicted 2-2; the break leaves every later game to
    // be drawn.
    SeasonGames season = test::GeneratedSeason(18, 24, 3);
    for (SeasonGame& g : season.Games) {
        if (g.State == GameState::Remaining) {
            g = {g.Home, g.Away, GameState::Predicted, 2, 2, g.Matchday};
            break;
        }
    }
    return season;
}

// One seed must give the same rank counts and points totals with 1, 2 or 8 threads.
TEST(Simulation, SameSeedSameCountsWhateverTheThreads) {
    const SeasonGames season = RunInSeason();
    const std::vector<Zone> zones = DefaultZones("J1", 18);
    SimulationOptions options;
    options.Seed = 77;
    options.Runs = 20000;  // not a whole number of blocks
    std::vector<RankOutlook> results;
    for (int32_t threads : {1, 2, 8}) {
        options.Threads = threads;
        results.push_back(ComputeRankOutlook(season, zones, options));
        ASSERT_EQ(results.back().Status, OutlookStatus::Done) << threads;
    }
    for (std::size_t i = 1; i < results.size(); ++i) {
        EXPECT_EQ(results[i].RankCounts, results[0].RankCounts) << i;
        EXPECT_EQ(results[i].PointsTotals, results[0].PointsTotals) << i;
    }
    // A different seed must change the counts, which shows the seed reaches the draws.
    options.Seed = 78;
    EXPECT_NE(ComputeRankOutlook(season, zones, options).RankCounts, results[0].RankCounts);
}

// Each run gives every club exactly one rank and every rank exactly one club. So after lots are
// drawn, a row sum and a column sum both equal the runs.
TEST(Simulation, EveryRankRowAndColumnAddsUpToTheRuns) {
    const SeasonGames season = RunInSeason();
    SimulationOptions options;
    options.Runs = 3000;
    const RankOutlook r = ComputeRankOutlook(season, DefaultZones("J1", 18), options);
    ASSERT_EQ(r.Status, OutlookStatus::Done);
    ASSERT_EQ(r.Runs, 3000);
    const int32_t n = r.Clubs;
    ASSERT_EQ(n, 18);
    for (int32_t i = 0; i < n; ++i) {
        int64_t row = 0, column = 0;
        for (int32_t j = 0; j < n; ++j) {
            row += r.RankCount(i, j + 1);
            column += r.RankCount(j, i + 1);
        }
        EXPECT_EQ(row, r.Runs) << "club " << i;
        EXPECT_EQ(column, r.Runs) << "rank " << i + 1;
    }
    // Zones: rank <= 1, 3 and 16 (two bottom places of 18).
    ASSERT_EQ(r.ZoneMaxRanks, (std::vector<int32_t>{1, 3, 16}));
    // Exactly one club takes rank 1 in each run, so the title zone's probabilities add up to one.
    double title = 0;
    for (int32_t c = 0; c < n; ++c) title += r.ZoneProbability(c, 0);
    EXPECT_DOUBLE_EQ(title, 1.0);
}

// With cancel already set, no block is run, nothing is counted as progress, and the probabilities
// must read 0 when no run is kept.
TEST(Simulation, CancelledBeforeTheFirstBlockKeepsNoCounts) {
    std::atomic<bool> cancel{true};
    std::atomic<int64_t> done{0};
    SimulationOptions options;
    options.Runs = 50000;
    options.Cancel = &cancel;
    options.RunsDone = &done;
    const RankOutlook r = ComputeRankOutlook(RunInSeason(), {}, options);
    EXPECT_EQ(r.Status, OutlookStatus::Cancelled);
    EXPECT_EQ(r.Runs, 0);
    EXPECT_EQ(done.load(), 0);
    EXPECT_EQ(r.RankProbability(0, 1), 0.0);
}

// Progress must end exactly at the requested runs once the outlook is Done.
TEST(Simulation, ProgressReachesTheRunsAndCancelStopsWithinABlock) {
    std::atomic<bool> cancel{false};
    std::atomic<int64_t> done{0};
    SimulationOptions options;
    options.Runs = 5000;
    options.RunsDone = &done;
    options.Cancel = &cancel;
    EXPECT_EQ(ComputeRankOutlook(RunInSeason(), {}, options).Status, OutlookStatus::Done);
    EXPECT_EQ(done.load(), 5000);

    // Cancelled from another thread as soon as the first block is done.
    done = 0;
    // Ten million runs would take long. The other thread spins until the first block reports
    // progress, then cancels, and fewer than a million runs may be done by then.
    options.Runs = 10'000'000;
    std::thread canceller([&] {
        while (done.load() == 0) std::this_thread::yield();
        cancel = true;
    });
    const RankOutlook r = ComputeRankOutlook(RunInSeason(), {}, options);
    canceller.join();
    EXPECT_EQ(r.Status, OutlookStatus::Cancelled);
    EXPECT_LT(done.load(), options.Runs / 10);
}

// The valid input is checked first, so each InvalidInput below comes from the one field that was
// spoiled.
TEST(Simulation, RefusesInputThatNamesNoClubOrHasNoMeaning) {
    auto valid = [] {
        SimulationInput in;
        in.Clubs = 3;
        in.Results = {{0, 1, 1, 0}};
        in.Remaining = {{1, 2, 1.0, 1.0}};
        return in;
    };
    struct Case {
        const char* name;
        void (*spoil)(SimulationInput&);
    };
    const Case cases[] = {
        {"club out of range", [](SimulationInput& in) { in.Remaining[0].Away = 3; }},
        {"club plays itself", [](SimulationInput& in) { in.Results[0].Away = 0; }},
        {"negative goals", [](SimulationInput& in) { in.Results[0].HomeGoals = -1; }},
        {"mean not a number", [](SimulationInput& in) { in.Remaining[0].HomeMean = std::nan(""); }},
        {"infinite mean", [](SimulationInput& in) { in.Remaining[0].AwayMean = INFINITY; }},
        {"negative mean", [](SimulationInput& in) { in.Remaining[0].AwayMean = -0.5; }},
        {"cap above 20", [](SimulationInput& in) { in.GoalCap = kGoalCap + 1; }},
        // Over two million goals: beyond the 21 bits of the packed totals.
        {"absurd totals",
         [](SimulationInput& in) {
             // 2200 results, each with kMaxResultGoals for club 0 at home; every single result is
             // in range.
             in.Results.assign(2200, {0, 1, kMaxResultGoals, 0});
         }},
    };
    SimulationOptions options;
    options.Runs = 100;
    EXPECT_EQ(SimulateSeason(valid(), options).Status, OutlookStatus::Done);
    for (const Case& c : cases) {
        SimulationInput in = valid();
        c.spoil(in);
        EXPECT_EQ(SimulateSeason(in, options).Status, OutlookStatus::InvalidInput) << c.name;
    }
    // Zero runs is refused as well.
    options.Runs = 0;
    EXPECT_EQ(SimulateSeason(valid(), options).Status, OutlookStatus::InvalidInput);
    // A game naming club 2 in a two-club season must be refused by ComputeRankOutlook too.
    const SeasonGames bad = test::MakeSeason(2, {{0, 2, 1, 0}});
    EXPECT_EQ(ComputeRankOutlook(bad, {}, SimulationOptions{}).Status, OutlookStatus::InvalidInput);
}

}  // namespace
}  // namespace kicktab
