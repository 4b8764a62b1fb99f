// The main window Form1. It owns the season data and all state (MainState);
// its handlers call the plain routines of views/ and then show the state.
// Handler groups live in their own files: construction (main_window.cpp),
// start-up and close (lifecycle.cpp), view commands and the matchday keys
// (view_handlers.cpp), layouts (layout_handlers.cpp) and showing the state
// (state_sync.cpp), grid interaction, result files and pasting, copy and
// capture. A new group adds a file and one Connect... call.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "mainwindow/controls.h"
#include "mainwindow/menus.h"
#include "views/main_state.h"
#include "views/startup.h"

namespace kicktab {

class DesktopServices;
class TSimuF;

// Desktop services of the main window; a null one is replaced by the
// window's own Qt service. Tests pass recording ones. They must outlive the
// window.
struct FormServices {
    MessageSink* Messages = nullptr;
    BusyCursor* Busy = nullptr;
    TextMeasure* Measure = nullptr;
    DesktopServices* Desktop = nullptr;  // addresses, folders, the open dialog
};

class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    // programFolder: where the settings, work, season and prediction files lie.
    explicit TForm1(std::filesystem::path programFolder, FormServices services = {},
                    QWidget* parent = nullptr);
    ~TForm1() override;

    MainState& State() { return state_; }
    const std::filesystem::path& ProgramFolder() const { return folder_; }
    const MainControls& Controls() const { return c_; }
    const MainMenu& Menu() const { return menu_; }

    // Called before the window is first shown when this start made the
    // program's folder: the start-up then names it in the message line.
    void SayFolderCreated() { folderCreated_ = true; }

    // Shows the plain state: labels, colours, panels, the matchday box, the
    // boxes' entries and both grids. Every handler ends with it.
    void ShowState();

    // The import of TextBuf and what follows it, for every command that
    // brings new result text (start, paste, open, division change).
    bool ImportAndShow(TextSource source);

    // Handlers.
    void FormShow();
    void N12Click();
    void ViewClick(int view, bool homeOnly = false);
    void ReDispClick();
    void ComboBox1Click(int index);
    void FitSizeClick();
    void N8Click();
    void N3Click();
    void N4Click();

    // Grid interaction (interaction_handlers.cpp); grid is 1 or 2.
    void StringGrid1Click(int grid);
    void StringGrid1FixedCellClick(int grid, int col, int row);
    void StringGrid1DblClick(int grid);
    void LineColorClick();
    void N5Click();
    void N15Click();
    // Result files and pasting (file_handlers.cpp).
    void Web1Click();
    void Button1Click();
    void Button2Click();
    void F2inpClick();
    void F2outClick();
    void ComboBox2Click(int index);
    // Copy, capture and info (copy_capture_handlers.cpp); kind 1 file, 2 clipboard.
    void N9Click();
    void HcopyFClick();
    void HcopyCClick();
    void CaptureWindow(int kind);
    void Path1Click();
    void EXEPath1Click();
    // The prediction window (prediction_handlers.cpp).
    void N14Click();
    TSimuF* SimuF() { return simuF_.get(); }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ConnectViewHandlers();
    void ConnectLayoutHandlers();
    void ConnectLifecycleHandlers();
    void ConnectInteractionHandlers();
    void ConnectFileHandlers();
    void ConnectCopyCaptureHandlers();
    void ConnectPredictionHandlers();
    void ApplyGridFont();
    void ArrangePanels(int index);

    std::filesystem::path folder_;
    MainState state_;
    std::unique_ptr<MessageSink> ownMessages_;
    std::unique_ptr<BusyCursor> ownBusy_;
    std::unique_ptr<TextMeasure> ownMeasure_;
    std::unique_ptr<DesktopServices> ownDesktop_;
    DesktopServices* desktop_ = nullptr;
    MainControls c_;
    MainMenu menu_;
    Colour fixPColour_ = clBtnHighlight;
    bool shown_ = false;
    bool folderCreated_ = false;
    // Declared after state_: the prediction window reads the state until it goes.
    std::unique_ptr<TSimuF> simuF_;
};

}  // namespace kicktab
