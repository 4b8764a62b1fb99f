// The simulation's short cut to the official order: from the packed totals
// it must place the clubs exactly as OrderOfficially does, and give up
// exactly when two clubs are level on points, goal difference and goals.
#include "outlook/packed_order.h"

#include <gtest/gtest.h>

#include <random>

#include "data/official_order.h"

namespace kicktab {
namespace {

// Random tables, from wide ones to tables squeezed into a few points and
// goals where clubs level on all three totals are common; the extremes of
// the key's fields included.
TEST(PackedOrder, PlacesLikeTheOfficialOrderOrGivesWay) {
    std::mt19937 random(7);
    int64_t placed = 0, given = 0;
    for (int32_t round = 0; round < 4000; ++round) {
        const int32_t clubs = 2 + round % 23;
        const int32_t spread = round % 3 == 0 ? 2 : round % 3 == 1 ? 12 : 2000;
        std::uniform_int_distribution<int32_t> points(0, std::min(spread, 255));
        std::uniform_int_distribution<int32_t> diff(-std::min(spread, 2048),
                                                    std::min(spread, 2047));
        std::uniform_int_distribution<int32_t> goals(0, std::min(spread, 2047));
        std::vector<ClubTotals> totals(clubs);
        std::vector<int64_t> packed(clubs);
        for (int32_t c = 0; c < clubs; ++c) {
            totals[c] = {points(random), diff(random), goals(random)};
            packed[c] = PackTotals(totals[c]);
        }
        bool level = false;
        for (int32_t a = 0; a < clubs; ++a)
            for (int32_t b = a + 1; b < clubs; ++b) level |= totals[a] == totals[b];

        OfficialOrder order;
        OrderOfficially(totals, {}, order);
        std::vector<int32_t> keys, placedClubs(clubs, -1);
        const bool ok = PlaceByPackedTotals(packed, keys, placedClubs);
        ASSERT_EQ(ok, !level) << round;
        if (ok) {
            ASSERT_EQ(placedClubs, order.Clubs) << round;
            ++placed;
        } else {
            ++given;
        }
    }
    // Both ways were taken many times.
    EXPECT_GT(placed, 1000);
    EXPECT_GT(given, 500);
}

// Totals at the edges of the key's fields still order right; one step
// beyond them the simulation must not take the short cut.
TEST(PackedOrder, EdgesOfTheKey) {
    const std::vector<ClubTotals> totals = {
        {255, -2048, 0}, {255, -2047, 0}, {0, 2047, 2047}, {254, 2047, 2047}, {0, -2048, 0}};
    std::vector<int64_t> packed;
    for (const ClubTotals& t : totals) packed.push_back(PackTotals(t));
    std::vector<int32_t> keys, clubs(totals.size());
    ASSERT_TRUE(PlaceByPackedTotals(packed, keys, clubs));
    EXPECT_EQ(clubs, (std::vector<int32_t>{1, 0, 3, 2, 4}));

    EXPECT_TRUE(FitsOrderKey(255, -2048, 2047, 2047));
    EXPECT_FALSE(FitsOrderKey(256, 0, 0, 0));
    EXPECT_FALSE(FitsOrderKey(0, -2049, 0, 0));
    EXPECT_FALSE(FitsOrderKey(0, 0, 2048, 0));
    EXPECT_FALSE(FitsOrderKey(0, 0, 0, 2048));
}

}  // namespace
}  // namespace kicktab
