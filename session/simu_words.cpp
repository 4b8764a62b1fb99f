/*
 * Provides the words of the prediction table and what its cells show. SimuTableWords fills the
 * column headers, the odds headers and the matchday label from the text catalogue in the current
 * language. The grid itself keeps the league's club names and the prediction file's draw word.
 * SimuShownText translates these only when a cell is shown, and ShownSimuGrid applies the same
 * translation to a copy.
 */
#include "session/simu_words.h"

#include "texts/texts.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

SimuWords SimuTableWords() {
    SimuWords words;
    // The order must follow the data columns 0 to kSimuDataCols - 1, from the matchday first to
    // the game number last.
    const TextId headers[kSimuDataCols] = {
        TextId::SimuHeaderMatchday,       TextId::SimuHeaderDate,      TextId::SimuHeaderHome,
        TextId::SimuHeaderAway,           TextId::SimuHeaderWinner,    TextId::SimuHeaderHomeGoals,
        TextId::SimuHeaderAwayGoals,      TextId::SimuHeaderHomeRank,  TextId::SimuHeaderAwayRank,
        TextId::SimuHeaderMatchdayNumber, TextId::SimuHeaderGameNumber};
    for (int c = 0; c < kSimuDataCols; ++c) words.Headers[c] = Text(headers[c]);
    // The odds headers start at column kSimuColHomeWinOdds, so OddsHeaders[0] belongs to that
    // column and the count is the columns from there to kSimuOddsCols.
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

std::string SimuShownText(const GridModel& g, int col, int row) {
    const std::string& text = g.Cell(col, row);
    if (row == 0) return text;
    // Checked before the club-name step, since the winner cell of a predicted draw holds the draw
    // word, not a club.
    if (col == kSimuColWinner && text == kSimuDraw)
        return std::string(Text(TextId::SimuDrawWinner));
    if (col == kSimuColHome || col == kSimuColAway || col == kSimuColWinner)
        return ShownClubName(text);
    return text;
}

GridModel ShownSimuGrid(const GridModel& g) {
    GridModel shown = g;
    // Row 0 is skipped, so the header row of the copy stays as it is.
    for (int row = 1; row < g.RowCount(); ++row)
        for (const int col : {kSimuColHome, kSimuColAway, kSimuColWinner})
            shown.SetCell(col, row, SimuShownText(g, col, row));
    return shown;
}

}  // namespace kicktab
