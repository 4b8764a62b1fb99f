#include <QAction>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sstream>

#include "session/simu_words.h"
#include "simu_fixture.h"
#include "simu_push_test.h"
#include "texts/language.h"
#include "views/shown_names.h"

namespace kicktab::test {

namespace {

// Kana, kanji, the ideographic space and punctuation, full-width forms.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The fixture's season with 鹿島 for Alpha: the table reads
//   row 1  Bravo - Charlie, row 2  Delta - 鹿島, row 3  鹿島 - Charlie, row 4  Bravo - Delta.
std::vector<ResultLine> WithKashima() {
    std::vector<ResultLine> lines = FirstMatchdayPlayed();
    for (ResultLine& l : lines) {
        if (std::string(l.Home) == "Alpha") l.Home = "鹿島";
        if (std::string(l.Away) == "Alpha") l.Away = "鹿島";
    }
    return lines;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

QImage CellPixels(StringGrid& grid, int col, int row) {
    const CellRect r = grid.cellRect(col, row);
    return grid.viewport()
        ->grab(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top))
        .toImage();
}

// Every text the window puts in front of a reader but the table's cells.
QStringList WindowWords(PredictionWindow& form) {
    QStringList words{form.windowTitle()};
    for (const QLabel* label : form.findChildren<QLabel*>()) words << label->text();
    for (const QPushButton* button : form.findChildren<QPushButton*>()) words << button->text();
    for (const QAction* action : form.menuBar()->actions()) {
        words << action->text();
        if (action->menu())
            for (const QAction* item : action->menu()->actions()) words << item->text();
    }
    words << form.Controls().helpMemo->toPlainText();
    return words;
}

// The cells (game_rows) of the winner's and the clubs' columns, as pixels.
struct ClubCells {
    QImage Home3, Away2, Winner2, Winner3;
};

ClubCells Grab(StringGrid& grid) {
    return {CellPixels(grid, kSimuColHome, 3), CellPixels(grid, kSimuColAway, 2),
            CellPixels(grid, kSimuColWinner, 2), CellPixels(grid, kSimuColWinner, 3)};
}

// Predicts 鹿島 to win at Delta (row 2) and to draw with Charlie (row 3).
void PredictKashimaGames(SimuFixture& f) {
    f.grid().setCurrentCell(kSimuColAwayGoals, 2);
    QTest::keyClick(&f.grid(), 'A');
    f.grid().setCurrentCell(kSimuColAwayGoals, 3);
    QTest::keyClick(&f.grid(), 'D');
}

}  // namespace

void SimuLanguageTest::cleanup() {
    SetLanguage(Language::Japanese);
    InstallEnglishClubNames({});
}

void SimuLanguageTest::showsEnglishNamesButSavesTheLeagues() {
    InstallEnglishClubNames({{"鹿島", "Kashima"}});
    SetLanguage(Language::English);
    QVERIFY(LanguageTextsLoaded());
    SimuFixture f(WithKashima());
    f.state.BaseTeam = "鹿島";
    f.Open();
    PredictKashimaGames(f);
    QCOMPARE(f.Scores(2), std::string("0|1|鹿島"));
    QCOMPARE(f.Scores(3), std::string("0|0|引分け"));

    // Every word of the window, and every cell but the dates (data), is English.
    for (const QString& word : WindowWords(*f.form)) QVERIFY2(!HasJapanese(word), qPrintable(word));
    QVERIFY(f.form->Controls().baseTeamLabel->text().contains(QStringLiteral("Kashima")));
    const GridModel& g = f.form->Simu().Grid;
    QFont bold = f.grid().gridFont();
    bold.setBold(true);
    for (int row = 0; row < g.RowCount(); ++row)
        for (int col = 0; col < g.ColCount(); ++col) {
            const QString shown = QString::fromStdString(SimuShownText(g, col, row));
            if (g.ColWidth(col) == 0) continue;
            if (col != kSimuColDate || row == 0) QVERIFY2(!HasJapanese(shown), qPrintable(shown));
            // Nothing is cut at the cell's right edge.
            const QFontMetrics metrics(col == kSimuColWinner && row > 0 ? bold
                                                                        : f.grid().gridFont());
            QVERIFY2(metrics.horizontalAdvance(shown) + 4 <= g.ColWidth(col), qPrintable(shown));
            // Nor a winner still to be predicted: either club.
            if (col != kSimuColWinner || row == 0) continue;
            for (const int side : {kSimuColHome, kSimuColAway}) {
                const QString club = QString::fromStdString(SimuShownText(g, side, row));
                QVERIFY2(QFontMetrics(bold).horizontalAdvance(club) + 4 <= g.ColWidth(col),
                         qPrintable(club));
            }
        }

    // The copy carries what the table shows.
    f.grid().setCurrentCell(kSimuColHomeGoals, 1);
    f.form->Menu().copyCells->trigger();
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("\"MD03\"\t\"26/03/07\"\t\"Kashima\"\t\"Charlie\"\t"
                                            "\"Draw\"\t\"0\"\t\"0\"\t\r\n")),
             qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\"Delta\"\t\"Kashima\"\t\"Kashima\"\t\"0\"\t\"1\"")),
             qPrintable(copied));
    QVERIFY2(!HasJapanese(copied), qPrintable(copied));

    // The prediction file keeps the league's name and the file's word.
    f.form->Menu().savePredictions->trigger();
    QCOMPARE(ReadFile(f.Folder() / "J1_2026_0315P35.jsm"),
             Utf8ToCp932("YYYY=2026\r\nL=J1\r\n2,2,鹿島,0,1\r\n3,1,引分け,0,0\r\n"));
    QVERIFY(f.messages.shown.empty());
}

void SimuLanguageTest::switchingTheLanguageRecaptionsAnOpenWindow() {
    InstallEnglishClubNames({{"鹿島", "Kashima"}});
    SetLanguage(Language::English);
    SimuFixture f(WithKashima());
    f.Open();
    PredictKashimaGames(f);
    const ClubCells english = Grab(f.grid());
    const QStringList englishWords = WindowWords(*f.form);

    SetLanguage(Language::Japanese);
    f.form->ShowLanguage();
    QCOMPARE(f.form->Controls().pushButton->text(), QStringLiteral("元画面に反映"));
    QCOMPARE(f.Cell(kSimuColMatchday, 3), std::string("03節"));
    QCOMPARE(f.form->Simu().Grid.Cell(kSimuColHomeWinOdds, 0), std::string("勝%"));
    const ClubCells japanese = Grab(f.grid());
    QVERIFY(japanese.Home3 != english.Home3);
    QVERIFY(japanese.Winner3 != english.Winner3);

    // The English cells are exactly what cells holding the English words
    // paint in Japanese: the names and the draw's word, nothing else.
    GridModel& g = f.form->Simu().Grid;
    g.SetCell(kSimuColHome, 3, "Kashima");
    g.SetCell(kSimuColAway, 2, "Kashima");
    g.SetCell(kSimuColWinner, 2, "Kashima");
    g.SetCell(kSimuColWinner, 3, "Draw");
    f.grid().viewport()->repaint();
    const ClubCells spelled = Grab(f.grid());
    QCOMPARE(spelled.Home3, english.Home3);
    QCOMPARE(spelled.Away2, english.Away2);
    QCOMPARE(spelled.Winner2, english.Winner2);
    QCOMPARE(spelled.Winner3, english.Winner3);
    g.SetCell(kSimuColHome, 3, "鹿島");
    g.SetCell(kSimuColAway, 2, "鹿島");
    g.SetCell(kSimuColWinner, 2, "鹿島");
    g.SetCell(kSimuColWinner, 3, kSimuDraw);

    // And back: the same words as before the switch.
    SetLanguage(Language::English);
    f.form->ShowLanguage();
    QCOMPARE(WindowWords(*f.form), englishWords);
    QCOMPARE(f.Cell(kSimuColMatchday, 3), std::string("MD03"));
    const ClubCells again = Grab(f.grid());
    QCOMPARE(again.Home3, english.Home3);
    QCOMPARE(again.Winner3, english.Winner3);
}

}  // namespace kicktab::test
