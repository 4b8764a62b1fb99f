// The synthetic season generator keeps the league's format.
#include "tools/season_gen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/text_field.h"
#include "tests/data/season_text.h"

namespace kicktab {
namespace {

TEST(SeasonGen, DemoClubNamesFitTheirField) {
    // Every one of the 66 demo names must fit kTeamNameBytes in code page 932 and convert back to
    // UTF-8 unchanged.
    for (const std::string& name : gen::ClubNames(66, false)) {
        const std::string bytes = Utf8ToCp932(name);
        EXPECT_LE(bytes.size(), kTeamNameBytes) << name;
        EXPECT_EQ(Cp932ToUtf8(bytes), name) << name;  // nothing lost in code page 932
    }
    // The list made with true ends with a name whose code page 932 bytes exceed the field.
    EXPECT_GT(Utf8ToCp932(gen::ClubNames(4, true).back()).size(), kTeamNameBytes);
}

TEST(SeasonGen, DoubleRoundRobinImportsWhole) {
    const struct {
        int clubs, matchdays, gamesPerClub;
    } cases[] = {{22, 42, 42}, {5, 10, 8}, {2, 2, 2}};
    for (const auto& c : cases) {
        gen::SeasonGenOptions o;
        o.Clubs = c.clubs;
        o.Played = c.matchdays;
        SeasonData data;
        test::LoadText(data, gen::GenerateSeasonText(o));
        ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok()) << c.clubs;
        EXPECT_EQ(data.MaxMatchday, c.matchdays) << c.clubs;
        EXPECT_EQ(data.TeamL.size(), static_cast<std::size_t>(c.clubs)) << c.clubs;
        std::set<std::pair<std::string, std::string>> pairs;  // home, away
        for (const auto& t : data.TeamL) {
            int games = 0;
            for (int m = 1; m <= data.MaxMatchday; ++m) {
                // '0' marks a matchday without a game. Only 'H' entries are recorded, so each game
                // enters pairs once, from the home side.
                if (t->HomeAway[m] == '0') continue;
                ++games;
                if (t->HomeAway[m] == 'H') pairs.insert({t->Name, t->Opponent[m]});
            }
            EXPECT_EQ(games, c.gamesPerClub) << c.clubs << " " << t->Name;
        }
        // Every ordered pair once: each pair meets home and away.
        EXPECT_EQ(pairs.size(), static_cast<std::size_t>(c.clubs * (c.clubs - 1))) << c.clubs;
    }
}

TEST(SeasonGen, CutOffPostponementsAndOneCalledOffGame) {
    gen::SeasonGenOptions o;
    o.Played = 30;
    const std::string text = Cp932ToUtf8(gen::GenerateSeasonText(o));
    // rfind with position 0 matches only at the start, so the text must open with the header line
    // and CR LF.
    EXPECT_EQ(text.rfind(gen::HeaderLine() + "\r\n", 0), 0u);
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    std::size_t calledOff = 0;
    // Each hit is the called-off score between TABs; ++p moves the search past it.
    for (std::size_t p = 0; (p = text.find("\t中止\t", p)) != std::string::npos; ++p) ++calledOff;
    EXPECT_EQ(calledOff, 1u);
    EXPECT_NE(text.find("(水)"), std::string::npos);  // postponed to a Wednesday
    SeasonData data;
    test::LoadText(data, gen::GenerateSeasonText(o));
    ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    // With Played set to 30, import finds 30 as the last matchday that has results.
    EXPECT_EQ(data.LastPlayedMatchday, 30);
    // Generating twice from the same options must give identical text.
    EXPECT_EQ(gen::GenerateSeasonText(o), gen::GenerateSeasonText(o));  // same seed, same text
}

TEST(SeasonGen, TwoStageSeasonJoins) {
    gen::SeasonGenOptions o;
    o.Clubs = 6;
    o.Season = 2015;
    o.TwoStage = true;
    SeasonData data;
    test::LoadText(data, gen::GenerateSeasonText(o));
    ASSERT_TRUE(ImportResultText(data, "J1", nullptr).Ok());
    // Six clubs meeting home and away need 2×5 = 10 matchdays across the joined stages.
    EXPECT_EQ(data.MaxMatchday, 10);
    EXPECT_EQ(data.Category, "J1");
}

TEST(SeasonGen, DatesCarryTheirWeekday) {
    gen::SeasonGenOptions o;
    o.Clubs = 4;
    const std::string text = Cp932ToUtf8(gen::GenerateSeasonText(o));
    // 2026-02-14 is a Saturday, 2026-02-15 a Sunday.
    EXPECT_NE(text.find("26/02/14(土)"), std::string::npos);
    EXPECT_NE(text.find("26/02/15(日)"), std::string::npos);
}

}  // namespace
}  // namespace kicktab
