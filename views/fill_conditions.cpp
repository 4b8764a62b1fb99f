// View 113 「今節の条件」: what the coming matchday's results settle, one
// block per club in table order (the base team first), one row per
// condition: the club, the zone, the verdict and the condition in words.
// Club and zone stand in every row so that a copied line reads alone; a
// long list is simply more rows, each condition one line.
#include <algorithm>

#include "texts/texts.h"
#include "views//analysis_rows.h"
#include "views/condition_words.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/shown_names.h"
#include "views/view_paint.h"

namespace kicktab {

namespace {

Colour VerdictColour(ZoneVerdict verdict) {
    switch (verdict) {
        case ZoneVerdict::Guaranteed:
            return ClinchedColour;
        case ZoneVerdict::Eliminated:
            return EliminatedColour;
        case ZoneVerdict::GoalsDecide:
            break;
    }
    return NeedsHelpColour;
}

// Clubs in table order, the base team moved to the front.
std::vector<int32_t> BlockOrder(const SeasonGames& games, const std::string& baseTeam) {
    std::vector<int32_t> clubs;
    for (const AnalysisRow& row : OfficialRows(games)) clubs.push_back(row.Club);
    const auto base = std::find_if(clubs.begin(), clubs.end(),
                                   [&](int32_t c) { return games.Clubs[c] == baseTeam; });
    if (base != clubs.end()) std::rotate(clubs.begin(), base, base + 1);
    return clubs;
}

}  // namespace

void FillComingConditions(const ViewFill& f) {
    GridModel& g = f.Grid();
    const int32_t asOf = FollowedMatchday(f);
    const SeasonGames games = GamesAsOf(f.Data, asOf);
    g.SetColCount(4);
    g.SetFixedCols(1);
    g.SetRowCount(1);
    for (int c = 0; c < 4; ++c) g.SetCell(c, 0, std::string(Text(kConditionHeaders[c])));
    f.Pane.BaseRow = 0;
    f.Pane.Shades.clear();
    f.Pane.Title = Format<TextId::ComingConditionsTitle>(AsOfText(asOf));

    const SeasonAnalysis* a = f.Analysis;
    if (a == nullptr || !a->Conditions) {
        FitColumnWidths(f);
        f.Message.Text = Text(TextId::AnalysisWait);
        return;
    }
    const MatchdayConditions& answer = *a->Conditions;
    if (answer.Matchday > 0) f.Pane.Title = ConditionsTitle(answer.Matchday);
    const std::vector<Zone>& zones = a->Request.Zones;
    const std::vector<std::string> titles =
        ZoneTitles(zones, static_cast<int32_t>(games.Clubs.size()));
    auto addRow = [&](const std::string& club, const std::string& zone, const std::string& verdict,
                      const std::string& condition) {
        const int r = g.RowCount();
        g.SetRowCount(r + 1);
        g.SetCell(0, r, club);
        g.SetCell(1, r, zone);
        g.SetCell(2, r, verdict);
        g.SetCell(3, r, condition);
        return r;
    };
    if (!answer.TooManyGames) {
        for (const int32_t club : BlockOrder(games, f.Options.BaseTeam)) {
            const bool base = games.Clubs[club] == f.Options.BaseTeam;
            for (const ZoneConditions& e : answer.Settled) {
                if (e.Club != club || e.Zone >= static_cast<int32_t>(zones.size())) continue;
                const Zone& zone = zones[e.Zone];
                for (const Condition& condition : e.Conditions) {
                    const int r =
                        addRow(ShownClubName(games.Clubs[club]), titles[e.Zone],
                               std::string(VerdictWord(e.Verdict, zone.Kind == ZoneKind::Bottom)),
                               ConditionText(games, condition));
                    if (base) {
                        for (int c = 0; c < 4; ++c) f.Pane.SetShade(c, r, BaseRowColour);
                        if (f.Pane.BaseRow == 0) f.Pane.BaseRow = r;
                    }
                    f.Pane.SetShade(2, r, VerdictColour(e.Verdict));
                }
            }
        }
    }
    if (g.RowCount() == 1) addRow("", "", "", NoConditionsText(answer));
    FitColumnWidths(f);
    f.Message.Text = Text(TextId::LegendComingConditions);
}

}  // namespace kicktab
