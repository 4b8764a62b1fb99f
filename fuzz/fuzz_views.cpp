// The views on an imported season: the set-up and fill of three views in
// turn in the same grid (a view must not leave cells that the next one
// shows), optionally painted by the cell renderer, then the matchday box
// and the redisplay of both grids. Seasons too large to fill quickly are
// skipped: the import's own target covers them, and the views' bounds are
// the same for a large season as for a small one.
//
// Input: byte 0 chooses the division (bits 0-1), the running-total switch
// (bit 2), the layout (bits 3-4; bit 3 also the grid the views go to), a
// text measure (bit 5), whether cells are painted (bit 6) and view 20's
// home-only mode (bit 7). Bytes 1-3 choose the three views. Then, up to the
// first line feed, the base team's name, a TAB and the matchday box text.
// The rest is the result text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/import.h"
#include "fuzz/fuzz_support.h"
#include "session/shown_analysis.h"
#include "session/view_commands.h"
#include "views/cell_renderer.h"

namespace {

// Few simulated seasons: the outlook's fill and paint are under test here,
// its numbers in fuzz-outlook.
constexpr int32_t kFuzzSimulationRuns = 64;
constexpr std::string_view kDivisions[] = {"J1", "J2", "J3", "J1 1st"};
constexpr std::size_t kViewBytes = 3;
// Clubs times columns of the widest view: a real season fills about 1,000.
constexpr int64_t kMaxCells = 40000;

void PaintAll(const kicktab::GridPane& pane, int cellUnit, kicktab::Canvas& canvas) {
    const kicktab::GridModel& grid = pane.Grid;
    int top = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
        int left = 0;
        for (int c = 0; c < grid.ColCount(); ++c) {
            const kicktab::CellRect rect{left, top, left + grid.ColWidth(c),
                                         top + grid.RowHeight(r)};
            const kicktab::CellState state{false, false,
                                           c < grid.FixedCols() || r < grid.FixedRows()};
            kicktab::DrawCellDefault(canvas, grid, c, r, rect, state);
            kicktab::DrawGridCell(pane, cellUnit, canvas, c, r, rect, state);
            left = rect.Right;
        }
        top += grid.RowHeight(r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size <= kViewBytes) return 0;
    const unsigned flags = bytes[0];
    const uint8_t* viewBytes = bytes + 1;
    std::string_view rest(reinterpret_cast<const char*>(bytes) + 1 + kViewBytes,
                          size - 1 - kViewBytes);

    std::string_view header;
    if (const auto eol = rest.find('\n'); eol != std::string_view::npos) {
        header = rest.substr(0, eol);
        rest.remove_prefix(eol + 1);
    }
    const auto tab = header.find('\t');
    const std::string_view baseTeam = header.substr(0, tab);
    const std::string_view matchdayText =
        tab == std::string_view::npos ? std::string_view() : header.substr(tab + 1);

    kicktab::fuzz::QuietMessages messages;
    kicktab::fuzz::CountingMeasure measure;
    kicktab::fuzz::NullCanvas canvas;

    kicktab::MainState s;
    s.Messages = &messages;
    s.Measure = (flags & 0x20) ? &measure : nullptr;
    s.CellUnit = 7;
    s.RunOnPastUnplayed = (flags & 0x04) ? 1 : 0;
    s.LayoutIndex = static_cast<int32_t>((flags >> 3) & 0x03) % 3;
    s.LayoutNo = s.LayoutIndex;

    kicktab::SeasonData& d = s.Data;
    kicktab::SetResultText(d, rest);

    const bool found = kicktab::ImportResultText(d, kDivisions[flags & 0x03], nullptr).Ok();
    s.BaseTeam.assign(baseTeam);
    s.MatchdayBoxText.assign(matchdayText);
    if (!found) return 0;
    const int64_t clubs = static_cast<int64_t>(d.TeamL.size());
    if ((clubs + 1) * (d.MaxMatchday + 4 + clubs) > kMaxCells) return 0;

    // Three views in one grid; the redisplay below brings the other grid in
    // when the layout shows two.
    s.ActiveGrid = (flags & 0x08) ? 2 : 1;
    s.SimulationRuns = kFuzzSimulationRuns;
    const auto views = kicktab::AllViews();
    s.Panes[0].View = s.Panes[1].View = kicktab::ViewId::LatestStandings;
    for (std::size_t i = 0; i < kViewBytes; ++i) {
        const kicktab::ViewDef& view = views[viewBytes[i] % views.size()];
        kicktab::ChooseView(s, view.Id, view.HasHomeOnlyItem && (flags & 0x80));
        kicktab::CompleteAnalysis(s);
        if (flags & 0x40) PaintAll(s.Pane(s.ActiveGrid), s.CellUnit, canvas);
    }
    s.Panes[0].View = kicktab::ViewId::MatchdayResults;
    kicktab::ConfirmMatchdayBox(s, '\r');
    kicktab::StepMatchday(s, kicktab::MatchdayKey::NextF12);
    kicktab::StepMatchday(s, kicktab::MatchdayKey::PreviousF11);
    kicktab::Redisplay(s);
    return 0;
}
