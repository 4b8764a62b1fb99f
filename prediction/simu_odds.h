// The match model's odds beside the prediction table's games, and the
// command that fills every open row with its most likely score. The odds
// come from above (the window hands them in); this part only places them:
// three shown columns after the classic seven, and two hidden carriers, the
// most likely score and the score a fill wrote (the mark of a filled row).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "prediction/simu_table.h"

namespace kicktab {

// One game's odds as the table shows them; names UTF-8 as in its cells.
struct SimuGameOdds {
    int32_t Matchday = 0;
    std::string Home;
    std::string Away;
    std::string HomeWin;  // "45.3": per cent, one decimal
    std::string Draw;
    std::string AwayWin;
    int32_t LikelyHomeGoals = 0;
    int32_t LikelyAwayGoals = 0;
};

// After ShowSimuTable: the odds' columns shown after the classic seven
// (the carriers 7 to 10 get width 0), their headers, the window's width,
// and each game's odds and most likely score in the row of the same
// matchday and clubs; rows without odds get empty cells and no row is
// marked as filled. unit as for SetUpSimuGrid.
void ShowSimuOdds(SimuState& s, std::span<const SimuGameOdds> odds, int unit);

// "予想スコアで埋める": every unpredicted row that has a most likely score
// takes it, with its winner, and is marked as filled. Returns the rows filled.
int FillLikelyScores(SimuState& s);

// A filled row whose score is no longer the one the fill wrote has been
// edited: its mark goes, and comes back only with another fill.
void ForgetEditedFills(SimuState& s);

// True while row holds the score a fill wrote.
bool IsFilledRow(const GridModel& g, int row);

}  // namespace kicktab
