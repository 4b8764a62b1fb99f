// A main window with recorded message boxes and desktop services (opened
// addresses, a prepared answer for the open dialog), and small helpers to
// click the real grids.
#pragma once

#include <QPoint>
#include <QStringList>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <optional>

#include "mainwindow/desktop_services.h"
#include "tests/gui/main_window_fixture.h"
#include "ui/string_grid.h"

namespace kicktab::test {

struct RecordingDesktop : DesktopServices {
    QList<QUrl> opened;
    QString answer;     // the open dialog's answer; empty: cancelled
    QStringList asked;  // title, folder, filter of the last dialog
    void OpenUrl(const QUrl& url) override { opened << url; }
    QString OpenFileName(QWidget*, const QString& title, const QString& folder,
                         const QString& filter) override {
        asked = {title, folder, filter};
        return answer;
    }
    QString SaveFileName(QWidget*, const QString& title, const QString& path, const QString& filter,
                         QString* selectedFilter) override {
        asked = {title, path, filter};
        if (selectedFilter && !chosenFilter.isEmpty()) *selectedFilter = chosenFilter;
        return answer;
    }
    QString chosenFilter;  // the save dialog's filter; empty: the first one
    // The question whether a file may be replaced: the files asked about and the answer.
    QStringList replaceAsked;
    bool replaceAnswer = false;
    bool ConfirmReplace(QWidget*, const QString&, const QString& path) override {
        replaceAsked << path;
        return replaceAnswer;
    }
    // The season dialog's answer (nullopt: cancelled), and the address the
    // dialog showed for it.
    std::optional<SeasonChoice> season;
    QString seasonAddress;
    bool ChooseSeason(QWidget*, SeasonChoice& choice,
                      const std::function<QString(SeasonChoice)>& addressOf) override {
        if (!season) return false;
        choice = *season;
        seasonAddress = addressOf(choice);
        return true;
    }
};

struct DesktopWindow {
    TempFolder folder;
    RecordingMessages messages;
    RecordingBusy busy;
    FixedWidthMeasure measure;
    RecordingDesktop desktop;
    std::unique_ptr<MainWindow> form;

    DesktopWindow()
        : form(std::make_unique<MainWindow>(folder.Program(),
                                            FormServices{&messages, &busy, &measure, &desktop})) {}
    std::filesystem::path Program() const { return folder.Program(); }
    const MainControls& C() const { return form->Controls(); }
    const MainMenu& M() const { return form->Menu(); }
    MainState& S() { return form->State(); }

    // Settings lines separated by '\n'; the small season as "2024KT.KTG".
    void StartWithSeason(const std::string& settings = "FILE=2024KT.KTG") {
        std::string text;
        for (char ch : settings + "\n")
            text += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        WriteBytes(Program() / "Kicktab.ini", text);
        WriteBytes(Program() / "2024KT.KTG", SmallSeasonText());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
};

inline int EntriesOutsideProgram(const DesktopWindow& w) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.folder.Outside()))
        if (entry.path().filename() != "program") ++n;
    return n;
}

inline QPoint CellCentre(const StringGrid* grid, int col, int row) {
    const CellRect r = grid->cellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

inline void ClickCell(StringGrid* grid, int col, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
}

inline void DoubleClickCell(StringGrid* grid, int col, int row) {
    // A real double click starts with a click, which activates the grid.
    ClickCell(grid, col, row);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, col, row));
}

}  // namespace kicktab::test
