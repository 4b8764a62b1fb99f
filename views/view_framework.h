// The view chain: remember the view of the active grid, set the target grid
// up for it, fill it; the common row header; redisplay; the matchday keys.
#pragma once

#include <string>
#include <string_view>

#include "views/main_state.h"

namespace kicktab {

// The numbers that are views.
bool IsView(int view);

// A menu command: CurrentView = view (homeOnly also sets HomeOnly = 1), then
// RememberView, SetUpGrid, FillGrid.
void ChooseView(MainState& s, int view, bool homeOnly = false);

void RememberView(MainState& s);
void SetUpGrid(MainState& s);
void FillGrid(MainState& s);
void MarkActiveGrid(MainState& s);
void WriteRowHeader(MainState& s);
void CopyLatestToSlot0(MainState& s, TeamRec& team);
void ReDispClick(MainState& s);

// Matchday box keys: F11 / F12 (Edit1KeyDown) and Enter (Edit1KeyPress).
enum class MatchdayKey { PreviousF11, NextF12 };
void Edit1KeyDown(MainState& s, MatchdayKey key);
void Edit1KeyPress(MainState& s, char key);

// "%02d %s" of rank and the club's name: the text of column 0 (UTF-8) for a
// club named in code page 932, and reading the name back from such a cell
// (the text after the first blank, as code page 932; "" without a blank).
std::string RowHeaderName(int rank, const std::string& cp932Name);
std::string NameFromRowHeader(std::string_view cellUtf8);

}  // namespace kicktab
