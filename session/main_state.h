// The main window's state as plain data, so that the Qt window, the
// command-line tool and the tests run the same code. The controller's
// routines read and write it; a fill sees only the parts its ViewFill hands
// it. The Qt window shows these fields (labels, panel visibility, colours)
// after each handler has run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/platform.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/zones.h"
#include "grid/colour.h"
#include "grid/grid_model.h"
#include "outlook/season_prior.h"
#include "texts/texts.h"
#include "views/grid_pane.h"
#include "views/label_state.h"
#include "views/view_def.h"

namespace kicktab {

// Grid <1> starts with the latest standings, grid <2> with nothing.
inline std::array<GridPane, 2> StartPanes() {
    std::array<GridPane, 2> panes;
    panes[0].View = ViewId::LatestStandings;
    return panes;
}

struct MainState {
    SeasonData Data;

    // Settings (Kicktab.ini) and the choices they keep.
    std::string DataFileName;  // file name without folder
    std::string WebAddress;
    // The results page of a season, "{year}" and "{division}" to fill in;
    // empty for the program's own.
    std::string WebTemplate;
    bool FetchOnStart = false;
    std::string BaseTeam;  // "Non" when none
    int32_t RunOnPastUnplayed = 0;
    ViewId StartView = ViewId::LatestStandings;  // grid <1>'s view at start
    int32_t FontAdjust = 0;
    int32_t GridFontSize = 9;   // the grids' drawing font, points
    int32_t LayoutIndex = 0;    // the layout box: 0 one grid, 1 side by side, 2 stacked
    int32_t DivisionIndex = 0;  // the division box: 0 "J1", 1 "J2", 2 "J3"
    // Kept from start to close for the rank outlook and the clinch view.
    int32_t SimulationRuns = kDefaultSimulationRuns;
    std::array<std::vector<Zone>, 3> DivisionZones;  // by DivisionIndex; empty: defaults
    // "ja" or "en" once the user chose a language in the menu; empty: the
    // locale decides at each start.
    std::string ChosenLanguage;
    uint64_t SimulationSeed = kDefaultSimulationSeed;
    // The season before the one shown, from the program's season files
    // (previous_season.h): the match model's prior. Found by every import.
    std::optional<PreviousSeason> Previous;
    // The clinch table and outlook last computed (season_analysis.h).
    std::optional<SeasonAnalysis> Analysis;

    // Views: grid <1> and grid <2>, numbered 1 and 2 as the window shows them.
    std::array<GridPane, 2> Panes = StartPanes();
    int32_t ActiveGrid = 1;  // the grid that view commands go to
    int32_t LayoutNo = 0;
    int32_t CellUnit = 0;
    double TallRowFactor = 3.9;
    int32_t HomeOnly = 0;

    // Controls the set-ups and fills write (texts are UTF-8).
    LabelState MessageLine;
    std::string BaseTeamLabel{Text(TextId::BaseTeamLabelInitial)};
    std::string MatchdayBoxText;  // the matchday box
    std::string SeasonLabel;
    std::string FileLabel;
    bool MatchdayBoxVisible = true;
    bool HomeOnlyItemVisible = false;

    // Desktop services; null means "none" (nothing shown, nothing measured).
    MessageSink* Messages = nullptr;
    BusyCursor* Busy = nullptr;
    TextMeasure* Measure = nullptr;

    // Grid n's pane; any number but 2 means grid <1>.
    GridPane& Pane(int grid) { return Panes[grid == 2 ? 1 : 0]; }
    const GridPane& Pane(int grid) const { return Panes[grid == 2 ? 1 : 0]; }
    // How many grids the layout shows: grid <1>, or both.
    int ShownGrids() const { return LayoutIndex != 0 ? 2 : 1; }
};

}  // namespace kicktab
