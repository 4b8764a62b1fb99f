// The texts a user reads in view 112 「試合予想」, kept together.
#pragma once

namespace kicktab::game_odds_text {

inline constexpr const char* kMenuCaption = "試合予想";
inline constexpr const char* kTitle = "試合予想";
// Row 0 by column: 節, 試合日, ホーム, アウェイ, the odds, the expected
// goals and the most likely score.
inline constexpr const char* kHeaders[] = {"節",          "試合日",    "ホーム", "アウェイ",
                                           "勝%",         "分%",       "負%",    "期待得点(H)",
                                           "期待得点(A)", "最多スコア"};
// A pushed prediction's score, in place of the most likely one.
inline constexpr const char* kPredictedScore = "予想 ";
inline constexpr const char* kLegend =
    " 勝%・分%・負%：ホームから見た確率　予想：反映した予想のスコア";
inline constexpr const char* kLegendWithPrior =
    " 勝%・分%・負%：ホームから見た確率（前シーズンの成績も加味）　予想：反映した予想のスコア";

}  // namespace kicktab::game_odds_text
