// View 112 "試合予想": every game without a result with the match model's
// odds, and the rounding that makes a game's three percentages add up.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "outlook/match_model.h"
#include "session/view_commands.h"
#include "tests/support/real_season.h"
#include "views/game_odds.h"
#include "views/view_paint.h"

namespace kicktab {
namespace {

const std::filesystem::path kSeasons = std::filesystem::path(KICKTAB_TEST_DATA_DIR) / "seasons";

TEST(OutcomeTenths, AddUpToExactlyOneHundredPerCent) {
    struct Case {
        double home, draw, away;
        std::array<int32_t, 3> tenths;
    };
    const Case cases[] = {
        {1.0, 0.0, 0.0, {1000, 0, 0}},
        {1.0 / 3, 1.0 / 3, 1.0 / 3, {334, 333, 333}},
        // Rounded one by one these give 100.1: the first of two equal halves takes it.
        {0.4375, 0.4375, 0.125, {438, 437, 125}},
        {0.125, 0.4375, 0.4375, {125, 438, 437}},
        // The largest remainder wins, not the largest share.
        {0.6004, 0.1998, 0.1998, {600, 200, 200}},
        {0.0003, 0.0004, 0.9993, {0, 1, 999}},
        // A share too small to show stays 0.0 while another one takes the tenth.
        {0.00002, 0.49999, 0.49999, {0, 500, 500}},
    };
    for (const Case& c : cases) {
        MatchForecast f;
        f.HomeWin = c.home;
        f.Draw = c.draw;
        f.AwayWin = c.away;
        EXPECT_EQ(OutcomeTenths(f), c.tenths) << c.home << " " << c.draw << " " << c.away;
    }
    EXPECT_EQ(TenthsText(453), "45.3");
    EXPECT_EQ(TenthsText(1000), "100.0");
    EXPECT_EQ(TenthsText(7), "0.7");
    EXPECT_EQ(TenthsText(0), "0.0");
}

double Percent(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string Score(int32_t home, int32_t away) {
    return std::to_string(home) + "-" + std::to_string(away);
}

struct RealSeason {
    MainState s;
    RealSeason() {
        EXPECT_TRUE(test::ImportSeasonFile(s.Data, kSeasons / "j1_2025_after_34.KTG"));
        s.BaseTeam = "鹿島";
    }
};

// Every row against the model fitted here: the percentages are its exact
// Poisson probabilities to the tenth, the expected goals its means and the
// score the most likely one; rows are the games without a result in
// matchday order, the base team's marked.
void ExpectModelOdds(const MainState& s, const SeasonGames& games, const FittedModel& model) {
    const GridModel& g = s.Panes[0].Grid;
    std::vector<const SeasonGame*> open;
    for (const SeasonGame& game : games.Games)
        if (game.State != GameState::Played) open.push_back(&game);
    ASSERT_EQ(g.RowCount(), static_cast<int>(open.size()) + 1);
    ASSERT_GT(open.size(), 0u);
    int32_t lastMatchday = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
        SCOPED_TRACE(r);
        const int32_t home = FindTeam(s.Data, g.Cell(2, r));
        const int32_t away = FindTeam(s.Data, g.Cell(3, r));
        ASSERT_GE(home, 0);
        ASSERT_GE(away, 0);
        const int32_t matchday = std::atoi(g.Cell(0, r).c_str());
        EXPECT_GE(matchday, lastMatchday);
        lastMatchday = matchday;
        const SeasonGame* game = nullptr;
        for (const SeasonGame* o : open)
            if (games.Clubs[o->Home] == s.Data.TeamL[home]->Name &&
                games.Clubs[o->Away] == s.Data.TeamL[away]->Name && o->Matchday == matchday)
                game = o;
        ASSERT_NE(game, nullptr) << g.Cell(2, r) << " " << g.Cell(3, r);
        EXPECT_EQ(g.Cell(1, r), s.Data.TeamL[home]->GameDate[matchday].substr(0, 8));

        const MatchForecast f = ForecastGame(model, game->Home, game->Away);
        const double exact[3] = {f.HomeWin, f.Draw, f.AwayWin};
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const std::string& cell = g.Cell(4 + k, r);
            ASSERT_EQ(cell.find('.'), cell.size() - 2) << cell;  // one decimal
            EXPECT_NEAR(Percent(cell), exact[k] * 100, 0.1) << k;
            EXPECT_EQ(s.Panes[0].ShadeAt(4 + k, r), HeatShade(exact[k]));
            sum += Percent(cell);
        }
        EXPECT_NEAR(sum, 100.0, 1e-9);
        char goals[2][16];
        std::snprintf(goals[0], sizeof goals[0], "%.2f", model.HomeMean(game->Home, game->Away));
        std::snprintf(goals[1], sizeof goals[1], "%.2f", model.AwayMean(game->Home, game->Away));
        EXPECT_EQ(g.Cell(7, r), goals[0]);
        EXPECT_EQ(g.Cell(8, r), goals[1]);
        if (game->State == GameState::Predicted)
            EXPECT_EQ(g.Cell(9, r), "予想 " + Score(game->HomeGoals, game->AwayGoals));
        else
            EXPECT_EQ(g.Cell(9, r), Score(f.LikelyHomeGoals, f.LikelyAwayGoals));
        const bool base = g.Cell(2, r) == "鹿島" || g.Cell(3, r) == "鹿島";
        EXPECT_EQ(s.Panes[0].ShadeAt(2, r),
                  base ? std::optional(BaseTeamGameColour) : std::optional<Colour>());
    }
}

TEST(GameOddsView, EveryOpenGameWithTheModelsExactOdds) {
    RealSeason t;
    ChooseView(t.s, ViewId::GameOdds);
    const GridModel& g = t.s.Panes[0].Grid;
    const char* headers[] = {"節",  "試合日", "ホーム",      "アウェイ",    "勝%",
                             "分%", "負%",    "期待得点(H)", "期待得点(A)", "最多スコア"};
    ASSERT_EQ(g.ColCount(), 10);
    for (int c = 0; c < 10; ++c) EXPECT_EQ(g.Cell(c, 0), headers[c]);
    const SeasonGames games = CollectSeasonGames(t.s.Data);
    ExpectModelOdds(t.s, games, FitMatchModel(games));
}

// A pushed prediction stands in the view with its score, but the model is
// fitted to played results only: every game keeps its odds.
TEST(GameOddsView, APushedPredictionShowsItsScoreAndChangesNoOdds) {
    RealSeason t;
    const SeasonGames before = CollectSeasonGames(t.s.Data);
    ASSERT_GT(test::PredictMatchday(t.s.Data, 35, 2, 1), 0);
    ChooseView(t.s, ViewId::GameOdds);
    const GridModel& g = t.s.Panes[0].Grid;
    EXPECT_EQ(g.Cell(9, 1), "予想 2-1");
    EXPECT_EQ(t.s.Panes[0].ShadeAt(9, 1), PredictedGameColour);
    ExpectModelOdds(t.s, CollectSeasonGames(t.s.Data), FitMatchModel(before));
}

// With last season known the view fits with its prior, which moves the odds.
TEST(GameOddsView, LastSeasonAsThePriorGivesItsOdds) {
    RealSeason t;
    SeasonData last;
    ASSERT_TRUE(test::ImportSeasonFile(last, kSeasons / "j1-2024.KTG"));
    PreviousSeason previous;
    previous.Division = CollectSeasonGames(last);
    t.s.Previous = previous;
    ChooseView(t.s, ViewId::GameOdds);
    const SeasonGames games = CollectSeasonGames(t.s.Data);
    const FittedModel withPrior = FitMatchModel(games, BuildSeasonPrior(games, previous));
    ExpectModelOdds(t.s, games, withPrior);
    const FittedModel alone = FitMatchModel(games);
    EXPECT_NE(withPrior.HomeMean(0, 1), alone.HomeMean(0, 1));
}

TEST(GameOddsView, ASeasonWithEveryGamePlayedHasOnlyItsHeader) {
    MainState s;
    ASSERT_TRUE(test::ImportSeasonFile(s.Data, kSeasons / "j1-2024.KTG"));
    ChooseView(s, ViewId::GameOdds);
    EXPECT_EQ(s.Panes[0].Grid.RowCount(), 1);
    EXPECT_EQ(s.Panes[0].Grid.Cell(4, 0), "勝%");
}

}  // namespace
}  // namespace kicktab
