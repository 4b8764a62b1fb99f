// View 110, the rank outlook: for every club in official order, its points and
// games, its expected final points, the probability of every zone and of
// every final rank, from the simulated seasons, as a heat map. Where the
// exact clinch table proves a rank or zone impossible the cell says so
// (TextId::OutlookImpossible), where it proves it certain likewise
// (TextId::OutlookCertain); a simulated 0 or 100 never claims as much.
#include <cmath>
#include <cstdio>

#include "views/analysis_rows.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/view_paint.h"

namespace kicktab {

namespace {

constexpr int kFirstZoneCol = 5;

enum class Proof { None, Impossible, Certain };

std::string PercentText(double p, Proof proof) {
    if (proof == Proof::Impossible) return std::string(Text(TextId::OutlookImpossible));
    if (proof == Proof::Certain) return std::string(Text(TextId::OutlookCertain));
    const double percent = p * 100;
    // Unproven, a simulated 0 or 100 only says "rarely" or "nearly always".
    if (percent < 0.05) return "<0.1";
    if (percent >= 99.95) return ">99.9";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", percent);
    return text;
}

Proof ZoneProof(const ClubClinch& club, std::size_t zone) {
    if (zone >= club.Zones.size()) return Proof::None;
    if (club.Zones[zone].Status == ClinchStatus::Eliminated) return Proof::Impossible;
    if (club.Zones[zone].Status == ClinchStatus::Guaranteed) return Proof::Certain;
    return Proof::None;
}

Proof RankProof(const ClubClinch& club, int32_t rank) {
    if (rank < club.BestRank || rank > club.WorstRank) return Proof::Impossible;
    if (club.BestRank == club.WorstRank) return Proof::Certain;
    return Proof::None;
}

// A proven certainty in view 111's 確定 colour, so that it reads as the same
// claim there and here; anything else on the heat map.
Colour CellShade(double p, Proof proof) {
    return proof == Proof::Certain ? ClinchedColour : HeatShade(p);
}

bool HasPredictions(const SeasonGames& games) {
    for (const SeasonGame& g : games.Games)
        if (g.State == GameState::Predicted) return true;
    return false;
}

}  // namespace

void FillRankOutlook(const ViewFill& f) {
    GridModel& g = f.Grid();
    const int32_t asOf = FollowedMatchday(f);
    const SeasonGames games = GamesAsOf(f.Data, asOf);
    const std::vector<AnalysisRow> rows = OfficialRows(games);
    const std::vector<Zone>& zones = f.Options.Zones;
    const int clubs = static_cast<int>(games.Clubs.size());
    const int firstRankCol = kFirstZoneCol + static_cast<int>(zones.size());
    g.SetColCount(firstRankCol + clubs);
    g.SetFixedCols(2);
    WriteAnalysisRowHeaders(f, games, rows, asOf);
    g.SetCell(2, 0, Text(TextId::HeaderPoints));
    g.SetCell(3, 0, Text(TextId::HeaderPlayed));
    g.SetCell(4, 0, Text(TextId::HeaderExpectedPoints));
    const std::vector<std::string> titles = ZoneTitles(zones, clubs);
    for (std::size_t z = 0; z < zones.size(); ++z)
        g.SetCell(kFirstZoneCol + static_cast<int>(z), 0,
                  Format<TextId::HeaderZonePercent>(titles[z]));
    for (int rank = 1; rank <= clubs; ++rank)
        g.SetCell(firstRankCol + rank - 1, 0, Format<TextId::HeaderRank>(rank));

    // The seed is for reproducing a run; kicktab-table --verbose tells it.
    const std::string runs = RunsText(f.Options.SimulationRuns);
    f.Pane.Title = HasPredictions(games) ? Format<TextId::OutlookTitleWithPredictions>(runs)
                                         : Format<TextId::OutlookTitle>(runs);
    f.Pane.Title = WithAsOfText(f.Pane.Title, asOf);

    const SeasonAnalysis* a = f.Analysis;
    const bool ready = a != nullptr && a->Outlook && a->Outlook->Status == OutlookStatus::Done &&
                       a->Outlook->Clubs == clubs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const AnalysisRow& row = rows[i];
        g.SetCell(2, r, std::to_string(row.Points));
        g.SetCell(3, r, std::to_string(row.Played));
        // An answer for an earlier season must not stay in the cells.
        for (int c = 4; c < g.ColCount(); ++c) g.SetCell(c, r, "");
        if (!ready || row.Club >= static_cast<int32_t>(a->Clinch.Clubs.size())) continue;
        const RankOutlook& o = *a->Outlook;
        const ClubClinch& proven = a->Clinch.Clubs[row.Club];
        char expected[16];
        std::snprintf(expected, sizeof expected, "%.1f", o.ExpectedPoints(row.Club));
        g.SetCell(4, r, expected);
        for (std::size_t z = 0; z < zones.size(); ++z) {
            const double p = o.ZoneProbability(row.Club, z);
            const int col = kFirstZoneCol + static_cast<int>(z);
            const Proof proof = ZoneProof(proven, z);
            g.SetCell(col, r, PercentText(p, proof));
            f.Pane.SetShade(col, r, CellShade(p, proof));
        }
        for (int rank = 1; rank <= clubs; ++rank) {
            const double p = o.RankProbability(row.Club, rank);
            const int col = firstRankCol + rank - 1;
            const Proof proof = RankProof(proven, rank);
            g.SetCell(col, r, PercentText(p, proof));
            f.Pane.SetShade(col, r, CellShade(p, proof));
        }
    }
    FitColumnWidths(f);
    g.SetColWidth(1, 0);  // the line marks' column stays hidden
    f.Message.Text = Text(ready ? TextId::LegendRankOutlook : TextId::AnalysisWait);
}

}  // namespace kicktab
