// Last season handed over as the prior: carried clubs, promoted clubs and
// clubs that came down, no previous season, a chain of seasons, and the
// prior's place in the fit before a club's first game.
#include "outlook/season_prior.h"

#include <gtest/gtest.h>

#include <cmath>

#include "outlook/match_model.h"
#include "tests/outlook/outlook_fixture.h"

namespace kicktab {
namespace {

SeasonGames Named(SeasonGames s, const std::vector<std::string>& names) {
    s.Clubs = names;
    return s;
}

// Last season: A (strong), B, C, D (weak) in a double round robin of
// scores that tell them apart.
SeasonGames LastSeason() {
    std::vector<test::GameLine> games;
    const int32_t goals[4] = {3, 2, 1, 0};
    for (int32_t h = 0; h < 4; ++h)
        for (int32_t a = 0; a < 4; ++a)
            if (h != a) games.push_back({h, a, goals[h], goals[a] / 2});
    return Named(test::MakeSeason(4, games), {"A", "B", "C", "D"});
}

// This season: A and D stay, P comes up, R comes down; nothing played yet.
SeasonGames ThisSeason() {
    return Named(test::MakeSeason(4, {{0, 1}, {2, 3}}), {"A", "D", "P", "R"});
}

MatchModelSettings PriorSettings() {
    MatchModelSettings s;
    s.PriorShrink = 0.5;
    s.PromotedAttack = 0.8;
    s.PromotedDefence = 1.2;
    s.CameDownAttack = 1.1;
    s.CameDownDefence = 0.9;
    return s;
}

double GeometricMean(const std::vector<ClubPrior>& clubs, double ClubPrior::*field) {
    double logs = 0;
    for (const ClubPrior& c : clubs) logs += std::log(c.*field);
    return std::exp(logs / clubs.size());
}

TEST(SeasonPrior, CarriedPromotedAndCameDownClubs) {
    const MatchModelSettings settings = PriorSettings();
    const SeasonGames last = LastSeason();
    const SeasonPrior prior = BuildSeasonPrior(ThisSeason(), {last, {"R", "X"}, {}}, settings);
    ASSERT_EQ(prior.Clubs.size(), 4u);
    EXPECT_EQ(prior.Clubs[0].Origin, PriorOrigin::SameDivision);
    EXPECT_EQ(prior.Clubs[1].Origin, PriorOrigin::SameDivision);
    EXPECT_EQ(prior.Clubs[2].Origin, PriorOrigin::Promoted);
    EXPECT_EQ(prior.Clubs[3].Origin, PriorOrigin::CameDown);

    // The league's means are last season's: each club plays three home
    // games scoring 3, 2, 1 or 0; away sides score half that, rounded down.
    EXPECT_DOUBLE_EQ(prior.MeanHome, 18.0 / 12);
    EXPECT_DOUBLE_EQ(prior.MeanAway, (3 * 1 + 3 * 1 + 3 * 0 + 3 * 0) / 12.0);

    // Carried strengths are last season's relative to its average club, to
    // the power 0.5; the scale is common to all, so compare ratios.
    const FittedModel fit = FitMatchModel(last, {}, settings);
    const double average = std::sqrt(fit.MeanAway);
    const auto carried = [&](int32_t club) {
        return std::make_pair(std::sqrt(fit.Attack[club] / average),
                              std::sqrt(fit.Defence[club] / average));
    };
    const auto [attackA, defenceA] = carried(0);
    const auto [attackD, defenceD] = carried(3);
    EXPECT_NEAR(prior.Clubs[0].Attack / prior.Clubs[2].Attack, attackA / 0.8, 1e-12);
    EXPECT_NEAR(prior.Clubs[1].Defence / prior.Clubs[2].Defence, defenceD / 1.2, 1e-12);
    EXPECT_NEAR(prior.Clubs[3].Attack / prior.Clubs[1].Attack, 1.1 / attackD, 1e-12);
    EXPECT_NEAR(prior.Clubs[3].Defence / prior.Clubs[0].Defence, 0.9 / defenceA, 1e-12);
    EXPECT_GT(prior.Clubs[0].Attack, prior.Clubs[1].Attack);
    EXPECT_LT(prior.Clubs[0].Defence, prior.Clubs[1].Defence);
    // ... scaled so that the new league's average club is 1.
    EXPECT_NEAR(GeometricMean(prior.Clubs, &ClubPrior::Attack), 1, 1e-12);
    EXPECT_NEAR(GeometricMean(prior.Clubs, &ClubPrior::Defence), 1, 1e-12);
}

// Without the division above, a club new to the division counts as promoted.
TEST(SeasonPrior, NewClubWithoutTheDivisionAboveIsPromoted) {
    const SeasonPrior prior = BuildSeasonPrior(ThisSeason(), {LastSeason(), {}, {}});
    EXPECT_EQ(prior.Clubs[3].Origin, PriorOrigin::Promoted);
}

TEST(SeasonPrior, NoPreviousSeasonGivesNoPrior) {
    const SeasonGames season = test::GeneratedSeason(8, 6, 2);
    SeasonGames unplayed = Named(test::MakeSeason(4, {{0, 1}, {2, 3}}), season.Clubs);
    unplayed.Clubs.resize(4);
    for (const SeasonGames& previous : {SeasonGames{}, unplayed}) {
        const SeasonPrior prior = BuildSeasonPrior(season, {previous, {}, {}});
        EXPECT_TRUE(prior.Clubs.empty());
        const FittedModel with = FitMatchModel(season, prior), without = FitMatchModel(season);
        EXPECT_EQ(with.Attack, without.Attack);
        EXPECT_EQ(with.Defence, without.Defence);
        EXPECT_EQ(with.Home, without.Home);
    }
}

// Last season's own prior shapes its end-of-season strengths: after only
// two games, a club strong the year before stays ahead.
TEST(SeasonPrior, AChainOfSeasonsCarriesOn) {
    const SeasonGames last =
        Named(test::MakeSeason(4, {{0, 1, 1, 1}, {2, 3, 1, 1}, {1, 2}}), {"A", "B", "C", "D"});
    const SeasonPrior yearBefore{{{1.6, 0.7}, {1, 1}, {1, 1}, {1, 1}}, 1.4, 1.1};
    const SeasonPrior chained = BuildSeasonPrior(ThisSeason(), {last, {}, yearBefore});
    const SeasonPrior alone = BuildSeasonPrior(ThisSeason(), {last, {}, {}});
    EXPECT_GT(chained.Clubs[0].Attack / chained.Clubs[1].Attack, 1.1);
    EXPECT_LT(chained.Clubs[0].Defence / chained.Clubs[1].Defence, 0.95);
    EXPECT_NEAR(alone.Clubs[0].Attack / alone.Clubs[1].Attack, 1, 0.02);
}

// Before a club's first game its virtual games are all it has: L as an
// average club and PriorGames at its prior, so attacks stand in the ratio
// of the virtual goals (the exposures are alike).
TEST(SeasonPrior, StartsTheFitBeforeTheFirstGame) {
    MatchModelSettings settings;
    settings.LeagueGames = 3;
    settings.PriorGames = 9;
    settings.LeagueMeanGames = 400;
    const SeasonPrior prior{{{1.3, 0.8}, {0.7, 1.2}, {1, 1}, {1.1, 1.05}}, 1.4, 1.1};
    const FittedModel m = FitMatchModel(ThisSeason(), prior, settings);
    ASSERT_TRUE(m.Converged);
    const auto virtualGoals = [&](double strength) { return 3 + 9 * strength; };
    EXPECT_NEAR(m.Attack[0] / m.Attack[1], virtualGoals(1.3) / virtualGoals(0.7), 1e-9);
    EXPECT_NEAR(m.Defence[3] / m.Defence[2], virtualGoals(1.05) / virtualGoals(1), 1e-9);
    // Last season's means as 400 games, the defaults as one.
    EXPECT_DOUBLE_EQ(m.MeanHome, (400 * 1.4 + 1.5) / 401);
    EXPECT_DOUBLE_EQ(m.MeanAway, (400 * 1.1 + 1.1) / 401);
}

}  // namespace
}  // namespace kicktab
