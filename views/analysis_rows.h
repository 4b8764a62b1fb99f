// What the clinch view and the outlook view share: the clubs in the
// league's official order of the current table, the zones' column titles,
// and the common columns in front.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/season_games.h"
#include "data/zones.h"
#include "views/view_def.h"
#include "views/zone_words.h"

namespace kicktab {

struct AnalysisRow {
    int32_t Club = 0;    // index into SeasonGames::Clubs
    int32_t Rank = 0;    // official rank; level clubs share it
    bool Level = false;  // level after every criterion: lots decide
    int32_t Points = 0;
    int32_t Played = 0;
};

// The matchday the analysis views stand after (AsOfMatchdayInRange); the
// box and the season's shown matchday take it, as view 30's do.
int32_t FollowedMatchday(const ViewFill& f);

// The season's games as they stood after that matchday (the analysis's own).
SeasonGames GamesAsOf(const SeasonData& data, int32_t matchday);

// 「第34節終了時点」 ("after matchday 34" in English)
std::string AsOfText(int32_t matchday);
// title and AsOfText, a gap apart: 「優勝・残留の条件　第34節終了時点」.
std::string WithAsOfText(std::string_view title, int32_t matchday);

// The simulation's runs as a fan reads them: 「10万」, 「1億」, 「2,500」
// (ten thousands and hundred millions where they are whole, commas between
// thousands); in English the whole number with commas: 「100,000」.
std::string RunsText(int64_t runs);

// Rows in the official order of the current table (results and pushed predictions).
std::vector<AnalysisRow> OfficialRows(const SeasonGames& games);

// Column 0 "%02d name" of every row (a level rank marked "="), column 1 left
// for line marks, row count and the header of column 0, which names the
// as-of matchday (so that a copy of the grid says when it stood); the base
// team's row is the pane's base row.
void WriteAnalysisRowHeaders(const ViewFill& f, const SeasonGames& games,
                             const std::vector<AnalysisRow>& rows, int32_t asOfMatchday);

}  // namespace kicktab
