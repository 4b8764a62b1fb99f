#include "outlook/rank_outlook.h"

#include <algorithm>

namespace kicktab {

// Adds the counts of ranks 1 through the zone's clamped limit and divides by Runs.
double RankOutlook::ZoneProbability(int32_t club, std::size_t zone) const {
    if (Runs == 0) return 0;
    const int32_t maxRank = std::clamp(ZoneMaxRanks[zone], 0, Clubs);
    int64_t runs = 0;
    for (int32_t rank = 1; rank <= maxRank; ++rank) runs += RankCount(club, rank);
    return static_cast<double>(runs) / Runs;
}

}  // namespace kicktab
