// View 111, the clinch table: for every club in official order, its games
// left, its highest possible points, the best and worst rank it can still
// reach, and for every zone whether it is clinched, in its own hands, in
// others' hands or out of reach, with its magic number.
#include <cstdio>

#include "views/analysis_rows.h"
#include "views/condition_words.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/view_paint.h"

namespace kicktab {

namespace {

constexpr int kFirstZoneCol = 7;

Colour StatusColour(ClinchStatus status) {
    switch (status) {
        case ClinchStatus::Guaranteed:
            return ClinchedColour;
        case ClinchStatus::SelfReliant:
            return SelfReliantColour;
        case ClinchStatus::NeedsHelp:
            return NeedsHelpColour;
        case ClinchStatus::Eliminated:
            break;
    }
    return EliminatedColour;
}

}  // namespace

void FillClinchTable(const ViewFill& f) {
    GridModel& g = f.Grid();
    const int32_t asOf = FollowedMatchday(f);
    const SeasonGames games = GamesAsOf(f.Data, asOf);
    const std::vector<AnalysisRow> rows = OfficialRows(games);
    const std::vector<Zone>& zones = f.Options.Zones;
    g.SetColCount(kFirstZoneCol + 2 * static_cast<int>(zones.size()));
    g.SetFixedCols(2);
    WriteAnalysisRowHeaders(f, games, rows, asOf);
    f.Pane.Title = WithAsOfText(Text(TextId::ViewTitleClinchTable), asOf);
    const TextId headers[] = {TextId::HeaderPlayed, TextId::HeaderPoints, TextId::HeaderGamesLeft,
                              TextId::HeaderMaxPoints, TextId::HeaderBestWorst};
    for (int c = 2; c < kFirstZoneCol; ++c) g.SetCell(c, 0, Text(headers[c - 2]));
    const std::vector<std::string> titles =
        ZoneTitles(zones, static_cast<int32_t>(games.Clubs.size()));
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const int col = kFirstZoneCol + 2 * static_cast<int>(z);
        g.SetCell(col, 0, titles[z]);
        g.SetCell(col + 1, 0, Text(TextId::HeaderMagic));
    }

    const SeasonAnalysis* a = f.Analysis;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const AnalysisRow& row = rows[i];
        g.SetCell(2, r, std::to_string(row.Played));
        g.SetCell(3, r, std::to_string(row.Points));
        // An answer for an earlier season must not stay in the cells.
        for (int c = 4; c < g.ColCount(); ++c) g.SetCell(c, r, "");
        if (a == nullptr || row.Club >= static_cast<int32_t>(a->Clinch.Clubs.size())) continue;
        const ClubClinch& club = a->Clinch.Clubs[row.Club];
        g.SetCell(4, r, std::to_string(club.GamesLeft));
        g.SetCell(5, r, std::to_string(club.MaxPoints));
        g.SetCell(6, r, std::to_string(club.BestRank) + "-" + std::to_string(club.WorstRank));
        for (std::size_t z = 0; z < zones.size() && z < club.Zones.size(); ++z) {
            const int col = kFirstZoneCol + 2 * static_cast<int>(z);
            const ZoneClinch& zone = club.Zones[z];
            g.SetCell(col, r,
                      std::string(ZoneStatusWord(zone.Status, zones[z].Kind == ZoneKind::Bottom)));
            g.SetCell(col + 1, r,
                      zone.Magic < 0       ? ""
                      : zone.NeedsEveryWin ? Format<TextId::MagicNeedsEveryWin>(zone.Magic)
                                           : std::to_string(zone.Magic));
            f.Pane.SetShade(col, r, StatusColour(zone.Status));
            f.Pane.SetShade(col + 1, r, StatusColour(zone.Status));
        }
    }
    // The base team's conditions for the coming matchday, once worked out.
    f.Pane.BaseRowTip.clear();
    if (a != nullptr && a->Conditions && f.Pane.BaseRow > 0)
        f.Pane.BaseRowTip = ClubConditionsTip(games, *a->Conditions, a->Request.Zones,
                                              rows[f.Pane.BaseRow - 1].Club);
    FitColumnWidths(f);
    g.SetColWidth(1, 0);  // the line marks' column stays hidden
    f.Message.Text = Text(a == nullptr ? TextId::AnalysisWait : TextId::LegendClinchTable);
}

}  // namespace kicktab
