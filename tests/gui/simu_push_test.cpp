#include "simu_push_test.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <cstdlib>

#include "outlook/match_model.h"
#include "prediction/push.h"
#include "prediction/simu_paint.h"
#include "simu_fixture.h"
#include "views/game_odds.h"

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

// The odds beside each game are the match model's, and 「予想スコアで埋める」
// fills every open row with its most likely score, marked on screen until
// the row is edited; pushed, the filled scores are the results.
void SimuPushTest::fillButtonGivesOpenGamesTheirLikelyScore() {
    SimuFixture f;
    f.Open(6, 4);
    const SeasonGames games = CollectSeasonGames(f.state.Data);
    const FittedModel model = FitMatchModel(games);
    auto club = [&](const std::string& name) {
        for (std::size_t i = 0; i < games.Clubs.size(); ++i)
            if (games.Clubs[i] == name) return static_cast<int32_t>(i);
        return int32_t{-1};
    };
    std::vector<MatchForecast> forecasts;
    for (int r = 1; r <= 4; ++r) {
        const MatchForecast fc = ForecastGame(model, club(f.Cell(2, r)), club(f.Cell(3, r)));
        const double exact[] = {fc.HomeWin, fc.Draw, fc.AwayWin};
        double sum = 0;
        for (int k = 0; k < 3; ++k) {
            const double shown = std::strtod(f.Cell(11 + k, r).c_str(), nullptr);
            QVERIFY(std::abs(shown - exact[k] * 100) <= 0.1);
            sum += shown;
        }
        QVERIFY(std::abs(sum - 100.0) < 1e-9);
        forecasts.push_back(fc);
    }
    // A game predicted by hand keeps its score.
    f.grid().setCurrentCell(5, 2);
    QTest::keyClick(&f.grid(), 'D');
    f.form->Controls().fillButton->click();
    for (int r = 1; r <= 4; ++r) {
        if (r == 2) {
            QCOMPARE(f.Scores(2), std::string("0|0|引分け"));
            continue;
        }
        const MatchForecast& fc = forecasts[r - 1];
        QCOMPARE(f.Cell(5, r), std::to_string(fc.LikelyHomeGoals));
        QCOMPARE(f.Cell(6, r), std::to_string(fc.LikelyAwayGoals));
    }

    auto background = [&](int col, int row) {
        StringGrid& grid = f.grid();
        QImage image(grid.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        grid.paintCells(painter, image.rect());
        const CellRect r = grid.cellRect(col, row);
        return image.pixelColor(r.Left + 1, r.Top + 1);
    };
    const QColor marked(255, 255, 140);
    f.grid().setCurrentCell(5, 1);
    QCOMPARE(background(6, 1), marked);
    QCOMPARE(background(6, 3), marked);
    QVERIFY(background(6, 2) != marked);
    // A double click on row 1 edits it: its mark goes, row 3 keeps its own.
    f.DoubleClick(6, 1);
    QCOMPARE(f.Cell(6, 1), std::to_string(forecasts[0].LikelyAwayGoals + 1));
    QVERIFY(background(5, 1) != marked);
    QCOMPARE(background(5, 3), marked);

    f.form->Controls().pushButton->click();
    const MatchForecast& third = forecasts[2];
    auto points = [](int32_t own, int32_t other) { return own > other ? 3 : own < other ? 0 : 1; };
    QCOMPARE(Slot(f, "Alpha", 3),
             std::to_string(points(third.LikelyHomeGoals, third.LikelyAwayGoals)) + "|" +
                 std::to_string(third.LikelyHomeGoals) + "|" +
                 std::to_string(third.LikelyAwayGoals) + "|1");
    QCOMPARE(Slot(f, "Delta", 2), std::string("1|0|0|1"));
    QVERIFY(f.messages.shown.empty());
}

}  // namespace kicktab::test
