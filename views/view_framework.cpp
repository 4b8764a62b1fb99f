/*
 * Shows a view in one of two grids. The view's number goes into CurrentView and, through
 * RememberView, into sw1 or sw2 for the active grid; SetUpGrid then prepares the target grid from
 * the view's set-up, and FillGrid picks the fill by the number. SetUpGrid chooses TargetGrid and
 * applies the set-up, so it always runs before FillGrid. ReDispClick runs the same chain again for
 * each grid on screen, and the matchday box keys run it for view 30. Row headers are a two-digit
 * rank, a blank and the club's name in UTF-8, and they can be read back to the code page 932 name.
 */
#include "views/view_framework.h"

#include <cstdio>

#include "data/cp932.h"
#include "data/standings.h"
#include "views/fills.h"
#include "views/setup_table.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// Numbers kept for views that were never built; choosing one says so.
bool IsReservedView(int view) { return view == 52 || view == 80; }

// "%02d %s" of a rank and a name already in UTF-8.
std::string RankedName(int rank, const std::string& utf8Name) {
    // Sixteen bytes hold any int plus the blank and the terminator. Rank 7 gives "07 " and rank
    // 123 gives "123 ".
    char number[16];
    std::snprintf(number, sizeof number, "%02d ", rank);
    return number + utf8Name;
}

}  // namespace

// A number counts as a view exactly when FindViewSetUp knows it. This test does not depend on the
// switch in FillGrid.
bool IsView(int view) { return FindViewSetUp(view) != nullptr; }

// homeOnly can only set HomeOnly to 1. A false argument leaves HomeOnly as it was; it does not
// clear it.
void ChooseView(MainState& s, int view, bool homeOnly) {
    s.CurrentView = view;
    if (homeOnly) s.HomeOnly = 1;
    RememberView(s);
    SetUpGrid(s);
    FillGrid(s);
}

// Only grids 1 and 2 store the view. Any other ActiveGrid value stores nothing.
void RememberView(MainState& s) {
    if (s.ActiveGrid == 1) s.sw1 = s.CurrentView;
    if (s.ActiveGrid == 2) s.sw2 = s.CurrentView;
}

// Resets what every view shares before the view's own set-up runs: the home-only item and panel 3
// are hidden, rows are 2.2 units high, the base team label is rebuilt, and the message line turns
// blue at size 10.
void SetUpGrid(MainState& s) {
    s.Sw20HomeVisible = false;
    // Any ActiveGrid value other than 1, including 0, targets grid 2.
    s.TargetGrid = s.ActiveGrid == 1 ? 1 : 2;
    MarkActiveGrid(s);
    GridModel& g = s.Target();
    g.SetDefaultRowHeight(Units(s, 2.2));
    s.Panel3Visible = false;
    // BaseTeam is held in code page 932, so it is converted before it goes into the label.
    s.LabelSeleTeam = "基準チーム： " + Cp932ToUtf8(s.BaseTeam);
    s.LabelMess.FontColour = clBlue;
    s.LabelMess.FontSize = 10;

    if (const ViewSetUp* setUp = FindViewSetUp(s.CurrentView)) {
        ApplyViewSetUp(s, *setUp);
    } else if (IsReservedView(s.CurrentView)) {
        if (s.Messages) s.Messages->ShowMessage("Working", "Working");
    }
}

void FillGrid(MainState& s) {
    // Views 12 to 15 share one fill, and so do 100 and 101. Any other number falls through to
    // default, and nothing is filled here.
    switch (s.CurrentView) {
        case 10:
            FillLatestStandings(s);
            break;
        case 11:
            FillRankHistory(s);
            break;
        case 12:
        case 13:
        case 14:
        case 15:
            FillCumulative(s);
            break;
        case 16:
            FillResultMarks(s);
            break;
        case 20:
            FillWinLossList(s);
            break;
        case 30:
            FillMatchdayResults(s);
            break;
        case 40:
            FillBaseTeamResults(s);
            break;
        case 41:
            FillHeadToHead(s);
            break;
        case 50:
            FillHomeAwayMarks(s);
            break;
        case 51:
            FillHomeAwayGoals(s);
            break;
        case 60:
            FillPlayOrderPoints(s);
            break;
        case 61:
            FillStreakCounts(s);
            break;
        case 70:
            FillGoalCounts(s);
            break;
        case 90:
            FillMonthlyRecord(s);
            break;
        case 100:
        case 101:
            FillAttendance(s);
            break;
        default:
            break;
    }
}

// An ActiveGrid other than 1 or 2 leaves both header colours unchanged.
void MarkActiveGrid(MainState& s) {
    if (s.ActiveGrid == 1) {
        s.SubP1Colour = ActiveHeaderColour;
        s.SubP2Colour = clBtnFace;
    } else if (s.ActiveGrid == 2) {
        s.SubP2Colour = ActiveHeaderColour;
        s.SubP1Colour = clBtnFace;
    }
}

void CopyLatestToSlot0(MainState& s, TeamRec& t) {
    const int32_t m = s.Data.MaxMatchday;
    // Slot 0 takes the figures at MaxMatchday; with 34 matchdays, Rank[34] is copied to Rank[0].
    // If any array lacks that slot, the whole record is skipped and its slot 0 keeps older values.
    if (!HasMatchday(t, m)) return;
    t.Rank[0] = t.Rank[m];
    t.CumPoints[0] = t.CumPoints[m];
    t.CumGoalsFor[0] = t.CumGoalsFor[m];
    t.CumGoalsAgainst[0] = t.CumGoalsAgainst[m];
    t.CumGoalDiff[0] = t.CumGoalDiff[m];
}

void WriteRowHeader(MainState& s) {
    SeasonData& d = s.Data;
    // Slot 0 is refreshed for every club first, then TeamL is sorted, and only then are rows
    // written. So row r holds the club in place r, and the rank is that place: tied clubs get
    // different ranks.
    for (auto& t : d.TeamL) CopyLatestToSlot0(s, *t);
    SortTeams(d, CompareStandings);

    GridModel& g = s.Target();
    Utf8Names names(d);
    const int teams = static_cast<int>(d.TeamL.size());
    for (int p = 0; p < teams; ++p) {
        const TeamRec& t = *d.TeamL[p];
        const int r = p + 1;
        g.SetCell(0, r, RankedName(p + 1, names.Of(t.Name)));
        g.SetCell(1, r, "");
        g.SetCell(2, r, std::to_string(t.Played));
        // A record with no running-points slots shows a blank points cell.
        g.SetCell(3, r, t.CumPoints.empty() ? "" : std::to_string(t.CumPoints[0]));
        // Clears the per-matchday columns 4 to MaxMatchday + 3. With 34 matchdays that is columns
        // 4 to 37, the 38 columns that MatchdaysPlus4 gives.
        for (int c = 4; c <= d.MaxMatchday + 3; ++c) g.SetCell(c, r, "");
    }
    // The extra row is header row 0.
    g.SetRowCount(teams + 1);
}

// Grid 2 is refilled only when LayoutIndex is not 0. ActiveGrid and its header colours are
// restored afterwards, but CurrentView stays at the view of the last grid refilled.
void ReDispClick(MainState& s) {
    const int32_t active = s.ActiveGrid;
    s.ActiveGrid = 1;
    s.CurrentView = s.sw1;
    SetUpGrid(s);
    FillGrid(s);
    if (s.LayoutIndex != 0) {
        s.ActiveGrid = 2;
        s.CurrentView = s.sw2;
        SetUpGrid(s);
        FillGrid(s);
    }
    s.ActiveGrid = active;
    MarkActiveGrid(s);
}

// Acts only while either grid holds view 30. It steps from ShownMatchday, not from the box text,
// and stays within 1 to MaxMatchday: at 34 of 34, F12 keeps 34, and at 1, F11 keeps 1.
void Edit1KeyDown(MainState& s, MatchdayKey key) {
    if (s.sw1 != 30 && s.sw2 != 30) return;
    int32_t n = s.Data.ShownMatchday;
    if (key == MatchdayKey::NextF12 && n < s.Data.MaxMatchday) ++n;
    if (key == MatchdayKey::PreviousF11 && n > 1) --n;
    s.Edit1Text = std::to_string(n);
    RememberView(s);
    SetUpGrid(s);
    FillGrid(s);
}

// Only Enter rebuilds. The fill reads the box text as typed.
void Edit1KeyPress(MainState& s, char key) {
    if (key != '\r') return;
    if (s.sw1 != 30 && s.sw2 != 30) return;
    RememberView(s);
    SetUpGrid(s);
    FillGrid(s);
}

std::string RowHeaderName(int rank, const std::string& cp932Name) {
    return RankedName(rank, Cp932ToUtf8(cp932Name));
}

// Splits at the first blank. The two-digit rank holds no blank, so a name that contains blanks
// comes back whole: "07 A B" gives "A B".
std::string NameFromRowHeader(std::string_view cell) {
    const auto blank = cell.find(' ');
    if (blank == std::string_view::npos) return std::string();
    return Utf8ToCp932(cell.substr(blank + 1));
}

}  // namespace kicktab
