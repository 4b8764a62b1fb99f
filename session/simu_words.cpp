#include "session/simu_words.h"

#include "texts/texts.h"
#include "views/view_support.h"

namespace kicktab {

SimuWords SimuTableWords() {
    SimuWords words;
    const TextId headers[kSimuDataCols] = {
        TextId::SimuHeaderMatchday,       TextId::SimuHeaderDate,      TextId::SimuHeaderHome,
        TextId::SimuHeaderAway,           TextId::SimuHeaderWinner,    TextId::SimuHeaderHomeGoals,
        TextId::SimuHeaderAwayGoals,      TextId::SimuHeaderHomeRank,  TextId::SimuHeaderAwayRank,
        TextId::SimuHeaderMatchdayNumber, TextId::SimuHeaderGameNumber};
    for (int c = 0; c < kSimuDataCols; ++c) words.Headers[c] = Text(headers[c]);
    const TextId oddsHeaders[kSimuOddsCols - kSimuColHomeWinOdds] = {
        TextId::SimuHeaderHomeWinOdds, TextId::SimuHeaderDrawOdds, TextId::SimuHeaderAwayWinOdds,
        TextId::SimuHeaderLikeliestScore, TextId::SimuHeaderFilledScore};
    for (int c = 0; c < kSimuOddsCols - kSimuColHomeWinOdds; ++c)
        words.OddsHeaders[c] = Text(oddsHeaders[c]);
    words.Matchday = [](int32_t matchday) {
        return Format<TextId::SimuMatchday>(TwoDigits(matchday));
    };
    return words;
}

}  // namespace kicktab
