// The texts a user reads of the odds in the prediction window, kept together.
#pragma once

namespace kicktab::simu_odds_text {

// Headers of the columns kSimuColHomeWinOdds to kSimuColFilledScore.
inline constexpr const char* kHeaders[] = {"勝%", "分%", "負%", "最多スコア", "埋めた予想"};
inline constexpr const char* kFillButton = "予想スコアで埋める";

}  // namespace kicktab::simu_odds_text
