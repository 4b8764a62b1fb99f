// Result text that no results page produces, through the import and every
// view: nothing may crash or read outside a buffer (the sanitizer build runs
// these), texts stay within their fields, and the import keeps what it can.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/import.h"
#include "data/text_field.h"
#include "session/view_commands.h"
#include "tests/data/season_text.h"
#include "tests/support/temp_folder.h"
#include "texts/status_text.h"

namespace kicktab {
namespace {

using test::Club;
using test::Cp;
using test::Game;
using test::Line;

// Every view id ImportAndShow opens, in both grids; a view whose id is not listed here is filled
// from bad data only where a test chooses it by hand, as views 16 and 41 are below.
constexpr int kViews[] = {10, 11, 12, 13, 14, 15, 16, 20,  30, 40,
                          41, 50, 51, 60, 61, 70, 90, 100, 101};
// A well-formed date with its '(' part, used by every generated game; the case whose date has no
// '(' is the one that departs from it.
const std::string kDate = "26/03/01(土)";

// Imports cp932 text as the paste does, then sets up and fills every view
// in both grids. Returns whether games were found.
bool ImportAndShow(MainState& s, std::string_view cp932, std::string_view division = "J1") {
    // The text is loaded as raw bytes first; only a successful import goes on to set up views, so
    // a text with no games leaves the state unshown.
    test::LoadText(s.Data, cp932);
    const bool found = ImportResultText(s.Data, division, nullptr).Ok();
    if (!found) return false;
    // CellUnit is set before any view is chosen, and to the same 7 the club-limit test uses.
    s.CellUnit = 7;
    // An empty import cannot reach here, but the "Non" fallback keeps BaseTeam a name even when no
    // club was kept.
    s.BaseTeam = s.Data.TeamL.empty() ? "Non" : s.Data.TeamL.front()->Name;
    // The matchday box holds the last played matchday as decimal text, e.g. "1" after a season of
    // one played matchday.
    s.MatchdayBoxText = std::to_string(s.Data.LastPlayedMatchday);
    // Each grid in turn is made active, so every view in kViews is filled twice, once per grid.
    for (int grid : {1, 2}) {
        s.ActiveGrid = grid;
        for (int view : kViews) ChooseView(s, ViewId{view});
    }
    return true;
}

// Every club and every per-matchday text within its field.
void ExpectFieldsFit(const SeasonData& d, const char* what) {
    // Lengths are counted in cp932 bytes, not characters, because the limits are byte sizes of the
    // fields.
    for (const auto& t : d.TeamL) {
        EXPECT_FALSE(t->Name.empty()) << what;
        EXPECT_LE(Cp932Length(t->Name), kTeamNameBytes) << what;
        // Opponent, GameDate and KickOff are indexed together, so this loop also reads past the
        // end if the other two arrays were shorter than Opponent.
        for (std::size_t m = 0; m < t->Opponent.size(); ++m) {
            EXPECT_LE(Cp932Length(t->Opponent[m]), kTeamNameBytes) << what;
            EXPECT_LE(Cp932Length(t->GameDate[m]), kMatchdayTextBytes) << what;
            EXPECT_LE(Cp932Length(t->KickOff[m]), kMatchdayTextBytes) << what;
        }
    }
    // MaxMatchday must stay within 0 to 999, whatever matchday numbers the text held.
    EXPECT_GE(d.MaxMatchday, 0) << what;
    EXPECT_LE(d.MaxMatchday, 999) << what;
}

TEST(BadImport, ArbitraryBytesAndInvalidCp932) {
    // A fixed pseudo-random stream: every byte value, line ends and TABs.
    std::string noise;
    // A fixed seed makes the stream the same on every run, so a failure can be repeated.
    uint32_t x = 12345;
    for (int i = 0; i < 200000; ++i) {
        // One linear congruential step, with wraparound of unsigned 32-bit arithmetic doing the
        // modulus: 12345 becomes 3554416254.
        x = x * 1103515245u + 12345u;
        // The top eight bits of the state are appended, so bytes 0 to 255 all occur; the first
        // appended byte is 3554416254 >> 24 = 211.
        noise += static_cast<char>(x >> 24);
    }
    // A 2-1 home win on matchday 1, so club A must end with 3 points wherever this line is buried.
    const std::string good = Cp(Game("2026", "J1", 1, kDate, "A", "2-1", "B"));
    const struct {
        const char* what;
        std::string text;
        bool found;
    } cases[] = {
        {"noise", noise, false},
        {"noise around a game", noise + "\n" + good + noise, true},
        {"lone lead bytes in names",
         "2026\tJ1\t\x91\xE6"
         "1\t26/03/01\t19:00\t\x83\tx-y\t\xFC\xFC\xFC\r\n" +
             good,
         true},
        {"bytes no code page holds",
         "2026\tJ1\t\x91\xE6"
         "2\t\xFF\xFE(\t\x80\t1-1\t\xA0\xFD\t\t\xEF\xBF\xBD\r\n" +
             good,
         true},
    };
    // Each case gets a fresh state, and the field limits are checked even when nothing was found.
    for (const auto& c : cases) {
        MainState s;
        EXPECT_EQ(ImportAndShow(s, c.text), c.found) << c.what;
        ExpectFieldsFit(s.Data, c.what);
        // A's 3 points on matchday 1 prove the good game survived the bytes around it.
        if (c.found) {
            ASSERT_NE(Club(s.Data, "A"), nullptr) << c.what;
            EXPECT_EQ(Club(s.Data, "A")->Points[1], 3) << c.what;
        }
    }
}

TEST(BadImport, HugeLinesAndManyLines) {
    // A line of four megabytes: the game in front is kept, the rest is cut off.
    const std::string head = Cp("2026\tJ1\t第1節\t" + kDate + "\t19:00\tA\t2-1\tB\t");
    MainState big;
    // 4 << 20 is 4 MiB of 'x' forming the field after the away club, with the line end only after
    // it.
    ASSERT_TRUE(ImportAndShow(big, head + std::string(4 << 20, 'x') + "\r\n"));
    EXPECT_EQ(Club(big.Data, "A")->Points[1], 3);
    // The oversized field yields attendance 0 rather than a number read from its bytes.
    EXPECT_EQ(Club(big.Data, "A")->Attendance[1], 0);
    ExpectFieldsFit(big.Data, "huge line");

    // A million lines: the games of 999 matchdays among lines that are none.
    std::string text;
    // About 40 MiB is reserved up front so the million appends do not keep reallocating.
    text.reserve(40u << 20);
    for (int i = 0; i < 1000000; ++i) {
        // Every 50th line is a game: 1,000,000 / 50 = 20,000 games, matching the count checked
        // below.
        if (i % 50 == 0) {
            // Matchdays cycle 1..999; e.g. i = 49,900 gives 998 % 999 + 1 = 999, so the last
            // matchday is reached.
            const int m = i / 50 % 999 + 1;
            // Home clubs C0..C3 (m % 4) and away clubs D0..D2 (m % 3) make the 7 clubs expected.
            text += Cp(Game("2026", "J1", m, kDate, "C" + std::to_string(m % 4), "1-0",
                            "D" + std::to_string(m % 3)));
        } else {
            // Filler lines hold only a TAB and a line end; the import must pass over them without
            // counting a game.
            text += "\t\r\n";
        }
    }
    SeasonData d;
    test::LoadText(d, text);
    ASSERT_TRUE(ImportResultText(d, "J1", nullptr).Ok());
    EXPECT_EQ(d.GameL.size(), 20000u);
    EXPECT_EQ(d.MaxMatchday, 999);
    EXPECT_EQ(d.TeamL.size(), 7u);
}

TEST(BadImport, ThousandsOfClubsStayWithinTheClubLimit) {
    // Every club holds 1,000 slots per array here: 6,000 clubs would take
    // gigabytes from a text of a few hundred kilobytes.
    std::string text = Game("2026", "J1", 1, kDate, "A", "2-1", "B");
    // 3,000 games bring 6,000 new clubs besides A and B.
    for (int i = 0; i < 3000; ++i)
        text +=
            Game("2026", "J1", 999, kDate, "H" + std::to_string(i), "1-0", "V" + std::to_string(i));
    MainState s;
    test::LoadText(s.Data, Cp(text));
    ASSERT_TRUE(ImportResultText(s.Data, "J1", nullptr).Ok());
    // The club list stops at kMaxClubs; later clubs are not added, and the import still succeeds.
    EXPECT_EQ(s.Data.TeamL.size(), kMaxClubs);
    EXPECT_EQ(s.Data.MaxMatchday, 999);
    EXPECT_EQ(Club(s.Data, "A")->Points[1], 3);
    // Counting in order of first appearance (A, B, H0, V0, H1, ...), club Vi is number 4 + 2i, so
    // V248 is 500th and H249, number 501, is the first turned away.
    ASSERT_NE(Club(s.Data, "V248"), nullptr);  // the 500th club
    // V248 lost its matchday 999 game 1-0, so 0 points there shows games past the club limit still
    // count for clubs that were kept.
    EXPECT_EQ(Club(s.Data, "V248")->Points[999], 0);
    EXPECT_EQ(Club(s.Data, "H249"), nullptr);
    s.CellUnit = 7;
    ChooseView(s, ViewId{41});
    // One row per kept club plus the header row at 0.
    EXPECT_EQ(s.Panes[0].Grid.RowCount(), static_cast<int>(kMaxClubs) + 1);
}

TEST(BadImport, OddShapedLinesKeepWhatTheyCan) {
    const std::string good = Game("2026", "J1", 1, kDate, "A", "2-1", "B");
    const struct {
        const char* what;
        std::string line;
    } cases[] = {
        {"TAB-only lines", "\t\t\t\t\t\t\t\t\t\t\t\r\n\t\r\n"},
        {"more than twenty fields",
         Line({"2026", "J1", "第2節", kDate, "19:00", "A", "1-1", "B", "s", "1,000", "a", "b",
               "c",    "d",  "e",     "f",   "g",     "h", "i",   "j", "k", "l",     "m", "n"})},
        {"fewer than ten fields", Line({"2026", "J1", "第2節", kDate, "19:00", "A", "1-1", "B"})},
        {"three fields", Line({"2026", "J1", "第2節"})},
        {"date without '('",
         Line({"2026", "J1", "第2節", "2026-03-08 Sunday evening", "19:00", "A", "1-1", "B"})},
        {"empty club names",
         Line({"2026", "J1", "第2節", kDate, "19:00", "", "1-1", "", "s", "1"})},
        {"one empty club name",
         Line({"2026", "J1", "第2節", kDate, "19:00", "", "1-1", "B", "s", "1"})},
        {"forty-byte names",
         Line({"2026", "J1", "第2節", kDate, "19:00", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD",
               "1-1", "あいうえおかきくけこさしすせそたちつてと"})},
    };
    for (const auto& c : cases) {
        MainState s;
        // Each odd line comes after a good game; that game's 3 points for A must survive whatever
        // the odd line does.
        ASSERT_TRUE(ImportAndShow(s, Cp(good + c.line))) << c.what;
        ExpectFieldsFit(s.Data, c.what);
        ASSERT_NE(Club(s.Data, "A"), nullptr) << c.what;
        EXPECT_EQ(Club(s.Data, "A")->Points[1], 3) << c.what;
    }
    MainState s;
    // cases[4] is the date without '(', so reordering the cases breaks these two checks.
    ASSERT_TRUE(ImportAndShow(s, Cp(good + cases[4].line)));
    EXPECT_EQ(Club(s.Data, "A")->GameDate[2], "2026-03-08 Sun");  // cut to 14 bytes
    // cases[7] holds the two forty-byte club names.
    ASSERT_TRUE(ImportAndShow(s, Cp(good + cases[7].line)));
    // The ASCII name keeps 15 bytes while the two-byte name keeps 14, since an eighth character
    // would make 16; together they tie the name limit to 15 bytes.
    EXPECT_NE(Club(s.Data, "ABCDEFGHIJKLMNO"), nullptr);
    EXPECT_NE(Club(s.Data, "あいうえおかき"), nullptr);  // 14 bytes: no half character
}

TEST(BadImport, ScoresThatAreNoScores) {
    const struct {
        const char* score;
        int32_t home;
        int32_t away;
    } cases[] = {
        {"3-", -1, -1},
        {"-1-2", -1, -1},
        {"99999999999-1", -1, -1},
        {"1-99999999999", -1, -1},
        {"4294967298-0", -1, -1},
        {"1000-0", -1, -1},
        {"999-0", 999, 0},
        {" 2-3", 2, 3},
        {"-", -1, -1},
        {"", -1, -1},
        {"vS", -1, -1},
        {"2-1x", 2, 1},
    };
    for (const auto& c : cases) {
        MainState s;
        // The matchday 2 game is a normal result, so only the first game's score is under test.
        const std::string text = Game("2026", "J1", 1, kDate, "A", c.score, "B") +
                                 Game("2026", "J1", 2, kDate, "B", "1-0", "A");
        ASSERT_TRUE(ImportAndShow(s, Cp(text))) << c.score;
        const TeamRec* a = Club(s.Data, "A");
        ASSERT_NE(a, nullptr) << c.score;
        // -1 for both goals marks a game without result: a sign, a missing side, more than 999
        // goals or a number past 32 bits all give it, while a leading space or trailing text after
        // the digits do not.
        EXPECT_EQ(a->GoalsFor[1], c.home) << c.score;
        EXPECT_EQ(a->GoalsAgainst[1], c.away) << c.score;
        // A is still recorded as home, so the game itself is kept.
        EXPECT_EQ(a->HomeAway[1], 'H') << c.score << ": the game stays, without result";
    }
}

TEST(BadImport, MatchdaysOutsideOneTo999AreNotKept) {
    // Zero, negatives, 1000, and numbers that wrap or overflow 32 bits, plus a non-number, must
    // all be refused.
    const char* const bad[] = {
        "第0節",          "第-3節",          "第1000節",       "第99999999999節",
        "第4294967297節", "第+4294967297節", "第2147483648節", "x"};
    for (const char* matchday : bad) {
        MainState s;
        const std::string text = Game("2026", "J1", 2, kDate, "A", "1-0", "B") +
                                 Line({"2026", "J1", matchday, kDate, "19:00", "C", "1-0", "D"});
        ASSERT_TRUE(ImportAndShow(s, Cp(text))) << matchday;
        // Only the matchday 2 game is kept, and the refused line adds no club C either.
        EXPECT_EQ(s.Data.GameL.size(), 1u) << matchday;
        EXPECT_EQ(s.Data.MaxMatchday, 2) << matchday;
        EXPECT_EQ(Club(s.Data, "C"), nullptr) << matchday;
    }
}

TEST(BadImport, FileFarLargerThanAnySeasonIsRefusedUnread) {
    test::TempFolder dir;
    const auto big = dir.path() / "video.KTG";
    { std::ofstream(big) << Cp(Game("2026", "J1", 1, kDate, "A", "2-1", "B")); }
    // Sparse: the test needs no disk space, and the reader must not try to
    // hold it either.
    std::filesystem::resize_file(big, kMaxResultFileBytes + 1);
    SeasonData d;
    test::RecordingMessages m;
    // A file one byte over the bound is refused with the open message and its name as caption.
    EXPECT_FALSE(Report(&m, ReadResultFile(d, dir.path().string(), "video.KTG")));
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].first, "INP-OPEN出来ません");
    EXPECT_EQ(m.shown[0].second, "video.KTG");
    // TextLen 0 shows nothing was read into the season data.
    EXPECT_EQ(d.TextLen, 0);

    std::filesystem::resize_file(big, 1000);  // the same file, now of a season's size
    EXPECT_TRUE(Report(&m, ReadResultFile(d, dir.path().string(), "video.KTG")));
    EXPECT_TRUE(Report(&m, ImportResultText(d, "J1", nullptr)));
    // Still the one earlier message: the shrunken file reads and imports without any new one.
    EXPECT_EQ(m.shown.size(), 1u);
}

// Found by fuzz-import: a score of billions of goals was kept, and the goal
// bars of view 16 asked for gigabytes.
TEST(BadImport, FuzzFindingHugeScoreGoalBars) {
    // Two games on matchday 1: A's with an eleven-digit score, B's a normal 2-0.
    MainState s;
    const std::string text = Game("2026", "J1", 1, kDate, "A", "99999999999-1", "C") +
                             Game("2026", "J1", 1, kDate, "B", "2-0", "D");
    ASSERT_TRUE(ImportAndShow(s, Cp(text)));
    s.ActiveGrid = 1;
    ChooseView(s, ViewId{16});
    // Column 5 of every data row must stay under 100 characters, however large a score was in the
    // text.
    for (int r = 1; r < s.Panes[0].Grid.RowCount(); ++r)
        EXPECT_LT(s.Panes[0].Grid.Cell(5, r).size(), 100u) << "row " << r;
    // The eleven-digit score is not kept, so A has no points for matchday 1, while B's 2 goals
    // still count.
    EXPECT_EQ(Club(s.Data, "A")->Points[1], -1);
    EXPECT_EQ(Club(s.Data, "B")->CumGoalsFor[1], 2);
}

}  // namespace
}  // namespace kicktab
