// Views 100 and 101: the attendance of each club's home games in matchday
// order and the average over the home games played; view 101 also names the
// opponent.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "views/fills.h"
#include "views/row_header.h"
#include "views/shown_names.h"
#include "views/view_support.h"

namespace kicktab {

namespace {

// "#,##0": digits grouped by three with commas, no decimals.
std::string GroupThousands(int64_t n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string grouped = n < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

void FillAttendance(const ViewFill& f) {
    WriteRowHeader(f);
    SeasonData& d = f.Data;
    GridModel& g = f.Grid();
    const bool withOpponent = f.View == ViewId::AttendanceByOpponent;
    const int n = static_cast<int>(d.TeamL.size());

    int widest = 0;
    std::vector<int> entries(n, 0);
    for (int p = 0; p < n; ++p) {
        const TeamRec& t = *d.TeamL[p];
        const int r = p + 1;
        int k = 0;
        int64_t sum = 0;  // a season's crowds can pass what 32 bits hold
        int played = 0;
        // Home games, and matchdays without a game, which count 0 spectators.
        for (int32_t m = 1; m <= d.MaxMatchday && HasMatchday(t, m); ++m) {
            if (t.HomeAway[m] == 'A') continue;
            sum += t.Attendance[m];
            if (t.Points[m] >= 0) ++played;
            ++k;
            std::string text = RightAligned(GroupThousands(t.Attendance[m]), 7) + " ";
            if (withOpponent) text += ShownClubName(t.Opponent[m]);
            g.SetCell(k + 4, r, text);
        }
        entries[p] = k;
        widest = std::max(widest, k);
        g.SetCell(4, r,
                  played == 0 ? std::string() : RightAligned(GroupThousands(sum / played), 8));
    }
    // A club with fewer entries than the widest would keep, beyond its own,
    // texts that an earlier view left past the row header's columns.
    for (int p = 0; p < n; ++p)
        for (int col = entries[p] + 5; col <= widest + 4; ++col) g.SetCell(col, p + 1, "");

    char head[16];
    for (int k = 1; k <= widest; ++k) {
        std::snprintf(head, sizeof head, "  %02d", k);
        g.SetCell(k + 4, 0, head);
    }
    g.SetColCount(widest + 5);
    f.Message.Text =
        Text(withOpponent ? TextId::LegendAttendanceByOpponent : TextId::LegendAttendance);
}

}  // namespace kicktab
