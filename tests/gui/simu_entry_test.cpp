/*
 * Drives the prediction window through SimuFixture, checking the table it builds and how predicted
 * scores are entered. Opening builds a table with one row per unplayed game. The tests then click,
 * double-click, type keys and trigger menu actions. They read the results back through Scores,
 * which joins home goals, away goals and winner. Each test makes its own fixture, so the window,
 * its table and the recorded messages start fresh every time. Each data-driven test has a _data
 * slot that adds named columns and rows, and the test slot fetches those values by name.
 */
#include "simu_entry_test.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "simu_fixture.h"

namespace kicktab::test {

namespace {

// Joins columns 0 to 10 with '|': the seven visible columns plus the four zero-width ones. One
// string comparison then checks a whole row, while columns 11 to 13 are never read here.
std::string Row(SimuFixture& f, int row) {
    std::string text;
    for (int c = 0; c <= 10; ++c) text += (c ? "|" : "") + f.Cell(c, row);
    return text;
}

}  // namespace

void SimuEntryTest::showingBuildsTheTable() {
    SimuFixture f;
    // The window is hidden until Open, which calls OpenOrRaise and then sets the current cell.
    QVERIFY(!f.form->isVisible());
    f.Open();
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Simulation  <J1>  2026年"));
    const GridModel& g = f.form->Simu().Grid;
    // There are five rows: the header and the four matchday 2 and 3 games. Matchday 1 is played,
    // so it is not listed.
    QCOMPARE(g.RowCount(), 5);
    // The classic seven, the carriers 7 to 10 at width 0, then the odds.
    QCOMPARE(g.ColCount(), 14);
    for (int c = 7; c <= 10; ++c) QCOMPARE(g.ColWidth(c), 0);
    // Ranks after matchday 1: Alpha 1, Charlie 2, Delta 3, Bravo 4.
    QCOMPARE(Row(f, 0), std::string("節|日付|Home|Away|勝者|H.得点|A.得点|Home順|Away順|節|Seq"));
    // In this row Bravo is ranked 4 and Charlie 2. The last two cells are matchday 2 and game 1
    // within that matchday.
    QCOMPARE(Row(f, 1), std::string("02節|26/02/28|Bravo|Charlie|-|-|-|4|2|2|1"));
    QCOMPARE(Row(f, 2), std::string("02節|26/02/28|Delta|Alpha|-|-|-|3|1|2|2"));
    QCOMPARE(Row(f, 3), std::string("03節|26/03/07|Alpha|Charlie|-|-|-|1|2|3|1"));
    QCOMPARE(Row(f, 4), std::string("03節|26/03/07|Bravo|Delta|-|-|-|4|3|3|2"));
    // With BaseTeam still at its start value "Non", the label shows that value as it is.
    QCOMPARE(f.form->Controls().baseTeamLabel->text(), QStringLiteral("基準チーム： Non"));
}

void SimuEntryTest::cellsArePaintedByRank() {
    SimuFixture f;
    f.Open(6, 4);
    StringGrid& grid = f.grid();
    // Painting into a white offscreen image means every pixel read below comes from paintCells
    // alone.
    QImage image(grid.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        grid.paintCells(painter, image.rect());
    }
    // Reads the pixel at offset (dx, dy) from a cell's top-left corner. An offset of (1, 1) falls
    // just inside the cell.
    auto at = [&](int col, int row, int dx, int dy) {
        const CellRect r = grid.cellRect(col, row);
        return image.pixelColor(r.Left + dx, r.Top + dy);
    };
    // This is the fill of the better-ranked club's name cell, so its position shows which side
    // ranks higher.
    const QColor higher(255, 230, 210);
    // Bravo (4th) at home to Charlie (2nd): the away name is coloured.
    QCOMPARE(at(3, 1, 1, 1), higher);
    QVERIFY(at(2, 1, 1, 1) != higher);
    // Alpha (1st) at home to Charlie (2nd): the home name.
    QCOMPARE(at(2, 3, 1, 1), higher);
    QVERIFY(at(3, 3, 1, 1) != higher);
    QCOMPARE(at(0, 0, 1, 1), QColor(200, 200, 230));
    // A navy line closes matchday 2 under row 2, none under row 1.
    const int below2 = grid.cellRect(0, 2).Bottom - grid.cellRect(0, 2).Top;
    const int below1 = grid.cellRect(0, 1).Bottom - grid.cellRect(0, 1).Top;
    QCOMPARE(at(0, 2, 3, below2), QColor(0, 0, 128));
    QVERIFY(at(0, 1, 3, below1) != QColor(0, 0, 128));
    // The lime line right of the winner column.
    const int right4 = grid.cellRect(4, 2).Right - grid.cellRect(4, 2).Left;
    QCOMPARE(at(4, 2, right4, 3), QColor(0, 255, 0));
}

void SimuEntryTest::openOrRaiseKeepsAnOpenTable() {
    SimuFixture f;
    f.Open(6, 2);
    // With the current cell on row 2's away goals, 'h' predicts a home win for Delta against
    // Alpha.
    QTest::keyClick(&f.grid(), 'h');
    QCOMPARE(f.Scores(2), std::string("1|0|Delta"));
    // Raising a window that is already open leaves the entered prediction in place.
    f.form->OpenOrRaise();
    QCOMPARE(f.Scores(2), std::string("1|0|Delta"));
    // Closed and shown again, the table starts afresh.
    f.form->Controls().closeButton->click();
    QVERIFY(!f.form->isVisible());
    // Closing the window empties SimuL, so the next OpenOrRaise rebuilds it and resets every score
    // to "-".
    QVERIFY(f.form->Simu().SimuL.empty());
    f.form->OpenOrRaise();
    QCOMPARE(f.Scores(2), std::string("-|-|-"));
    QCOMPARE(f.form->Simu().SimuL.size(), std::size_t{8});
}

void SimuEntryTest::doubleClicksBuildScores() {
    SimuFixture f;
    f.Open();
    struct Step {
        int col;
        const char* expected;
    };
    // Each double-click adds one goal to the clicked side, and the first click fills the other
    // side with 0. The winner follows the score, for example 2-2 gives the draw word and 2-3 gives
    // Charlie.
    const Step steps[] = {{5, "1|0|Bravo"},
                          {5, "2|0|Bravo"},
                          {6, "2|1|Bravo"},
                          {6, "2|2|引分け"},
                          {6, "2|3|Charlie"}};
    int n = 0;
    for (const Step& step : steps) {
        f.DoubleClick(step.col, 1);
        // On failure, the message gives the step index and the scores actually found.
        QVERIFY2(
            f.Scores(1) == step.expected,
            qPrintable(
                QStringLiteral("step %1: %2").arg(n).arg(QString::fromStdString(f.Scores(1)))));
        ++n;
    }
    // Only the double-clicked row changes; the next game stays unpredicted.
    QCOMPARE(f.Scores(2), std::string("-|-|-"));
}

void SimuEntryTest::winnerCellClickPicksItsGame_data() {
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<QString>("scores");
    // Row 3 is Alpha against Charlie, so a home win reads 1-0 Alpha. Row 2 is Delta against Alpha
    // and reads 1-0 Delta.
    QTest::newRow("below the current game") << 1 << 3 << QStringLiteral("1|0|Alpha");
    QTest::newRow("above it") << 4 << 2 << QStringLiteral("1|0|Delta");
    QTest::newRow("the current game itself") << 2 << 2 << QStringLiteral("1|0|Delta");
}

// A click on a game's 勝者 cell picks that game: the letter typed next
// predicts it, not the game current before.
void SimuEntryTest::winnerCellClickPicksItsGame() {
    QFETCH(int, currentRow);
    QFETCH(int, clickedRow);
    QFETCH(QString, scores);
    SimuFixture f;
    f.Open(6, currentRow);
    const CellRect r = f.grid().cellRect(kSimuColWinner, clickedRow);
    // Clicks the centre of the winner cell so the hit test cannot fall on a border.
    QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, {},
                      QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    QCOMPARE(f.grid().row(), clickedRow);
    // 'H' predicts only the clicked game; every other row is checked to stay "-|-|-".
    QTest::keyClick(&f.grid(), 'H');
    for (int row = 1; row <= 4; ++row)
        QCOMPARE(QString::fromStdString(f.Scores(row)),
                 row == clickedRow ? scores : QStringLiteral("-|-|-"));
    // The header row picks no game: the current one stays.
    const int after = f.grid().row();
    const CellRect header = f.grid().cellRect(kSimuColWinner, 0);
    QTest::mouseClick(f.grid().viewport(), Qt::LeftButton, {},
                      QPoint((header.Left + header.Right) / 2, (header.Top + header.Bottom) / 2));
    QCOMPARE(f.grid().row(), after);
}

void SimuEntryTest::lettersSetScoresAndMoveOn_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<int>("nextRow");
    // The letter works the same from either goals column and in either case: D gives 0-0, H gives
    // 1-0 and A gives 0-1. The cursor then moves on one row, except on row 4, the last game, where
    // it stays.
    QTest::newRow("D on away goals") << 6 << 1 << 'D' << QStringLiteral("0|0|引分け") << 2;
    QTest::newRow("d lower case") << 5 << 2 << 'd' << QStringLiteral("0|0|引分け") << 3;
    QTest::newRow("H home win") << 5 << 3 << 'H' << QStringLiteral("1|0|Alpha") << 4;
    QTest::newRow("a away win") << 6 << 2 << 'a' << QStringLiteral("0|1|Alpha") << 3;
    QTest::newRow("last row stays") << 6 << 4 << 'D' << QStringLiteral("0|0|引分け") << 4;
}

void SimuEntryTest::lettersSetScoresAndMoveOn() {
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(char, key);
    QFETCH(QString, scores);
    QFETCH(int, nextRow);
    SimuFixture f;
    f.Open(col, row);
    QTest::keyClick(&f.grid(), key);
    QCOMPARE(QString::fromStdString(f.Scores(row)), scores);
    QCOMPARE(f.grid().row(), nextRow);
    // After a letter the cursor lands on the home goals column, with no editor open and no message
    // shown.
    QCOMPARE(f.grid().col(), 5);
    QVERIFY(!f.grid().isEditing());
    QVERIFY(f.messages.shown.empty());
}

void SimuEntryTest::digitsThenEnter() {
    SimuFixture f;
    f.Open(5, 1);
    // Typing "3" opens the editor on home goals. The away goals and winner wait for Enter.
    f.Type(QStringLiteral("3"));
    // Digits alone leave the winner as it was.
    QCOMPARE(f.Scores(1), std::string("3|-|-"));
    // Enter commits 3, fills away goals with 0, sets Bravo as the winner and moves to away goals
    // on the same row.
    f.Enter();
    QCOMPARE(f.Scores(1), std::string("3|0|Bravo"));
    QCOMPARE(f.grid().col(), 6);
    QCOMPARE(f.grid().row(), 1);
    // Typing "12" and pressing Enter on away goals gives 3-12, so Charlie wins, and the cursor
    // moves to row 2's home goals.
    f.Type(QStringLiteral("12"));
    f.Enter();
    QCOMPARE(f.Scores(1), std::string("3|12|Charlie"));
    QCOMPARE(f.grid().col(), 5);
    QCOMPARE(f.grid().row(), 2);
}

void SimuEntryTest::rejectedKeyKeepsTheCell_data() {
    QTest::addColumn<QString>("before");  // typed first (digits)
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("cell");
    // Each row gives the text typed first (possibly none), a refused key and the home goals cell
    // expected once any editor is committed.
    QTest::newRow("x on an empty cell") << QString() << QStringLiteral("x") << QStringLiteral("-");
    QTest::newRow("x while typing")
        << QStringLiteral("2") << QStringLiteral("x") << QStringLiteral("2");
    QTest::newRow("full-width digit")
        << QStringLiteral("4") << QStringLiteral("５") << QStringLiteral("4");
    QTest::newRow("colon") << QString() << QStringLiteral(":") << QStringLiteral("-");
}

void SimuEntryTest::rejectedKeyKeepsTheCell() {
    QFETCH(QString, before);
    QFETCH(QString, refused);
    QFETCH(QString, cell);
    SimuFixture f;
    f.Open(5, 3);
    f.Type(before);
    f.Type(refused);
    // A refused key shows exactly one message, recorded as a text and title pair.
    QCOMPARE(f.messages.shown.size(), std::size_t{1});
    QCOMPARE(f.messages.shown[0].first, std::string("数値が入力されませんでした"));
    QCOMPARE(f.messages.shown[0].second, std::string("入力エラー"));
    // Commits a still-open editor so the cell shows the digits typed before the refusal, for
    // example "2".
    if (f.grid().isEditing()) f.grid().commitEdit();
    QCOMPARE(QString::fromStdString(f.Cell(5, 3)), cell);
    // The away goals stay untouched and the cursor stays on the row.
    QCOMPARE(f.Cell(6, 3), std::string("-"));
    QCOMPARE(f.grid().row(), 3);
}

void SimuEntryTest::baseTeamWinsHomeAndAway() {
    SimuFixture f;
    f.state.BaseTeam = "Alpha";
    f.Open(5, 1);
    // A game predicted by hand keeps its prediction.
    QTest::keyClick(&f.grid(), 'D');
    // Alpha's open games are filled as Alpha wins: 0-1 away at Delta and 1-0 at home to Charlie.
    // Row 4 does not involve Alpha and stays open.
    f.form->Menu().baseTeamWins->trigger();
    QCOMPARE(f.Scores(1), std::string("0|0|引分け"));
    QCOMPARE(f.Scores(2), std::string("0|1|Alpha"));
    QCOMPARE(f.Scores(3), std::string("1|0|Alpha"));
    QCOMPARE(f.Scores(4), std::string("-|-|-"));
    // Another base team afterwards fills only games still open.
    f.state.BaseTeam = "Bravo";
    // With Bravo as base team, row 1 keeps its hand-entered draw and only row 4 becomes 1-0 Bravo.
    f.form->Menu().baseTeamWins->trigger();
    QCOMPARE(f.Scores(1), std::string("0|0|引分け"));
    QCOMPARE(f.Scores(4), std::string("1|0|Bravo"));
    QCOMPARE(f.form->Controls().baseTeamLabel->text(), QStringLiteral("基準チーム： Bravo"));
    QVERIFY(f.messages.shown.empty());
}

void SimuEntryTest::noBaseTeamIsRefused() {
    SimuFixture f;
    f.Open();
    // BaseTeam is left at "Non", so the action is refused with one message and fills nothing.
    f.form->Menu().baseTeamWins->trigger();
    QCOMPARE(f.messages.shown.size(), std::size_t{1});
    QCOMPARE(f.messages.shown[0].first, std::string("基準チームが指定されていません"));
    QCOMPARE(f.messages.shown[0].second, std::string("Non"));
    for (int r = 1; r <= 4; ++r) QCOMPARE(f.Scores(r), std::string("-|-|-"));
}

}  // namespace kicktab::test
