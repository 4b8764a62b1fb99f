// The paint decision of every view: pure functions of one cell that the
// view table names. What they share (the repaint in black on the window
// colour, the marked line, the separators, the edge line) the renderer does.
#pragma once

#include "views/cell_paint.h"

namespace kicktab {

inline constexpr Colour MarkedLineColour = 0xFFE6DC;  // RGB 220, 230, 255
inline constexpr Colour GameEvenColour = 0x8CFFFF;    // RGB 255, 255, 140
inline constexpr Colour GameOddColour = 0xD2E6FF;     // RGB 255, 230, 210
inline constexpr Colour BaseRowColour = 0xFFE6E6;     // RGB 230, 230, 255
inline constexpr Colour WinStreakColour = 0xBEFFBE;   // RGB 190, 255, 190
inline constexpr Colour LossStreakColour = 0xDCDCFF;  // RGB 255, 220, 220
inline constexpr Colour FixedEdgeColour = 0xE72CF9;   // RGB 249, 44, 231
// The clinch view's statuses, read at a glance: clinched green, in the
// club's own hands blue, in others' hands yellow, out of reach grey.
inline constexpr Colour ClinchedColour = 0x9BE69B;     // RGB 155, 230, 155
inline constexpr Colour SelfReliantColour = 0xFFDCB4;  // RGB 180, 220, 255
inline constexpr Colour NeedsHelpColour = 0xA0F0FF;    // RGB 255, 240, 160
inline constexpr Colour EliminatedColour = 0xD2D2D2;   // RGB 210, 210, 210

// Among the games still to play (view 112): a pushed prediction, and a game
// of the base team.
inline constexpr Colour PredictedGameColour = 0x8CFFFF;  // RGB 255, 255, 140
inline constexpr Colour BaseTeamGameColour = 0xFFD2B4;   // RGB 180, 210, 255

// The outlook's heat map: white at 0, this colour at 1.
inline constexpr Colour HeatColour = 0x3C64F0;  // RGB 240, 100, 60
// The colour of probability p in [0, 1] on the heat map.
Colour HeatShade(double p);

CellPaint PaintPlain(const CellPaintInput& cell);                  // 20
CellPaint PaintNumbersCentred(const CellPaintInput& cell);         // 10 to 14
CellPaint PaintGoalDifferences(const CellPaintInput& cell);        // 15
CellPaint PaintGoalMarks(const CellPaintInput& cell);              // 16
CellPaint PaintMatchdayResults(const CellPaintInput& cell);        // 30
CellPaint PaintBaseTeamResults(const CellPaintInput& cell);        // 40
CellPaint PaintHeadToHead(const CellPaintInput& cell);             // 41
CellPaint PaintGamesAndPointsCentred(const CellPaintInput& cell);  // 50, 100, 101
CellPaint PaintHomeAwayGoals(const CellPaintInput& cell);          // 51
CellPaint PaintStreakColours(const CellPaintInput& cell);          // 60
CellPaint PaintCountsCentred(const CellPaintInput& cell);          // 61, 70
CellPaint PaintMonthlyRecord(const CellPaintInput& cell);          // 90
CellPaint PaintShadedCentred(const CellPaintInput& cell);          // 110, 111
CellPaint PaintGameOdds(const CellPaintInput& cell);               // 112
CellPaint PaintShaded(const CellPaintInput& cell);                 // 113

}  // namespace kicktab
