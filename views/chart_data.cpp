/*
 * Collects what the rank and points charts draw, from the season data in one pass. BuildChartData
 * caps the matchday range and finds the last matchday with a result and the first predicted one.
 * It then orders the clubs by their ranks on the cut-off matchday and copies each club's ranks and
 * running points total. HighlightClub later marks one club by league name without rebuilding
 * anything.
 */
#include "views/chart_data.h"

#include <algorithm>
#include <utility>

#include "data/play_order.h"
#include "data/settings.h"
#include "texts/texts.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// A positive ResultSource is what the charts treat as a predicted result.
bool IsPredicted(const TeamRec& t, int32_t m) { return t.ResultSource[m] > 0; }

// The standings after matchday `last` (the season's last: the latest
// standings), which ComputeRanks leaves for every matchday, played or not.
std::vector<TeamRec*> InStandingsOrder(const SeasonData& data, int32_t last) {
    std::vector<TeamRec*> teams;
    for (const auto& t : data.TeamL) teams.push_back(t.get());
    // All clubs must hold a positive rank on `last`, or TeamL order is kept. The stable sort
    // leaves tied ranks in TeamL order.
    const bool ranked = last >= 1 && std::all_of(teams.begin(), teams.end(), [&](const TeamRec* t) {
                            return HasMatchday(*t, last) && t->Rank[last] > 0;
                        });
    if (ranked)
        std::stable_sort(teams.begin(), teams.end(), [&](const TeamRec* a, const TeamRec* b) {
            return a->Rank[last] < b->Rank[last];
        });
    return teams;
}

int32_t LastMatchdayWithResult(const SeasonData& data) {
    int32_t last = 0;
    for (const auto& t : data.TeamL)
        for (int32_t m = last + 1; m <= data.MaxMatchday && HasMatchday(*t, m); ++m)
            if (t->Points[m] != -1) last = m;
    return last;
}

int32_t FirstPredictedMatchday(const SeasonData& data, int32_t lastMatchday) {
    int32_t first = 0;
    for (const auto& t : data.TeamL)
        for (int32_t m = 1; m <= lastMatchday && HasMatchday(*t, m); ++m)
            if (IsPredicted(*t, m) && (first == 0 || m < first)) first = m;
    return first;
}

// View 12's running total: the club's games in play order, each adding its
// points; a game without result ends the series unless the setting is on.
void FillPoints(const SeasonData& data, const TeamRec& team, bool runOnPastUnplayed,
                int32_t lastMatchday, ChartClub& club) {
    int32_t total = 0;
    for (const PlayOrderRec& game : BuildPlayOrder(data, team)) {
        // Skipped rather than breaking, so a later game in play order with an earlier matchday
        // still counts.
        if (game.Matchday > lastMatchday) continue;  // after the matchday drawn up to
        const bool hasResult = game.Points != -1;
        if (!hasResult && !runOnPastUnplayed) break;
        if (hasResult) total += game.Points;
        // An unplayed game, when kept, repeats the previous total.
        club.Points.push_back(total);
        if (hasResult && club.PointsPredictedFrom == 0 && IsPredicted(team, game.Matchday))
            club.PointsPredictedFrom = static_cast<int32_t>(club.Points.size());
    }
}

}  // namespace

std::string SeasonCaption(const SeasonData& data) {
    std::string caption = data.Season;
    // The space goes in only when both parts are non-empty.
    if (!caption.empty() && !data.Category.empty()) caption += ' ';
    return caption + data.Category;
}

std::string PictureTitle(const SeasonData& data, std::string_view paneTitle) {
    return Format<TextId::PictureTitle>(SeasonCaption(data), paneTitle);
}

ChartData BuildChartData(const SeasonData& data, bool runOnPastUnplayed, std::string_view baseTeam,
                         std::vector<Zone> zones, int32_t lastMatchday) {
    ChartData chart;
    chart.Zones = std::move(zones);
    // Zero or less means the whole season; a value above MaxMatchday is cut to it.
    const int32_t last =
        lastMatchday > 0 ? std::min(lastMatchday, data.MaxMatchday) : data.MaxMatchday;
    chart.LastMatchday = std::min(LastMatchdayWithResult(data), last);
    chart.RanksPredictedFrom = FirstPredictedMatchday(data, chart.LastMatchday);
    chart.Caption = SeasonCaption(data);
    const bool hasBase = !IsNoBaseTeam(baseTeam);

    // The clubs are ordered by their standing on `last`, which can be later than
    // chart.LastMatchday.
    for (TeamRec* team : InStandingsOrder(data, last)) {
        ChartClub club;
        club.Name = ShownClubName(team->Name);
        club.Club = team->Name;
        // This is the position in the built order, which matches Rank only when the sort ran.
        club.LatestRank = static_cast<int32_t>(chart.Clubs.size()) + 1;
        // A club's ranks stop at its first missing matchday, so Ranks can be shorter than
        // LastMatchday.
        for (int32_t k = 1; k <= chart.LastMatchday && HasMatchday(*team, k); ++k)
            club.Ranks.push_back(team->Rank[k]);
        FillPoints(data, *team, runOnPastUnplayed, last, club);
        chart.MostGames = std::max(chart.MostGames, static_cast<int32_t>(club.Points.size()));
        if (hasBase && team->Name == baseTeam)
            chart.BaseClub = static_cast<int32_t>(chart.Clubs.size());
        chart.Clubs.push_back(std::move(club));
    }
    return chart;
}

void HighlightClub(ChartData& chart, std::string_view club) {
    chart.Highlighted = -1;
    if (club.empty()) return;
    for (std::size_t i = 0; i < chart.Clubs.size(); ++i)
        if (chart.Clubs[i].Club == club) chart.Highlighted = static_cast<int32_t>(i);
}

}  // namespace kicktab
