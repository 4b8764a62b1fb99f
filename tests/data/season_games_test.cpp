// The flat game list the engines read.
#include "data/season_games.h"

#include <gtest/gtest.h>

#include "tests/data/season_text.h"

namespace kicktab {
namespace {

using test::Cp;
using test::Game;

TEST(SeasonGames, ListsPlayedPredictedAndRemainingGames) {
    SeasonData data;
    const std::string text = Game("2026", "J1", 1, "26/02/14(土)", "北浜FC", "2-1", "南港SC") +
                             Game("2026", "J1", 1, "26/02/14(土)", "東町FC", "VS", "西町SC") +
                             Game("2026", "J1", 2, "未定", "南港SC", "中止", "東町FC") +
                             Game("2026", "J1", 2, "26/02/21(土)", "西町SC", "0-0", "北浜FC");
    ASSERT_TRUE(test::ImportUtf8(data, text));
    // A pushed prediction: the slots of both clubs say "predicted".
    for (auto& t : data.TeamL) {
        if (t->Name == "東町FC") {
            t->Points[1] = 3, t->GoalsFor[1] = 1, t->GoalsAgainst[1] = 0, t->ResultSource[1] = 1;
        }
    }

    // Clubs come back sorted by CompareClubNames, and each game refers to its clubs by index into
    // that list.
    const SeasonGames games = CollectSeasonGames(data);
    ASSERT_EQ(games.Clubs.size(), 4u);
    EXPECT_TRUE(std::is_sorted(
        games.Clubs.begin(), games.Clubs.end(),
        [](const std::string& a, const std::string& b) { return CompareClubNames(a, b) < 0; }));
    // A name that is absent gives Clubs.size() as its index, which matches no game.
    auto index = [&](std::string_view utf8) {
        const auto it = std::find(games.Clubs.begin(), games.Clubs.end(), utf8);
        return static_cast<int32_t>(it - games.Clubs.begin());
    };

    struct Expected {
        const char* home;
        const char* away;
        GameState state;
        int32_t homeGoals, awayGoals, matchday;
    };
    const Expected expected[] = {
        {"北浜FC", "南港SC", GameState::Played, 2, 1, 1},
        {"東町FC", "西町SC", GameState::Predicted, 1, 0, 1},
        {"南港SC", "東町FC", GameState::Remaining, -1, -1, 2},
        {"西町SC", "北浜FC", GameState::Played, 0, 0, 2},
    };
    ASSERT_EQ(games.Games.size(), std::size(expected));
    // Games are found by their home and away indices, so the order of games.Games is not fixed by
    // this test.
    for (const Expected& e : expected) {
        const auto it =
            std::find_if(games.Games.begin(), games.Games.end(), [&](const SeasonGame& g) {
                return g.Home == index(e.home) && g.Away == index(e.away);
            });
        ASSERT_NE(it, games.Games.end()) << e.home;
        EXPECT_EQ(it->State, e.state) << e.home;
        EXPECT_EQ(it->HomeGoals, e.homeGoals) << e.home;
        EXPECT_EQ(it->AwayGoals, e.awayGoals) << e.home;
        EXPECT_EQ(it->Matchday, e.matchday) << e.home;
    }
}

TEST(SeasonGames, EmptySeasonHasNoGames) {
    // A default SeasonData gives two empty lists rather than a failure.
    const SeasonGames games = CollectSeasonGames(SeasonData{});
    EXPECT_TRUE(games.Clubs.empty());
    EXPECT_TRUE(games.Games.empty());
}

}  // namespace
}  // namespace kicktab
