// Any bytes as a small season, its coming matchday's conditions worked out
// by the engine and checked against brute force over every outcome of the
// matchday and every completion after it: any difference aborts.
//
// Byte 0: the number of clubs (2 to 8, low 3 bits) and the as-of matchday
// (bits 3-4). Then two bytes a game: the first names the clubs (home: low
// nibble, away: high nibble, modulo the number of clubs, except that 15
// stays 15, a club that does not exist); the second, its state (low 2 bits:
// 0 remaining, 1 played, 2 predicted, 3 played), its goals (bits 2-3 and
// 4-5) and its matchday, 1 to 4 (bits 6-7). At most 8 remaining games
// count; further ones become played. Every zone "rank <= k", k = 0 .. clubs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "clinch/matchday_conditions.h"
#include "clinch/testing/brute_force_conditions.h"

namespace {

constexpr int32_t kMaxRemaining = 8;
constexpr std::size_t kMaxGames = 40;

int32_t Club(int32_t nibble, int32_t clubs) { return nibble == 15 ? 15 : nibble % clubs; }

kicktab::SeasonGames Decode(const uint8_t* bytes, std::size_t size) {
    kicktab::SeasonGames season;
    const int32_t clubs = 2 + (bytes[0] & 7) % 7;
    for (int32_t c = 0; c < clubs; ++c) season.Clubs.push_back(std::string(1, 'A' + c));
    int32_t remaining = 0;
    for (std::size_t i = 1; i + 1 < size && season.Games.size() < kMaxGames; i += 2) {
        kicktab::SeasonGame g;
        g.Home = Club(bytes[i] & 15, clubs);
        g.Away = Club(bytes[i] >> 4, clubs);
        const int32_t state = bytes[i + 1] & 3;
        if (state == 0 && remaining < kMaxRemaining) {
            g.State = kicktab::GameState::Remaining;
            ++remaining;
        } else {
            g.State = state == 2 ? kicktab::GameState::Predicted : kicktab::GameState::Played;
            g.HomeGoals = (bytes[i + 1] >> 2) & 3;
            g.AwayGoals = (bytes[i + 1] >> 4) & 3;
        }
        g.Matchday = 1 + (bytes[i + 1] >> 6);
        season.Games.push_back(g);
    }
    return season;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    const kicktab::SeasonGames season = Decode(bytes, size);
    const int32_t asOf = (bytes[0] >> 3) & 3;
    std::vector<int32_t> ks;
    for (int32_t k = 0; k <= static_cast<int32_t>(season.Clubs.size()); ++k) ks.push_back(k);
    const kicktab::MatchdayConditions engine = kicktab::ComputeMatchdayConditions(season, asOf, ks);
    const kicktab::testing::MatchdayOracle oracle =
        kicktab::testing::BruteForceMatchday(season, asOf, ks);
    if (!kicktab::testing::CheckConditions(season, engine, oracle, ks.size()).empty()) std::abort();
    return 0;
}
