// The prediction window's table as plain data: the list of unplayed games,
// the grid of eleven columns (seven shown, four hidden carriers), the current
// cell and what the window's labels show. The Qt window shows these fields
// after each handler has run, in words of its own choosing: the words of
// the table itself (headers, matchdays) come from the window too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/tables.h"
#include "grid/grid_model.h"
#include "prediction/simu_list.h"

namespace kicktab {

// Columns of the prediction grid. 7 to 10 are hidden but keep their texts.
enum SimuCol : int {
    kSimuColMatchday = 0,   // SimuWords::Matchday
    kSimuColDate = 1,       // home side's Date
    kSimuColHome = 2,       // home club's name
    kSimuColAway = 3,       // away club's name
    kSimuColWinner = 4,     // "-", a club's name or "引分け"
    kSimuColHomeGoals = 5,  // "-" or home goals
    kSimuColAwayGoals = 6,  // "-" or away goals
    kSimuColHomeRank = 7,
    kSimuColAwayRank = 8,
    kSimuColMatchdayNo = 9,  // matchday, plain decimal
    kSimuColSeq = 10,        // GameNo
    // The match model's odds beside the classic columns (simu_odds.h), and
    // two hidden carriers after them.
    kSimuColHomeWinOdds = 11,  // "勝%"
    kSimuColDrawOdds = 12,     // "分%"
    kSimuColAwayWinOdds = 13,  // "負%"
    kSimuColLikelyScore = 14,  // the most likely score, "h-a"
    kSimuColFilledScore = 15,  // the score a fill wrote; "" when the row was not filled
};
inline constexpr int kSimuDataCols = 11;   // the classic columns and carriers
inline constexpr int kSimuShownCols = 7;   // the classic columns shown; copies take these
inline constexpr int kSimuOddsCols = 16;   // every column, the odds' included
inline constexpr int kSimuTableCols = 14;  // shown with the odds; 7 to 10 then have width 0
inline constexpr int kSimuFixedCols = 5;

// Cell texts (UTF-8) with a meaning of their own. The draw's word is the
// prediction file's (prediction_file.h): data, read back and compared.
inline constexpr char kSimuUnpredicted[] = "-";
inline constexpr char kSimuDraw[] = "引分け";

// The words of the table, given by the layer that shows it.
struct SimuWords {
    std::array<std::string, kSimuDataCols> Headers;  // row 0, UTF-8
    // Row 0 of the odds' columns, kSimuColHomeWinOdds onwards.
    std::array<std::string, kSimuOddsCols - kSimuColHomeWinOdds> OddsHeaders;
    // A game's matchday as its cell shows it; empty: the number alone.
    std::function<std::string(int32_t matchday)> Matchday;
};

// What the window's information line says.
enum class SimuInfo { TopClubsColoured, PictureCopied };

struct SimuState {
    SimuList SimuL;
    GridModel Grid{1};  // StringGrid1; cells UTF-8
    int32_t SimuWidth = 0;
    // The current cell; entry handlers keep it in column 5 or 6.
    int Row = 1;
    int Col = kSimuColHomeGoals;

    SimuWords Words;

    // What the window shows (UTF-8) and control states.
    bool Filled = false;   // ShowSimuTable has run: the caption names the season
    std::string Division;  // of the season shown, for the caption
    std::string Season;
    SimuInfo Info = SimuInfo::TopClubsColoured;
    std::string BaseTeam;  // the base team's name, or the settings' word for none
    bool SaveNamePanelVisible = false;
    std::string SaveFolderLabel;  // folder of the last saved prediction file
    std::string SaveNameLabel;    // its name
    bool PushEnabled = true;
};

// Header row (from Words), counts, fixed columns and widths; unit is the
// pixel width of "0" in the grid's font. Sets SimuWidth.
void SetUpSimuGrid(SimuState& s, int unit);

// The header row from Words (after a change of language, too).
void ShowSimuHeaders(SimuState& s);

// After a change of Words (the language): the header row, the odds'
// headers and every game's matchday cell in the new words.
void ShowSimuWords(SimuState& s);

// Writes one row per game of the sorted SimuL, every game unpredicted, sets
// RowCount and puts the current cell on the first row's home goals.
void FillSimuGrid(SimuState& s);

// What showing the window does: labels, set-up, list, sort, fill, seven
// shown columns, the caption's division and season.
void ShowSimuTable(SimuState& s, const SeasonData& data, const std::string& baseTeam, int unit);

// "閉じる": frees SimuL (the window then hides itself).
void CloseSimuWindow(SimuState& s);

// A row is predicted when its winner cell is not "-".
bool IsPredictedRow(const GridModel& g, int row);

}  // namespace kicktab
