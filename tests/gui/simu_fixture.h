// A prediction window over a small four-club J1 season of 2026, imported
// from result text in a temporary program folder, with recording services.
//
// Matchday 1 is played: Alpha 2-0 Bravo, Charlie 2-1 Delta, which ranks
// Alpha 1, Charlie 2, Delta 3, Bravo 4. The window's table then reads:
//   row 1  02節  Bravo - Charlie   (md 2, game 1)
//   row 2  02節  Delta - Alpha     (md 2, game 2)
//   row 3  03節  Alpha - Charlie   (md 3, game 1)
//   row 4  03節  Bravo - Delta     (md 3, game 2)
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/cp932.h"
#include "data/import.h"
#include "predictionwindow/prediction_window.h"
#include "session/view_commands.h"
#include "tests/support/recording.h"
#include "texts/status_text.h"
#include "ui/string_grid.h"

namespace kicktab::test {

// One result line: matchday, date, home, score ("VS" when not played), away.
struct ResultLine {
    int Matchday;
    const char* Date;
    const char* Home;
    const char* Score;
    const char* Away;
};

inline std::vector<ResultLine> FirstMatchdayPlayed() {
    return {{1, "26/02/21(土)", "Alpha", "2-0", "Bravo"},
            {1, "26/02/21(土)", "Charlie", "2-1", "Delta"},
            {2, "26/02/28(土)", "Bravo", "VS", "Charlie"},
            {2, "26/02/28(土)", "Delta", "VS", "Alpha"},
            {3, "26/03/07(土)", "Alpha", "VS", "Charlie"},
            {3, "26/03/07(土)", "Bravo", "VS", "Delta"}};
}

// Result text of the league's table (code page 932, CR LF).
inline std::string ResultText(const std::vector<ResultLine>& lines) {
    std::string text =
        "年度\t大会\t節\t試合日\tK/O時刻\tホーム\tスコア\tアウェイ\tスタジアム\t入場者数\tTV\r\n";
    for (const ResultLine& l : lines) {
        const bool played = std::string(l.Score) != "VS";
        text += "2026\tJ1\t第" + std::to_string(l.Matchday) + "節第1日\t" + l.Date + "\t14:00\t" +
                l.Home + "\t" + l.Score + "\t" + l.Away + "\tPark\t" + (played ? "1,000" : "") +
                "\tX\r\n";
    }
    return Utf8ToCp932(text);
}

struct SimuFixture {
    QTemporaryDir dir;
    MainState state;
    RecordingMessages messages;
    FixedWidthMeasure measure;
    int mainShown = 0;
    std::vector<OpenFileRequest> asked;
    QString answer;  // what the open-file dialog answers; empty: cancelled
    std::unique_ptr<PredictionWindow> form;

    explicit SimuFixture(const std::vector<ResultLine>& lines = FirstMatchdayPlayed()) {
        state.Messages = &messages;
        state.Measure = &measure;
        state.CellUnit = 7;
        state.BaseTeam = "Non";  // the main window's start value
        state.Panes[0].View = ViewId{10};
        Import(lines);
        SimuServices services;
        services.Messages = &messages;
        services.OpenFile = [this](const OpenFileRequest& r) {
            asked.push_back(r);
            return answer;
        };
        services.Clock = [] { return FileStamp{3, 15, 14, 35}; };
        form = std::make_unique<PredictionWindow>(
            state, Folder(), [this] { ++mainShown; }, services);
    }

    std::filesystem::path Folder() const { return dir.path().toStdString(); }

    // The import chain of the main window, ending with its redisplay.
    void Import(const std::vector<ResultLine>& lines) {
        std::ofstream(Folder() / "season.txt", std::ios::binary) << ResultText(lines);
        QVERIFY(
            Report(&messages, ReadResultFile(state.Data, Folder().string() + "/", "season.txt")));
        QVERIFY(Report(&messages, ImportResultText(state.Data, "J1", nullptr)));
        Redisplay(state);
    }

    // Shows the window and makes (col, row) the current cell.
    void Open(int col = 5, int row = 1) {
        form->OpenOrRaise();
        grid().setCurrentCell(col, row);
    }

    StringGrid& grid() { return *form->Controls().grid; }
    const std::string& Cell(int col, int row) { return form->Simu().Grid.Cell(col, row); }
    // Home goals, away goals and winner of a row, joined by '|'.
    std::string Scores(int row) { return Cell(5, row) + "|" + Cell(6, row) + "|" + Cell(4, row); }

    void DoubleClick(int col, int row) {
        const CellRect r = grid().cellRect(col, row);
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {},
                           QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }
    // Where typed keys go: the cell editor while it is open, else the grid.
    QWidget* KeyTarget() {
        return grid().isEditing() ? static_cast<QWidget*>(grid().editor()) : &grid();
    }
    void Type(const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            if (ch.unicode() < 0x80) {
                QTest::keyClick(KeyTarget(), ch.toLatin1());
            } else {
                QApplication::sendEvent(KeyTarget(), &press);
            }
        }
    }
    void Enter() { QTest::keyClick(KeyTarget(), Qt::Key_Return); }

    // A table row of the main window's grid <1>, cells joined by '|'.
    std::string MainRow(int row, int cols = 10) {
        std::string text;
        for (int c = 0; c < cols; ++c) text += (c ? "|" : "") + state.Panes[0].Grid.Cell(c, row);
        return text;
    }
};

}  // namespace kicktab::test
