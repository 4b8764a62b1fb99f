// The zones: the league's defaults, the user's choice of them, and their
// text in the settings file and on the command line.
#include "data/zones.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kicktab {
namespace {

using K = ZoneKind;

TEST(Zones, DefaultsByDivisionAndClubCount) {
    struct Case {
        const char* division;
        int32_t clubs;
        std::vector<Zone> zones;
    };
    const Case cases[] = {
        {"J1", 20, {{K::Top, 1}, {K::Top, 3}, {K::Bottom, 3}}},
        {"J1", 18, {{K::Top, 1}, {K::Top, 3}, {K::Bottom, 2}}},
        {"J2", 20, {{K::Top, 1}, {K::Top, 2}, {K::Top, 6}, {K::Bottom, 3}}},
        {"J2", 22, {{K::Top, 1}, {K::Top, 2}, {K::Top, 6}, {K::Bottom, 2}}},
        {"J3", 20, {{K::Top, 1}, {K::Top, 2}, {K::Top, 6}, {K::Bottom, 2}}},
        {"J3", 18, {{K::Top, 1}, {K::Top, 2}}},  // before the play-offs and the JFL below
        {"J3", 15, {{K::Top, 1}, {K::Top, 2}}},
        {"J2", 4, {{K::Top, 1}, {K::Top, 2}, {K::Bottom, 2}}},  // 6 places do not fit 4 clubs
        {"J1", 1, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultZones(c.division, c.clubs), c.zones) << c.division << " " << c.clubs;
    EXPECT_EQ(ZoneMaxRank({K::Top, 3}, 20), 3);
    EXPECT_EQ(ZoneMaxRank({K::Bottom, 3}, 20), 17);
}

// The user's zones replace the defaults whole, in the user's order, and
// lose what does not fit the clubs by the same rule as the defaults.
TEST(Zones, ChosenZonesReplaceTheDefaults) {
    const std::vector<Zone> chosen = {{K::Bottom, 4}, {K::Top, 2}, {K::Top, 18}, {K::Bottom, 0}};
    EXPECT_EQ(ZonesForDivision("J1", 20, chosen),
              (std::vector<Zone>{{K::Bottom, 4}, {K::Top, 2}, {K::Top, 18}}));  // no places: out
    EXPECT_EQ(ZonesForDivision("J1", 18, chosen),
              (std::vector<Zone>{{K::Bottom, 4}, {K::Top, 2}}));  // 18 places of 18 tell nothing
    EXPECT_EQ(ZonesForDivision("J2", 22, {}), DefaultZones("J2", 22));
    EXPECT_TRUE(ZonesForDivision("J1", 2, chosen).empty());  // nothing fits: no zones, not defaults
}

TEST(ParseZones, GoodAndBadTexts) {
    const struct {
        std::string_view text;
        std::optional<std::vector<Zone>> zones;
    } cases[] = {
        {"T1,T3,B3", std::vector<Zone>{{K::Top, 1}, {K::Top, 3}, {K::Bottom, 3}}},
        {" t2 , b 4\t", std::vector<Zone>{{K::Top, 2}, {K::Bottom, 4}}},  // blanks, lower case
        {"B3,T1", std::vector<Zone>{{K::Bottom, 3}, {K::Top, 1}}},        // the order is kept
        {"T999", std::vector<Zone>{{K::Top, 999}}},
        {"T1,T2,T3,T4,T5,T6,B1,B2", std::vector<Zone>{{K::Top, 1},
                                                      {K::Top, 2},
                                                      {K::Top, 3},
                                                      {K::Top, 4},
                                                      {K::Top, 5},
                                                      {K::Top, 6},
                                                      {K::Bottom, 1},
                                                      {K::Bottom, 2}}},
        {"", std::vector<Zone>{}},  // the league's defaults
        {"  ", std::vector<Zone>{}},
        {"T1,T2,T3,T4,T5,T6,B1,B2,B3", std::nullopt},  // nine zones
        {"T0", std::nullopt},
        {"B-2", std::nullopt},
        {"T1000", std::nullopt},
        {"T99999999999", std::nullopt},  // must not saturate into a number in range
        {"T", std::nullopt},
        {"3", std::nullopt},
        {"X3", std::nullopt},
        {"T1,", std::nullopt},
        {",T1", std::nullopt},
        {"T1,,B3", std::nullopt},
        {"T1 B3", std::nullopt},
        {"T1;B3", std::nullopt},
        {"T1.5", std::nullopt},
        {"T3x", std::nullopt},
        {std::string_view("T1\0,B3", 6), std::nullopt},  // a zero byte is no blank
        {"\x82\x73\x82\x50", std::nullopt},              // full-width "Ｔ１" in code page 932
    };
    for (const auto& c : cases) EXPECT_EQ(ParseZones(c.text), c.zones) << "'" << c.text << "'";
}

TEST(ParseZones, ReadsBackWhatFormatZonesWrites) {
    for (const char* text : {"T1,T3,B3", "B2", "T1,T2,T6,B3", "", "B3,T1,T1"}) {
        const std::optional<std::vector<Zone>> zones = ParseZones(text);
        ASSERT_TRUE(zones.has_value()) << text;
        EXPECT_EQ(FormatZones(*zones), text);
        EXPECT_EQ(ParseZones(FormatZones(*zones)), zones) << text;
    }
    EXPECT_EQ(FormatZones(*ParseZones(" t1 ,b03 ")), "T1,B3");
}

}  // namespace
}  // namespace kicktab
