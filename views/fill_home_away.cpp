// Views 50 and 51: each club's home and away games in play order: records and
// result marks (50), goals scored and conceded as one character a game (51).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "data/play_order.h"
#include "views/fills.h"
#include "views/fit_columns.h"
#include "views/row_header.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// One side's record in view 50.
struct SideRecord {
    int64_t points = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    std::string marks;
};

std::string WinsDrawsLosses(int wins, int draws, int losses) {
    return std::to_string(wins) + "-" + std::to_string(draws) + "-" + std::to_string(losses);
}

std::string PointsAndMarks(const SideRecord& side) {
    char head[32];
    std::snprintf(head, sizeof head, "(%02lld) ", static_cast<long long>(side.points));
    return head + side.marks;
}

// View 50 marks a win with the large circle, unlike the other views.
const char* HomeAwayMark(int32_t points) {
    switch (points) {
        case 3:
            return "◯";
        case 1:
            return "△";
        case 0:
            return "◆";
        default:
            return "";
    }
}

// Goals of one game as one character: digits, then "ABCDEFGHiJ" for 10 to 19
// (a lower-case i, so it is not read as a one). Twenty or more shows "*".
char GoalChar(int32_t goals) {
    static constexpr char kGoalLetters[] = "ABCDEFGHiJ";
    if (goals >= 0 && goals <= 9) return static_cast<char>('0' + goals);
    if (goals >= 10 && goals <= 19) return kGoalLetters[goals - 10];
    return '*';
}

// One side's goals in view 51.
struct SideGoals {
    std::string forText;
    std::string againstText;
    int64_t forSum = 0;
    int64_t againstSum = 0;
    int games = 0;
};

std::string TwoSums(const SideGoals& side) {
    char text[48];
    std::snprintf(text, sizeof text, "%2lld\n%2lld", static_cast<long long>(side.forSum),
                  static_cast<long long>(side.againstSum));
    return text;
}

}  // namespace

void FillHomeAwayMarks(const ViewFill& f) {
    WriteRowHeader(f);
    const SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    ForEachClubsPlayOrder(d, [&](std::size_t p, const TeamRec&, const PlayOrderList& games) {
        SideRecord home, away;
        for (const PlayOrderRec& e : games) {
            SideRecord& side = e.HomeAway == 'H' ? home : away;
            if (e.Points != -1) {
                side.points += e.Points;
                if (e.Points == 3) ++side.wins;
                if (e.Points == 1) ++side.draws;
                if (e.Points == 0) ++side.losses;
            }
            side.marks += HomeAwayMark(e.Points);
        }
        const int r = static_cast<int>(p) + 1;
        g.SetCell(4, r, WinsDrawsLosses(home.wins, home.draws, home.losses));
        g.SetCell(5, r, WinsDrawsLosses(away.wins, away.draws, away.losses));
        g.SetCell(6, r,
                  WinsDrawsLosses(home.wins + away.wins, home.draws + away.draws,
                                  home.losses + away.losses));
        g.SetCell(7, r, PointsAndMarks(home));
        g.SetCell(8, r, PointsAndMarks(away));
    });
    g.SetColCount(9);
    FitColumnWidths(f);
    g.SetColWidth(1, 0);
    f.Message.Text = Text(TextId::LegendHomeAwayMarks);
}

void FillHomeAwayGoals(const ViewFill& f) {
    WriteRowHeader(f);
    const SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    int mostHome = 0;
    int mostAway = 0;
    ForEachClubsPlayOrder(d, [&](std::size_t p, const TeamRec&, const PlayOrderList& games) {
        SideGoals home, away;
        for (const PlayOrderRec& e : games) {
            // Games without result come last in play order.
            if (e.GoalsFor < 0) break;
            SideGoals& side = e.HomeAway == 'H' ? home : away;
            side.forText += GoalChar(e.GoalsFor);
            side.againstText += GoalChar(e.GoalsAgainst);
            side.forSum += e.GoalsFor;
            side.againstSum += std::max(e.GoalsAgainst, 0);
            ++side.games;
        }
        const int r = static_cast<int>(p) + 1;
        g.SetCell(4, r, TwoSums(home));
        g.SetCell(5, r, home.forText + "\n" + home.againstText);
        g.SetCell(6, r, TwoSums(away));
        g.SetCell(7, r, away.forText + "\n" + away.againstText);
        mostHome = std::max(mostHome, home.games);
        mostAway = std::max(mostAway, away.games);
    });
    g.SetColCount(8);
    g.SetColWidth(5, f.Options.CellUnit * (mostHome <= 4 ? 6 : mostHome + 3));
    g.SetColWidth(7, f.Options.CellUnit * (mostAway <= 4 ? 6 : mostAway + 3));
    f.Message.Text = Text(TextId::LegendHomeAwayGoals);
}

}  // namespace kicktab
