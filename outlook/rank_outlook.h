// What simulated seasons give for every club: how often it finished at each
// rank, its final points summed over the runs, and from those its rank
// probabilities, expected points and the probability of each zone.
#pragma once

#include <cstdint>
#include <vector>

namespace kicktab {

enum class OutlookStatus : uint8_t {
    Done,
    Cancelled,     // the cancel flag was raised: no counts are kept
    InvalidInput,  // a game naming no club, a goal count out of range, a
                   // mean that is not a finite number >= 0, no run asked
};

struct RankOutlook {
    OutlookStatus Status = OutlookStatus::Done;
    int32_t Clubs = 0;
    int64_t Runs = 0;                   // runs counted below (0 unless Done)
    std::vector<int32_t> ZoneMaxRanks;  // the k of each zone, "rank <= k", as asked
    // RankCounts[club * Clubs + rank - 1]: runs in which the club finished
    // at rank. Each club's row and each rank's column sum to Runs.
    std::vector<int64_t> RankCounts;
    std::vector<int64_t> PointsTotals;  // per club: final points summed over the runs

    int64_t RankCount(int32_t club, int32_t rank) const {
        return RankCounts[static_cast<std::size_t>(club) * Clubs + (rank - 1)];
    }
    double RankProbability(int32_t club, int32_t rank) const {
        return Runs == 0 ? 0 : static_cast<double>(RankCount(club, rank)) / Runs;
    }
    double ExpectedPoints(int32_t club) const {
        return Runs == 0 ? 0 : static_cast<double>(PointsTotals[club]) / Runs;
    }
    // P(rank <= ZoneMaxRanks[zone]): for a bottom zone, staying out of it.
    double ZoneProbability(int32_t club, std::size_t zone) const;
};

}  // namespace kicktab
