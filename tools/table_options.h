// The command line of kicktab-table, read with CLI11: one table of options,
// from which --help is made too. A new option is one entry of OptionTable
// (table_options.cpp), one field here, and one entry in kicktab-table.1.
#pragma once

#include <optional>
#include <string>

#include "data/settings.h"
#include "views/grid_text.h"
#include "views/view_id.h"

namespace kicktab {

struct TableOptions {
    std::string File;
    std::string Division = "J1";
    ViewId View = ViewId::LatestStandings;
    bool ViewGiven = false;
    std::string Base{kNoBaseTeam};  // UTF-8
    std::optional<std::string> Matchday;
    bool HomeOnly = false;
    int RuiDisp = 0;
    int CellUnit = 7;
    TextEncoding Encoding = TextEncoding::Utf8;
    std::optional<std::string> Predictions;
};

// Reads the command line into options. Returns 0 when the tool goes on,
// 2 after a usage error (its message on standard error), -1 after --help or
// --version (printed on standard output; the tool then ends with 0).
int ParseTableOptions(int argc, char** argv, TableOptions& options);

}  // namespace kicktab
