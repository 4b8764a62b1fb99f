// What the rank chart (view 120) and the points chart (view 121) draw, taken
// from the season data in one go so that drawing reads nothing else: the
// clubs in the latest standings order, each with its rank after every
// matchday (the numbers of view 11) and its running points total game by
// game in play order (the numbers of view 12), and where pushed predictions
// begin, so that the charts can draw that part dashed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables.h"
#include "data/zones.h"

namespace kicktab {

struct ChartClub {
    std::string Name;        // UTF-8, as shown
    std::string Club;        // UTF-8, the league's name (TeamRec::Name)
    int32_t LatestRank = 0;  // 1-based place in the latest standings
    // Ranks[k - 1]: the rank after matchday k, for k = 1..ChartData::LastMatchday.
    std::vector<int32_t> Ranks;
    // Points[j - 1]: the running total after the club's j-th game in play
    // order. With the running-total setting off the series ends at the last
    // game with a result; on, it goes on over every game, the total held.
    std::vector<int32_t> Points;
    // The first game (1-based index into Points) whose total includes a
    // pushed prediction; 0 when none does.
    int32_t PointsPredictedFrom = 0;
};

struct ChartData {
    std::vector<ChartClub> Clubs;  // latest standings order: Clubs[i].LatestRank == i + 1
    // The last matchday on which any club has a result, actual or predicted;
    // 0 before the first result. The rank chart's x axis ends here.
    int32_t LastMatchday = 0;
    // The longest Points series: the points chart's x axis ends here.
    int32_t MostGames = 0;
    // The first matchday on which any club has a pushed prediction; 0 when
    // none. Every rank from there on rests on it, so all rank lines turn
    // dashed there.
    int32_t RanksPredictedFrom = 0;
    int32_t BaseClub = -1;  // index into Clubs; -1 when there is no base club
    // The club a click on the chart picked, drawn in front and the others
    // faded: index into Clubs; -1 when none.
    int32_t Highlighted = -1;
    std::vector<Zone> Zones;
    std::string Caption;  // UTF-8: the season and the competition, e.g. "2025 J1"
    // UTF-8: what the lines and stripes mean, shown in the message line and
    // written under a saved picture of the chart; empty: none.
    std::string Legend;
};

// "2025 J1": the season and the competition of the data, as captions name them.
std::string SeasonCaption(const SeasonData& data);
// The title over a saved picture of a grid: SeasonCaption, then the pane's
// title (UTF-8; it names the matchday where the view follows the box).
std::string PictureTitle(const SeasonData& data, std::string_view paneTitle);

// Builds the chart data from the standings as ComputeRanks left them (any
// order of TeamL). runOnPastUnplayed is the running-total setting. baseTeam
// is the base club's name (see IsNoBaseTeam). zones are the
// places to mark, usually the division's zones. A lastMatchday above 0
// draws the season as it stood after it: later matchdays' results are left
// out and the clubs are in the standings after it.
ChartData BuildChartData(const SeasonData& data, bool runOnPastUnplayed, std::string_view baseTeam,
                         std::vector<Zone> zones, int32_t lastMatchday = 0);

// Highlights the club whose league name is `club` (ChartClub::Club); an
// empty name, or one the chart does not hold, highlights none.
void HighlightClub(ChartData& chart, std::string_view club);

}  // namespace kicktab
