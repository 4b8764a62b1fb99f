// The main window's state that the views read and write, as plain data, so
// that the Qt window, the command-line tool and the tests run the same code.
// The Qt window shows these fields (labels, panel visibility, colours) after
// each handler has run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/platform.h"
#include "data/settings.h"
#include "data/tables.h"
#include "data/zones.h"
#include "grid/colour.h"
#include "grid/grid_model.h"

namespace kicktab {

// Look of a label: text (UTF-8), font colour and size in points.
struct LabelState {
    std::string Text;
    Colour FontColour = clWindowText;
    int FontSize = 10;
};

struct MainState {
    SeasonData Data;

    // Settings (Kicktab.ini) and the choices they keep.
    std::string DataFileName;  // code page 932, file name without folder
    std::string WebAddress;    // code page 932
    std::string BaseTeam;      // code page 932, "Non" when none
    int32_t RuiDispSW = 0;
    int32_t SW = 10;
    int32_t FontAdjust = 0;
    int32_t GridFontSize = 9;   // StringGrid1's drawing font, points
    int32_t LayoutIndex = 0;    // ComboBox1: 0 "1画面", 1 "横2画面", 2 "縦2画面"
    int32_t DivisionIndex = 0;  // ComboBox2: 0 "J1", 1 "J2", 2 "J3"
    // Kept from start to close for the rank outlook and the clinch view.
    int32_t SimulationRuns = kDefaultSimulationRuns;
    std::array<std::vector<Zone>, 3> DivisionZones;  // by DivisionIndex; empty: defaults

    // Views.
    int32_t CurrentView = 10;
    int32_t sw1 = 10;
    int32_t sw2 = 0;
    int32_t ActiveGrid = 1;
    int32_t TargetGrid = 1;  // 1 StringGrid1, 2 StringGrid2
    int32_t LayoutNo = 0;
    int32_t CellUnit = 0;
    double TallRowFactor = 3.9;
    int32_t HomeOnly = 0;
    int32_t BaseRow1 = 0;
    int32_t BaseRow2 = 0;

    GridModel Grid1{1};
    GridModel Grid2{2};

    // Controls the views write (texts are UTF-8).
    std::string Label101;
    std::string Label102;
    LabelState LabelMess;
    std::string LabelSeleTeam = "基準Team：";
    std::string Edit1Text;  // the matchday box
    std::string Lseason;
    std::string Lflnm;
    bool Panel3Visible = true;
    bool Sw20HomeVisible = false;
    Colour SubP1Colour = clBtnHighlight;
    Colour SubP2Colour = clBtnHighlight;

    // Desktop services; null means "none" (nothing shown, nothing measured).
    MessageSink* Messages = nullptr;
    BusyCursor* Busy = nullptr;
    TextMeasure* Measure = nullptr;

    GridModel& Grid(int n) { return n == 2 ? Grid2 : Grid1; }
    GridModel& Target() { return Grid(TargetGrid); }
};

}  // namespace kicktab
