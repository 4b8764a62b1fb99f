// View 112 "試合予想": one row per game without a result, in the order the
// prediction window lists them, with the model's odds of a home win, a draw
// and a home loss as a heat map, each side's expected goals and the most
// likely score. A pushed prediction shows its score in place of the most
// likely one, marked; the base team's games are marked too. Like views 110
// and 111 it stands after the matchday box's matchday: later results are
// games still to play, and the model knows only the results before them.
#include <cstdio>
#include <iterator>

#include "data/settings.h"
#include "texts/texts.h"
#include "views/analysis_rows.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/game_odds.h"
#include "views/shown_names.h"
#include "views/view_paint.h"

namespace kicktab {

namespace {

enum Col : int {
    kMatchday,
    kDate,
    kHome,
    kAway,
    kHomeWin,
    kDraw,
    kAwayWin,
    kHomeGoals,
    kAwayGoals,
    kScore,
    kCols,
};

// Row 0 by column.
constexpr TextId kHeaders[] = {TextId::HeaderMatchday,          TextId::HeaderGameDate,
                               TextId::HeaderHomeClub,          TextId::HeaderAwayClub,
                               TextId::HeaderHomeWinPercent,    TextId::HeaderDrawPercent,
                               TextId::HeaderAwayWinPercent,    TextId::HeaderExpectedHomeGoals,
                               TextId::HeaderExpectedAwayGoals, TextId::HeaderLikeliestScore};
static_assert(std::size(kHeaders) == kCols);

std::string GoalsText(double goals) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", goals);
    return text;
}

std::string ScoreText(int32_t home, int32_t away) {
    return std::to_string(home) + "-" + std::to_string(away);
}

}  // namespace

void FillGameOdds(const ViewFill& f) {
    GridModel& g = f.Grid();
    const int32_t asOf = FollowedMatchday(f);
    const SeasonGames games = GamesAsOf(f.Data, asOf);
    const std::vector<OpenGame> open = ForecastOpenGames(f.Data, games, f.Options.Previous);
    f.Pane.Title = WithAsOfText(Text(TextId::ViewTitleGameOdds), asOf);
    g.SetColCount(kCols);
    g.SetFixedCols(4);
    g.SetRowCount(static_cast<int>(open.size()) + 1);
    for (int c = 0; c < kCols; ++c) g.SetCell(c, 0, std::string(Text(kHeaders[c])));
    f.Pane.BaseRow = 0;
    const bool hasBase = !IsNoBaseTeam(f.Options.BaseTeam);
    for (std::size_t i = 0; i < open.size(); ++i) {
        const OpenGame& o = open[i];
        const int r = static_cast<int>(i) + 1;
        const std::string& home = games.Clubs[o.Home];
        const std::string& away = games.Clubs[o.Away];
        g.SetCell(kMatchday, r, std::to_string(o.Matchday));
        g.SetCell(kDate, r, o.Date);
        g.SetCell(kHome, r, ShownClubName(home));
        g.SetCell(kAway, r, ShownClubName(away));
        const std::array<int32_t, 3> tenths = OutcomeTenths(o.Forecast);
        const double p[3] = {o.Forecast.HomeWin, o.Forecast.Draw, o.Forecast.AwayWin};
        for (int k = 0; k < 3; ++k) {
            g.SetCell(kHomeWin + k, r, TenthsText(tenths[k]));
            f.Pane.SetShade(kHomeWin + k, r, HeatShade(p[k]));
        }
        g.SetCell(kHomeGoals, r, GoalsText(o.Forecast.HomeGoals));
        g.SetCell(kAwayGoals, r, GoalsText(o.Forecast.AwayGoals));
        if (o.Predicted) {
            g.SetCell(kScore, r,
                      Format<TextId::PredictedScore>(ScoreText(o.HomeGoals, o.AwayGoals)));
            f.Pane.SetShade(kScore, r, PredictedGameColour);
        } else {
            g.SetCell(kScore, r, ScoreText(o.Forecast.LikelyHomeGoals, o.Forecast.LikelyAwayGoals));
        }
        if (hasBase && (home == f.Options.BaseTeam || away == f.Options.BaseTeam))
            for (int c = kMatchday; c <= kAway; ++c) f.Pane.SetShade(c, r, BaseTeamGameColour);
    }
    FitColumnWidths(f);
    f.Message.Text = Text(f.Options.Previous != nullptr ? TextId::LegendGameOddsWithPrior
                                                        : TextId::LegendGameOdds);
}

}  // namespace kicktab
