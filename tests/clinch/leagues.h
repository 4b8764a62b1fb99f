// Leagues for the clinch tests: small random ones with every kind of game,
// and late-season cuts of generated seasons, plus a comparison of two
// answer tables that names the club, the zone and the field that differ.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "clinch/clinch.h"
#include "data/import.h"
#include "tests/data/season_text.h"
#include "tools/season_gen.h"

namespace kicktab::test {

struct SmallLeagueSpec {
    int32_t Clubs = 4;
    int32_t Remaining = 6;  // games left to play (some may be called off: still remaining)
    int32_t Predicted = 2;  // of the other games, pushed predictions
    int32_t Idle = 0;       // clubs with no game left
    bool Uneven = false;    // strong and weak clubs instead of equal ones
    uint32_t Seed = 1;
};

// A double round robin of Spec.Clubs clubs in matchday order, results drawn
// at random; Remaining of the games (none involving the first Idle clubs)
// are left to play.
inline SeasonGames SmallLeague(const SmallLeagueSpec& spec) {
    std::mt19937 rng(spec.Seed);
    SeasonGames season;
    std::vector<int32_t> strength;
    for (int32_t c = 0; c < spec.Clubs; ++c) {
        season.Clubs.push_back("club" + std::to_string(c));
        strength.push_back(spec.Uneven ? static_cast<int32_t>(rng() % 4) : 1);
    }
    for (int32_t leg = 0; leg < 2; ++leg)
        for (int32_t h = 0; h < spec.Clubs; ++h)
            for (int32_t a = h + 1; a < spec.Clubs; ++a) {
                SeasonGame g;
                g.Home = leg == 0 ? h : a;
                g.Away = leg == 0 ? a : h;
                g.State = GameState::Played;
                g.HomeGoals = static_cast<int32_t>(rng() % (strength[g.Home] + 2));
                g.AwayGoals = static_cast<int32_t>(rng() % (strength[g.Away] + 2));
                season.Games.push_back(g);
            }
    std::vector<std::size_t> order(season.Games.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    int32_t remaining = 0, predicted = 0;
    for (const std::size_t i : order) {
        SeasonGame& g = season.Games[i];
        if (remaining < spec.Remaining && g.Home >= spec.Idle && g.Away >= spec.Idle) {
            g.State = GameState::Remaining;
            g.HomeGoals = g.AwayGoals = -1;
            ++remaining;
        } else if (predicted < spec.Predicted) {
            g.State = GameState::Predicted;
            ++predicted;
        }
    }
    return season;
}

// A generated season imported as the program does, with `played` matchdays
// played; of its remaining games all but the last `keep` are then turned
// into results (as if predicted), so that brute force stays cheap.
inline SeasonGames GeneratedCut(int32_t clubs, int32_t played, uint32_t seed, int32_t keep) {
    gen::SeasonGenOptions o;
    o.Clubs = clubs;
    o.Played = played;
    o.Seed = seed;
    SeasonData data;
    LoadText(data, gen::GenerateSeasonText(o));
    if (!ImportResultText(data, "J1", nullptr).Ok()) return {};
    SeasonGames season = CollectSeasonGames(data);
    int32_t left = 0;
    for (const SeasonGame& g : season.Games) left += g.State == GameState::Remaining;
    std::mt19937 rng(seed);
    for (SeasonGame& g : season.Games) {
        if (g.State != GameState::Remaining || left <= keep) continue;
        g.State = GameState::Predicted;
        g.HomeGoals = static_cast<int32_t>(rng() % 3);
        g.AwayGoals = static_cast<int32_t>(rng() % 3);
        --left;
    }
    return season;
}

// Every threshold there is: 0 (nobody), 1 .. clubs - 1, and clubs (everybody).
inline std::vector<int32_t> EveryZone(std::size_t clubs) {
    std::vector<int32_t> ks;
    for (int32_t k = 0; k <= static_cast<int32_t>(clubs); ++k) ks.push_back(k);
    return ks;
}

inline void ExpectSameAnswers(const ClinchTable& got, const ClinchTable& want,
                              std::span<const int32_t> ks, const std::string& name) {
    ASSERT_FALSE(got.Cancelled) << name;
    ASSERT_EQ(got.Clubs.size(), want.Clubs.size()) << name;
    for (std::size_t c = 0; c < got.Clubs.size(); ++c) {
        const ClubClinch& g = got.Clubs[c];
        const ClubClinch& w = want.Clubs[c];
        const std::string at = name + ", club " + std::to_string(c);
        EXPECT_EQ(g.GamesLeft, w.GamesLeft) << at;
        EXPECT_EQ(g.Points, w.Points) << at;
        EXPECT_EQ(g.MaxPoints, w.MaxPoints) << at;
        EXPECT_EQ(g.BestRank, w.BestRank) << at;
        EXPECT_EQ(g.WorstRank, w.WorstRank) << at;
        ASSERT_EQ(g.Zones.size(), ks.size()) << at;
        for (std::size_t z = 0; z < ks.size(); ++z) {
            EXPECT_EQ(static_cast<int>(g.Zones[z].Status), static_cast<int>(w.Zones[z].Status))
                << at << ", rank <= " << ks[z] << " (0 guaranteed, 1 self-reliant, 2 needs help)";
            EXPECT_EQ(g.Zones[z].Magic, w.Zones[z].Magic) << at << ", rank <= " << ks[z];
            EXPECT_EQ(g.Zones[z].NeedsEveryWin, w.Zones[z].NeedsEveryWin)
                << at << ", rank <= " << ks[z];
        }
    }
}

}  // namespace kicktab::test
