// Seasons too large for brute force, checked by splitting the completions
// by the outcome of one remaining game: the fewest clubs above over all
// completions is the fewest over the three outcomes, a zone is possible if
// it is under some outcome and guaranteed if under all, and so on. Each
// side is computed on its own, so a wrong answer on the large season shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clinch/clinch.h"
#include "data/zones.h"
#include "tests/clinch/leagues.h"

namespace kicktab {
namespace {

using S = ClinchStatus;

bool AtLeastSelfReliant(S s) { return s == S::Guaranteed || s == S::SelfReliant; }

// The season with game `index` decided: 0 home win, 1 draw, 2 away win.
SeasonGames Decided(const SeasonGames& season, std::size_t index, int outcome) {
    SeasonGames out = season;
    SeasonGame& g = out.Games[index];
    g.State = GameState::Predicted;
    g.HomeGoals = outcome == 0 ? 1 : 0;
    g.AwayGoals = outcome == 2 ? 1 : 0;
    return out;
}

void ExpectSplitHolds(const SeasonGames& season, std::size_t index, const std::string& name) {
    const int32_t n = static_cast<int32_t>(season.Clubs.size());
    std::vector<int32_t> ks;
    for (const Zone& z : DefaultZones("J2", n)) ks.push_back(ZoneMaxRank(z, n));
    const ClinchTable whole = ComputeClinch(season, ks);
    ClinchTable parts[3];
    for (int o = 0; o < 3; ++o) parts[o] = ComputeClinch(Decided(season, index, o), ks);
    const SeasonGame& game = season.Games[index];

    for (int32_t c = 0; c < n; ++c) {
        const std::string at = name + ", club " + std::to_string(c);
        const ClubClinch& w = whole.Clubs[c];
        const ClubClinch* p[3] = {&parts[0].Clubs[c], &parts[1].Clubs[c], &parts[2].Clubs[c]};
        EXPECT_EQ(w.BestRank, std::min({p[0]->BestRank, p[1]->BestRank, p[2]->BestRank})) << at;
        EXPECT_EQ(w.WorstRank, std::max({p[0]->WorstRank, p[1]->WorstRank, p[2]->WorstRank})) << at;
        // Which outcome is the club's own win, if it plays the game.
        const int ownWin = c == game.Home ? 0 : c == game.Away ? 2 : -1;
        for (std::size_t z = 0; z < ks.size(); ++z) {
            const std::string atZone = at + ", rank <= " + std::to_string(ks[z]);
            bool possible = false, guaranteed = true, selfReliant = true;
            int32_t magic = 0;
            for (int o = 0; o < 3; ++o) {
                const ZoneClinch& part = p[o]->Zones[z];
                possible = possible || part.Status != S::Eliminated;
                guaranteed = guaranteed && part.Status == S::Guaranteed;
                selfReliant = selfReliant && AtLeastSelfReliant(part.Status);
                magic = std::max(magic, part.Status == S::Guaranteed ? 0 : part.Magic);
            }
            if (ownWin >= 0) selfReliant = AtLeastSelfReliant(p[ownWin]->Zones[z].Status);
            const ZoneClinch& zone = w.Zones[z];
            EXPECT_EQ(zone.Status != S::Eliminated, possible) << atZone;
            EXPECT_EQ(zone.Status == S::Guaranteed, guaranteed) << atZone;
            EXPECT_EQ(AtLeastSelfReliant(zone.Status), selfReliant) << atZone;
            // A bystander's gain is the same under every outcome, so its
            // magic number is the largest of theirs (0 where guaranteed).
            if (ownWin < 0 && zone.Status == S::SelfReliant) {
                EXPECT_EQ(zone.Magic, magic) << atZone;
            }
        }
    }
}

TEST(ClinchSplit, LateSeasonsOfTwentyClubs) {
    const struct {
        int32_t played;
        uint32_t seed;
    } cuts[] = {{28, 1}, {28, 9}, {33, 2}, {36, 27}};
    for (const auto& c : cuts) {
        const SeasonGames season = test::GeneratedCut(20, c.played, c.seed, 1000);
        std::vector<std::size_t> remaining;
        for (std::size_t i = 0; i < season.Games.size(); ++i)
            if (season.Games[i].State == GameState::Remaining) remaining.push_back(i);
        ASSERT_GE(remaining.size(), 3u);
        // The first, a middle and the last remaining game.
        for (const std::size_t i :
             {remaining.front(), remaining[remaining.size() / 2], remaining.back()})
            ExpectSplitHolds(season, i,
                             "seed " + std::to_string(c.seed) + ", game " + std::to_string(i));
    }
}

}  // namespace
}  // namespace kicktab
