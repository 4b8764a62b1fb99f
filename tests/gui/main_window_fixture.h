// A main window over a temporary program folder, with recorded message
// boxes and a fixed-width text measure.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPalette>
#include <QWidget>
#include <memory>

#include "data/import.h"
#include "data/season_files.h"
#include "mainwindow/main_window.h"
#include "tests/session/main_actions_fixture.h"
#include "tests/support/recording.h"
#include "texts/status_text.h"

namespace kicktab::test {

struct Window {
    TempFolder folder;
    RecordingMessages messages;
    RecordingBusy busy;
    FixedWidthMeasure measure;
    std::unique_ptr<MainWindow> form;

    // realFonts: the window measures its grid font itself, as the program does.
    explicit Window(bool realFonts = false)
        : form(std::make_unique<MainWindow>(
              folder.Program(), FormServices{&messages, &busy, realFonts ? nullptr : &measure})) {}
    std::filesystem::path Program() const { return folder.Program(); }

    // Lines separated by '\n' become the settings file's CR LF lines.
    void WriteSettings(const std::string& lines) {
        std::string text;
        for (char ch : lines) text += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        WriteBytes(Program() / "Kicktab.ini", text + "\r\n");
    }
    void WriteSeason(const std::string& text) { WriteBytes(Program() / "2024KT.KTG", text); }

    // Shows the window, which runs the start-up.
    void Start() { form->show(); }

    // What the paste does before the import: work file and TextBuf.
    void Paste(const std::string& text) {
        Report(&messages, WriteWorkFile(Program(), text));
        SetResultText(form->State().Data, text);
    }
};

inline QColor Background(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

inline QStringList ActionNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions()) names << action->objectName();
    return names;
}

inline int EntriesOutsideProgram(const Window& w) {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(w.folder.Outside()))
        if (entry.path().filename() != "program") ++n;
    return n;
}

}  // namespace kicktab::test
