/*
 * Moves predicted games into the season data and back out. PushPredictions reads each predicted
 * row's scores, turns them into points, and calls ApplyPrediction once per club side.
 * ApplyPrediction writes only empty slots and marks them with ResultSource 1. CancelPredictions
 * clears every slot whose ResultSource is above 0. Both end with Recompute.
 */
#include "prediction/push.h"

#include <algorithm>
#include <string>

#include "data/numbers.h"
#include "data/standings.h"
#include "prediction/score_number.h"
#include "prediction/simu_table.h"

namespace kicktab {

namespace {

// The club whose name the cell shows.
TeamRec* FindTeamByCell(SeasonData& data, std::string_view name) {
    // A negative index means no club has that name.
    const int32_t found = FindTeam(data, name);
    return found >= 0 ? data.TeamL[found].get() : nullptr;
}

void Recompute(SeasonData& data) {
    ComputeCumulative(data);
    // Ranks are computed after the cumulative totals, in this order.
    ComputeRanks(data);
}

}  // namespace

bool ApplyPrediction(SeasonData& data, std::string_view nameUtf8, int32_t m, int32_t points,
                     int32_t goalsFor, int32_t goalsAgainst, std::vector<Status>* problems) {
    TeamRec* team = FindTeamByCell(data, nameUtf8);
    if (!team) {
        if (problems)
            problems->push_back(Status::Failure(StatusCode::PredictionClubNotFound)
                                    .WithName(std::string(nameUtf8)));
        return false;
    }
    // A matchday outside the club's slots (a hand-edited table) is no game of it.
    if (m < 1 || m >= static_cast<int32_t>(team->ResultSource.size())) return false;
    if (team->ResultSource[m] != -1) return false;
    // ResultSource 1 marks a pushed prediction, which is what CancelPredictions later clears.
    team->ResultSource[m] = 1;
    team->Points[m] = points;
    team->GoalsFor[m] = goalsFor;
    team->GoalsAgainst[m] = goalsAgainst;
    return true;
}

PushOutcome PushPredictions(const GridModel& grid, SeasonData& data) {
    PushOutcome outcome;
    for (int r = 1; r < grid.RowCount(); ++r) {
        if (!IsPredictedRow(grid, r)) continue;
        const int32_t m = ReadNumber(grid.Cell(kSimuColMatchdayNo, r));
        int32_t h = 0;
        int32_t a = 0;
        if (!ReadScore(grid.Cell(kSimuColHomeGoals, r), &h) ||
            !ReadScore(grid.Cell(kSimuColAwayGoals, r), &a)) {
            outcome.Problems.push_back(
                Status::Failure(StatusCode::PredictionScoreOutOfRange).WithLine(r));
            continue;
        }
        // A draw keeps 1 point each: 2-2 gives 1 and 1, while 2-1 gives home 3 and away 0.
        int32_t homePoints = 1;
        int32_t awayPoints = 1;
        if (a < h) {
            homePoints = 3;
            awayPoints = 0;
        } else if (h < a) {
            homePoints = 0;
            awayPoints = 3;
        }
        // The bool adds 0 or 1, so one row adds at most 2 to Written.
        outcome.Written += ApplyPrediction(data, grid.Cell(kSimuColHome, r), m, homePoints, h, a,
                                           &outcome.Problems);
        // The away side takes its own goals first, the home side's goals as against.
        outcome.Written += ApplyPrediction(data, grid.Cell(kSimuColAway, r), m, awayPoints, a, h,
                                           &outcome.Problems);
    }
    // Totals and ranks are recomputed even when nothing was written.
    Recompute(data);
    return outcome;
}

int CancelPredictions(SeasonData& data) {
    int cleared = 0;
    for (const auto& t : data.TeamL) {
        const int32_t last =
            std::min<int32_t>(data.MaxMatchday, static_cast<int32_t>(t->ResultSource.size()) - 1);
        for (int32_t m = 1; m <= last; ++m) {
            // Slots at or below 0 (no result, or a result from the data) are kept.
            if (t->ResultSource[m] <= 0) continue;
            t->Points[m] = t->GoalsFor[m] = t->GoalsAgainst[m] = t->ResultSource[m] = -1;
            ++cleared;
        }
    }
    Recompute(data);
    return cleared;
}

}  // namespace kicktab
