// The row header most views share: rank, club, games and points in columns
// 0 to 3, and the club's name read back from column 0.
#pragma once

#include <string>
#include <string_view>

#include "data/tables.h"
#include "views/view_def.h"

namespace kicktab {

// Sorts TeamL into the latest standings (those after matchday asOf when it
// is above 0) and writes rank, name, games and points of every club into
// columns 0 to 3, emptying the columns up to MaxMatchday + 3 (so also any
// line mark).
void WriteRowHeader(const ViewFill& f, int32_t asOf = 0);
// The latest matchday's totals and rank copied into slot 0, where the
// standings order reads them.
void CopyLatestToSlot0(const SeasonData& data, TeamRec& team);

// "%02d %s" of rank and the club's name: the text of column 0 (UTF-8) for a
// club named in code page 932, and reading the name back from such a cell
// (the text after the first blank, as code page 932; "" without a blank).
std::string RowHeaderName(int rank, const std::string& cp932Name);
std::string NameFromRowHeader(std::string_view cellUtf8);

}  // namespace kicktab
