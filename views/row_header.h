// The row header most views share: rank, club, games and points in columns
// 0 to 3, with the pane's record of which club each row shows.
#pragma once

#include <string>
#include <string_view>

#include "data/tables.h"
#include "views/view_def.h"

namespace kicktab {

// Sorts TeamL into the latest standings (those after matchday asOf when it
// is above 0) and writes rank, name, games and points of every club into
// columns 0 to 3, emptying the columns up to MaxMatchday + 3 (so also any
// line mark); the pane's RowClubs name the club of every row.
void WriteRowHeader(const ViewFill& f, int32_t asOf = 0);
// The latest matchday's totals and rank copied into slot 0, where the
// standings order reads them.
void CopyLatestToSlot0(const SeasonData& data, TeamRec& team);

// "%02d %s" of rank and the name the club is shown by (views/shown_names.h):
// the text of column 0.
std::string RowHeaderName(int rank, std::string_view name);

}  // namespace kicktab
