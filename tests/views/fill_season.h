// Hand-made seasons for the tests of the club-by-club fills: clubs, games
// written into both clubs' records the way the import writes them, then the
// standings computation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "session/main_state.h"
#include "tests/support/recording.h"

namespace kicktab::filltest {

// One game: home hg-ag away on matchday md, dated "yy/mm/dd". hg < 0 is a
// game without result (still to play, or called off). source 1 marks a
// predicted result.
struct GameSpec {
    int md;
    std::string date;
    std::string home;
    std::string away;
    int hg = -1;
    int ag = -1;
    int attendance = 0;
    int source = 0;
};

// A club whose name is no ASCII.
inline const std::string kUrawa = "浦和";

class Season {
  public:
    // CellUnit 7 and a measure of 7 pixels per character.
    Season(int maxMatchday, const std::vector<std::string>& clubs,
           const std::vector<GameSpec>& games);
    Season(const Season&) = delete;
    Season& operator=(const Season&) = delete;

    // Writes one game into both clubs' records (no standings computation).
    // A name that is no club of the list gets no record.
    void Write(const GameSpec& game);
    // ComputeCumulative and ComputeRanks.
    void Compute();

    // The active grid shows view: SetUpGrid, then the fill; returns the grid filled.
    GridModel& Show(int view, FillFn fill);
    // The active grid, the one Show fills.
    GridModel& Grid() { return s.Pane(s.ActiveGrid).Grid; }

    // Row whose column 0 names the club (UTF-8), -1 when there is none.
    int Row(std::string_view utf8Name);

    test::FixedWidthMeasure measure;
    MainState s;
};

}  // namespace kicktab::filltest
