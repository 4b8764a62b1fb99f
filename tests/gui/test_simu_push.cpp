#include "test_simu_push.h"

#include <QAction>
#include <QPushButton>

#include "prediction/push.h"
#include "simu_fixture.h"

namespace kicktab::test {

namespace {

// Points, goals for, goals against and source of one club's slot m.
std::string Slot(SimuFixture& f, const char* club, int m) {
    const int32_t found = FindTeam(f.state.Data, club);
    if (found < 0) return "missing";
    const TeamRec& t = *f.state.Data.TeamL[found];
    return std::to_string(t.Points[m]) + "|" + std::to_string(t.GoalsFor[m]) + "|" +
           std::to_string(t.GoalsAgainst[m]) + "|" + std::to_string(t.ResultSource[m]);
}

// Standings of view 10 after matchday 1 alone.
const char* const kFirstMatchday[] = {"01 Alpha||1|3|2|0|2|1|0|0", "02 Charlie||1|3|2|1|1|1|0|0",
                                      "03 Delta||1|0|1|2|-1|0|0|1", "04 Bravo||1|0|0|2|-2|0|0|1"};

void CompareStandings(SimuFixture& f, const char* const (&rows)[4]) {
    for (int r = 1; r <= 4; ++r) QCOMPARE(f.MainRow(r), std::string(rows[r - 1]));
}

// Types home and away goals into a row and ends each with Enter.
void Predict(SimuFixture& f, int row, const char* home, const char* away) {
    f.grid().setCurrentCell(5, row);
    f.Type(QString::fromLatin1(home));
    f.Enter();
    f.Type(QString::fromLatin1(away));
    f.Enter();
}

}  // namespace

void SimuPushTest::pushChangesTheStandings() {
    SimuFixture f;
    CompareStandings(f, kFirstMatchday);
    f.Open();
    Predict(f, 1, "2", "2");
    QCOMPARE(f.Scores(1), std::string("2|2|引分け"));
    f.form->Controls().pushButton->click();
    QCOMPARE(Slot(f, "Bravo", 2), std::string("1|2|2|1"));
    QCOMPARE(Slot(f, "Charlie", 2), std::string("1|2|2|1"));
    QCOMPARE(Slot(f, "Alpha", 2), std::string("-1|-1|-1|-1"));
    QCOMPARE(f.mainShown, 1);
    // Charlie 4 points from two games, Bravo's draw lifts it over Delta.
    const char* const pushed[] = {"01 Charlie||2|4|4|3|1|1|1|0", "02 Alpha||1|3|2|0|2|1|0|0",
                                  "03 Bravo||2|1|2|4|-2|0|1|1", "04 Delta||1|0|1|2|-1|0|0|1"};
    CompareStandings(f, pushed);
    // The window stays open with its table as it was.
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.Scores(1), std::string("2|2|引分け"));
    QVERIFY(f.messages.shown.empty());
}

void SimuPushTest::secondPushAddsButDoesNotOverwrite() {
    SimuFixture f;
    f.Open();
    Predict(f, 1, "2", "2");
    f.form->Menu().push->trigger();
    Predict(f, 1, "3", "2");
    f.grid().setCurrentCell(5, 2);
    QTest::keyClick(&f.grid(), 'A');
    f.form->Menu().push->trigger();
    QCOMPARE(f.mainShown, 2);
    QCOMPARE(Slot(f, "Bravo", 2), std::string("1|2|2|1"));
    QCOMPARE(Slot(f, "Charlie", 2), std::string("1|2|2|1"));
    QCOMPARE(Slot(f, "Alpha", 2), std::string("3|1|0|1"));
    QCOMPARE(Slot(f, "Delta", 2), std::string("0|0|1|1"));
    const char* const pushed[] = {"01 Alpha||2|6|3|0|3|2|0|0", "02 Charlie||2|4|4|3|1|1|1|0",
                                  "03 Bravo||2|1|2|4|-2|0|1|1", "04 Delta||2|0|1|3|-2|0|0|2"};
    CompareStandings(f, pushed);
}

void SimuPushTest::cancelRestoresTheStandings() {
    SimuFixture f;
    f.Open();
    Predict(f, 1, "3", "2");
    f.form->Controls().pushButton->click();
    QCOMPARE(Slot(f, "Bravo", 2), std::string("3|3|2|1"));
    // "予想を取り消す" as the main window runs it.
    QCOMPARE(CancelPredictions(f.state.Data), 2);
    Redisplay(f.state);
    QCOMPARE(Slot(f, "Bravo", 2), std::string("-1|-1|-1|-1"));
    CompareStandings(f, kFirstMatchday);
    // The table keeps its predictions, which can be pushed back again.
    QCOMPARE(f.Scores(1), std::string("3|2|Bravo"));
    f.form->Controls().pushButton->click();
    QCOMPARE(Slot(f, "Bravo", 2), std::string("3|3|2|1"));
    QCOMPARE(Slot(f, "Charlie", 2), std::string("0|2|3|1"));
}

}  // namespace kicktab::test
