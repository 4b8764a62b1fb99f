/*
 * Entering predicted scores in the table is tested here. A double click adds a goal to one side.
 * The letters H, A and D set a home win, an away win or a draw and move to the next row. Digits go
 * to the cell editor, and Enter then fills the other score. Other characters are refused with a
 * message. A base team's open games can be filled with wins, while scores already predicted stay
 * as they are.
 */
#include "prediction/entry.h"

#include <gtest/gtest.h>

#include "data/cp932.h"
#include "tests/prediction/season_builder.h"
#include "tests/support/prediction_shown.h"
#include "tests/support/recording.h"

namespace kicktab {
namespace {

// Shows the four-club season with "Non" as the base team. Rows 1 to 4 are its open games, under
// the header row.
SimuState FourClubTable() {
    SeasonData data = test::FourClubSeason();
    SimuState s;
    ShowSimuTable(s, data, "Non", 8);
    return s;
}

struct RowText {
    std::string winner, home, away;
};

// Reads row r's winner, home goals and away goals as shown.
RowText RowOf(const SimuState& s, int r) {
    return {s.Grid.Cell(kSimuColWinner, r), s.Grid.Cell(kSimuColHomeGoals, r),
            s.Grid.Cell(kSimuColAwayGoals, r)};
}

// Row 1 is Bravo (home) - Charlie (away).
TEST(SimuEntry, DoubleClicksBuildTheScore) {
    SimuState s = FourClubTable();
    struct Step {
        int col;
        const char* home;
        const char* away;
        const char* winner;
    };
    // Each double click adds one goal to the clicked side, and the empty side starts at 0. The
    // winner follows the score: level scores show 引分け, and a higher away score names Charlie.
    const Step steps[] = {
        {kSimuColHomeGoals, "1", "0", "Bravo"},   {kSimuColHomeGoals, "2", "0", "Bravo"},
        {kSimuColAwayGoals, "2", "1", "Bravo"},   {kSimuColAwayGoals, "2", "2", "引分け"},
        {kSimuColAwayGoals, "2", "3", "Charlie"},
    };
    int n = 0;
    for (const Step& st : steps) {
        ++n;
        s.Row = 1;
        s.Col = st.col;
        SimuDblClick(s);
        const RowText t = RowOf(s, 1);
        EXPECT_EQ(t.home, st.home) << "click " << n;
        EXPECT_EQ(t.away, st.away) << "click " << n;
        EXPECT_EQ(t.winner, st.winner) << "click " << n;
    }
}

// On an empty row, clicking the away side first gives 0-1.
TEST(SimuEntry, FirstDoubleClickOnAwayGoalsGivesAnAwayWin) {
    SimuState s = FourClubTable();
    s.Col = kSimuColAwayGoals;
    SimuDblClick(s);
    const RowText t = RowOf(s, 1);
    EXPECT_EQ(t.home, "0");
    EXPECT_EQ(t.away, "1");
    EXPECT_EQ(t.winner, "Charlie");
}

TEST(SimuEntry, LettersSetTheScoreAndMoveToTheNextRow) {
    struct Case {
        char32_t key;
        int col;
        const char *home, *away, *winner;
    };
    // Upper and lower case act alike, and the cursor column doesn't matter. After each letter the
    // cursor is at row 2, home goals.
    const Case cases[] = {
        {U'H', kSimuColHomeGoals, "1", "0", "Bravo"},
        {U'h', kSimuColAwayGoals, "1", "0", "Bravo"},
        {U'A', kSimuColHomeGoals, "0", "1", "Charlie"},
        {U'a', kSimuColAwayGoals, "0", "1", "Charlie"},
        {U'D', kSimuColAwayGoals, "0", "0", "引分け"},
        {U'd', kSimuColHomeGoals, "0", "0", "引分け"},
    };
    for (const Case& c : cases) {
        SimuState s = FourClubTable();
        s.Col = c.col;
        test::RecordingMessages msgs;
        EXPECT_EQ(test::KeyShown(s, c.key, &msgs), SimuKeyAction::Handled) << char(c.key);
        const RowText t = RowOf(s, 1);
        EXPECT_EQ(t.home, c.home) << char(c.key);
        EXPECT_EQ(t.away, c.away) << char(c.key);
        EXPECT_EQ(t.winner, c.winner) << char(c.key);
        EXPECT_EQ(s.Row, 2) << char(c.key);
        EXPECT_EQ(s.Col, kSimuColHomeGoals) << char(c.key);
        EXPECT_TRUE(msgs.shown.empty()) << char(c.key);
    }
}

// On the last row the cursor can't go down: it stays on row 4 and only returns to the home goals
// column.
TEST(SimuEntry, LetterOnTheLastRowStaysThere) {
    SimuState s = FourClubTable();
    s.Row = 4;
    s.Col = kSimuColAwayGoals;
    test::KeyShown(s, U'D', nullptr);
    EXPECT_EQ(s.Row, 4);
    EXPECT_EQ(s.Col, kSimuColHomeGoals);
    EXPECT_EQ(RowOf(s, 4).winner, "引分け");
}

// Enter after home goals fills the away side with 0 and moves to the away column of the same row.
// Enter after away goals moves to the next row.
TEST(SimuEntry, DigitsThenEnterFillTheOtherScoreAndMoveOn) {
    SimuState s = FourClubTable();
    // The digits go to the cell editor; the window commits its text before Enter.
    EXPECT_EQ(test::KeyShown(s, U'3', nullptr), SimuKeyAction::Edit);
    EXPECT_EQ(RowOf(s, 1).winner, "-");
    s.Grid.SetCell(kSimuColHomeGoals, 1, "3");
    EXPECT_EQ(test::KeyShown(s, kSimuEnterKey, nullptr), SimuKeyAction::Handled);
    RowText t = RowOf(s, 1);
    EXPECT_EQ(t.home, "3");
    EXPECT_EQ(t.away, "0");
    EXPECT_EQ(t.winner, "Bravo");
    EXPECT_EQ(s.Row, 1);
    EXPECT_EQ(s.Col, kSimuColAwayGoals);

    s.Grid.SetCell(kSimuColAwayGoals, 1, "4");
    test::KeyShown(s, kSimuEnterKey, nullptr);
    t = RowOf(s, 1);
    EXPECT_EQ(t.away, "4");
    EXPECT_EQ(t.winner, "Charlie");
    EXPECT_EQ(s.Row, 2);
    EXPECT_EQ(s.Col, kSimuColHomeGoals);
}

TEST(SimuEntry, OtherCharactersAreRejectedAndChangeNothing) {
    // The full-width digit and the kana are refused like letters. Only the ASCII digits and the
    // editing keys below reach the editor.
    const char32_t rejected[] = {U'x', U'Z', U':', U'@', U'３', U'あ'};
    for (char32_t key : rejected) {
        SimuState s = FourClubTable();
        s.Grid.SetCell(kSimuColHomeGoals, 1, "2");
        test::RecordingMessages msgs;
        EXPECT_EQ(test::KeyShown(s, key, &msgs), SimuKeyAction::Rejected) << uint32_t(key);
        ASSERT_EQ(msgs.shown.size(), 1u) << uint32_t(key);
        EXPECT_EQ(msgs.shown[0].first, "数値が入力されませんでした");
        EXPECT_EQ(msgs.shown[0].second, "入力エラー");
        EXPECT_EQ(s.Grid.Cell(kSimuColHomeGoals, 1), "2") << uint32_t(key);
        EXPECT_EQ(s.Grid.Cell(kSimuColWinner, 1), "-") << uint32_t(key);
        EXPECT_EQ(s.Row, 1) << uint32_t(key);
    }
    // Digits, space, minus, plus and backspace are passed to the editor with no message.
    const char32_t editing[] = {U'0', U'9', U' ', U'-', U'+', U'\b'};
    for (char32_t key : editing) {
        SimuState s = FourClubTable();
        test::RecordingMessages msgs;
        EXPECT_EQ(test::KeyShown(s, key, &msgs), SimuKeyAction::Edit) << uint32_t(key);
        EXPECT_TRUE(msgs.shown.empty()) << uint32_t(key);
    }
}

TEST(SimuEntry, NoGameLeftLeavesTheHeaderAlone) {
    // Every game played: the table is its header row, and the grid has let
    // its fixed rows go; no key may start an edit there.
    SimuState s;
    ShowSimuTable(s, SeasonData{}, "Non", 8);
    ASSERT_EQ(s.Grid.RowCount(), 1);
    std::vector<std::string> header;
    for (int c = 0; c < kSimuDataCols; ++c) header.push_back(s.Grid.Cell(c, 0));
    for (int col = 0; col < kSimuDataCols; ++col) {
        // Each key and each double click is Handled on the header row. The header text must come
        // out unchanged.
        for (const char32_t key : {U'0', U'7', U'-', U'H', U'D', kSimuEnterKey}) {
            s.Row = 0;
            s.Col = col;
            EXPECT_EQ(test::KeyShown(s, key, nullptr), SimuKeyAction::Handled)
                << "col " << col << " key " << uint32_t(key);
            SimuDblClick(s);
        }
    }
    for (int c = 0; c < kSimuDataCols; ++c) EXPECT_EQ(s.Grid.Cell(c, 0), header[c]) << c;
}

// 2147483647 is the largest 32-bit int; one more goal must give 2147483648, not a negative number.
TEST(SimuEntry, DoubleClickOnAHugeNumberDoesNotWrap) {
    SimuState s = FourClubTable();
    s.Grid.SetCell(kSimuColHomeGoals, 1, "2147483647");
    SimuDblClick(s);
    EXPECT_EQ(s.Grid.Cell(kSimuColHomeGoals, 1), "2147483648");
}

TEST(SimuEntry, BaseTeamWinsHomeAndAway) {
    SimuState s = FourClubTable();
    s.Grid.SetCell(kSimuColWinner, 3, "引分け");  // Alpha - Charlie, already predicted 0-0
    s.Grid.SetCell(kSimuColHomeGoals, 3, "0");
    s.Grid.SetCell(kSimuColAwayGoals, 3, "0");
    test::RecordingMessages msgs;
    // The return value is the number of games filled: Alpha has one open game left without a
    // prediction.
    EXPECT_EQ(test::BaseTeamWinShown(s, "Alpha", &msgs), 1);
    EXPECT_TRUE(msgs.shown.empty());
    EXPECT_EQ(s.BaseTeam, "Alpha");
    const RowText expected[] = {
        {"-", "-", "-"},       // Bravo - Charlie
        {"Alpha", "0", "1"},   // Delta - Alpha: away win
        {"引分け", "0", "0"},  // predicted before: kept
        {"-", "-", "-"},       // Bravo - Delta
    };
    for (int r = 1; r <= 4; ++r) {
        const RowText t = RowOf(s, r);
        EXPECT_EQ(t.winner, expected[r - 1].winner) << "row " << r;
        EXPECT_EQ(t.home, expected[r - 1].home) << "row " << r;
        EXPECT_EQ(t.away, expected[r - 1].away) << "row " << r;
    }
    // Another base team: its open games are added, Alpha's stay.
    EXPECT_EQ(test::BaseTeamWinShown(s, "Bravo", &msgs), 2);
    EXPECT_EQ(RowOf(s, 1).winner, "Bravo");
    EXPECT_EQ(RowOf(s, 1).home, "1");
    EXPECT_EQ(RowOf(s, 4).winner, "Bravo");
    EXPECT_EQ(RowOf(s, 2).winner, "Alpha");
}

TEST(SimuEntry, BaseTeamWinsWithoutBaseTeamIsRefused) {
    // "Non", and an empty name (a first start without "Team="), are no base team.
    for (const char* none : {"Non", ""}) {
        SimuState s = FourClubTable();
        test::RecordingMessages msgs;
        EXPECT_EQ(test::BaseTeamWinShown(s, none, &msgs), 0) << '"' << none << '"';
        ASSERT_EQ(msgs.shown.size(), 1u) << '"' << none << '"';
        EXPECT_EQ(msgs.shown[0].first, "基準チームが指定されていません");
        // The message title is "Non" for both inputs, the empty name included.
        EXPECT_EQ(msgs.shown[0].second, "Non");
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(RowOf(s, r).winner, "-") << "row " << r;
    }
}

}  // namespace
}  // namespace kicktab
