/*
 * Provides the shared groundwork of the analysis views. FollowedMatchday fixes the matchday the
 * analysis stands after and writes it back to the box and the season. GamesAsOf gives the season's
 * games with later results dropped. OfficialRows ranks those games into rows, and
 * WriteAnalysisRowHeaders writes the rows' first columns and the pane's row clubs. RunsText and
 * the as-of texts format numbers and titles for the views.
 */
#include "views/analysis_rows.h"

#include <cstdio>

#include "data/season_results.h"
#include "data/settings.h"
#include "texts/language.h"
#include "texts/texts.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

int32_t FollowedMatchday(const ViewFill& f) {
    const int32_t m = AsOfMatchdayInRange(f.Data, f.MatchdayBox);
    // The in-range value is written back, so the box and the season's shown matchday show the
    // matchday actually used.
    f.Data.ShownMatchday = m;
    f.MatchdayBox = std::to_string(m);
    return m;
}

SeasonGames GamesAsOf(const SeasonData& data, int32_t matchday) {
    SeasonGames games = CollectSeasonGames(data);
    ForgetResultsAfter(games, matchday);
    return games;
}

std::string AsOfText(int32_t matchday) { return Format<TextId::AsOfMatchday>(matchday); }

std::string WithAsOfText(std::string_view title, int32_t matchday) {
    return Format<TextId::TitleAsOfMatchday>(title, AsOfText(matchday));
}

namespace {

std::string WithCommas(int64_t n) {
    std::string digits = std::to_string(n);
    const int first = digits[0] == '-' ? 1 : 0;
    // Inserts a comma every three digits from the right, never in front of the sign: 1234567 gives
    // "1,234,567", and -123456 gives "-123,456".
    for (int i = static_cast<int>(digits.size()) - 3; i > first; i -= 3) digits.insert(i, ",");
    return digits;
}

}  // namespace

std::string RunsText(int64_t runs) {
    // English groups digits by thousands only: the whole number reads best.
    if (CurrentLanguage() == Language::English) return WithCommas(runs);
    constexpr int64_t kOku = 100'000'000, kMan = 10'000;
    // Only whole multiples get a unit: 200000000 formats as the hundred-millions text of "2", and
    // 150000 as the ten-thousands text of "15". 25000 stays "25,000".
    if (runs >= kOku && runs % kOku == 0)
        return Format<TextId::RunsHundredMillions>(WithCommas(runs / kOku));
    if (runs >= kMan && runs % kMan == 0)
        return Format<TextId::RunsTenThousands>(WithCommas(runs / kMan));
    return WithCommas(runs);
}

std::vector<AnalysisRow> OfficialRows(const SeasonGames& games) {
    const OfficialOrder order = RankCurrentTable(games);
    std::vector<int32_t> played(games.Clubs.size(), 0);
    std::vector<int32_t> points(games.Clubs.size(), 0);
    for (const SeasonGame& g : games.Games) {
        // Only games with a result count toward played games and points.
        if (g.State == GameState::Remaining) continue;
        ++played[g.Home];
        ++played[g.Away];
        points[g.Home] += PointsFor(g.HomeGoals, g.AwayGoals);
        points[g.Away] += PointsFor(g.AwayGoals, g.HomeGoals);
    }
    std::vector<AnalysisRow> rows;
    for (const int32_t club : order.Clubs)
        rows.push_back(
            {club, order.Rank[club], order.Level[club] != 0, points[club], played[club]});
    return rows;
}

void WriteAnalysisRowHeaders(const ViewFill& f, const SeasonGames& games,
                             const std::vector<AnalysisRow>& rows, int32_t asOfMatchday) {
    GridModel& g = f.Grid();
    // One header row, plus one row per club: the club at rows[i] lands in grid row i + 1.
    g.SetRowCount(static_cast<int>(rows.size()) + 1);
    g.SetCell(0, 0, AsOfText(asOfMatchday));
    f.Pane.BaseRow = 0;
    // Indexed by grid row, so the header row keeps an empty name.
    f.Pane.RowClubs.assign(rows.size() + 1, std::string());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const std::string& name = games.Clubs[rows[i].Club];
        char rank[16];
        // The rank is padded to two digits: rank 3 gives "03", or "03=" when the club is level.
        std::snprintf(rank, sizeof rank, rows[i].Level ? "%02d=" : "%02d", rows[i].Rank);
        g.SetCell(0, r, std::string(rank) + " " + ShownClubName(name));
        g.SetCell(1, r, "");
        f.Pane.RowClubs[i + 1] = name;
        // BaseRow stays 0 when there is no base team or it is not among the rows.
        if (!IsNoBaseTeam(f.Options.BaseTeam) && name == f.Options.BaseTeam) f.Pane.BaseRow = r;
    }
}

}  // namespace kicktab
