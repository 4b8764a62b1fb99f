// The main window Form1. It owns the season data and all state (MainState);
// its handlers call the plain routines of views/ and then show the state.
// Handler groups live in their own files: construction (main_window.cpp),
// start-up and close (lifecycle.cpp), view commands and the matchday keys
// (view_handlers.cpp), layouts (layout_handlers.cpp) and showing the state
// (state_sync.cpp), grid interaction, result files and pasting, copy and
// capture. A new group adds a file and one Connect... call.
#pragma once

#include <QMainWindow>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "mainwindow/controls.h"
#include "mainwindow/menus.h"
#include "session/main_state.h"
#include "session/startup.h"
#include "web/results_download.h"

namespace kicktab {

class AnalysisRunner;
class DesktopServices;
class PredictionWindow;
class ProgressLine;
class ResultsFetch;

// Desktop services of the main window; a null one is replaced by the
// window's own Qt service. Tests pass recording ones. They must outlive the
// window.
struct FormServices {
    MessageSink* Messages = nullptr;
    BusyCursor* Busy = nullptr;
    TextMeasure* Measure = nullptr;
    DesktopServices* Desktop = nullptr;  // addresses, folders, the open dialog
};

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // programFolder: where the settings, work, season and prediction files lie.
    explicit MainWindow(std::filesystem::path programFolder, FormServices services = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    MainState& State() { return state_; }
    const std::filesystem::path& ProgramFolder() const { return folder_; }
    const MainControls& Controls() const { return c_; }
    const MainMenu& Menu() const { return menu_; }

    // Called before the window is first shown when this start made the
    // program's folder: the start-up then names it in the message line.
    void SayFolderCreated() { folderCreated_ = true; }
    // What the command line named, done by the start-up: a result file from
    // anywhere (kicktab FILE), copied into the program's folder when it lies
    // elsewhere and opened in place of the settings' one; a results page
    // (kicktab ADDRESS), read once the start-up has run.
    void OpenAtStart(std::filesystem::path file) { startFile_ = std::move(file); }
    void ReadPageAtStart(QUrl address) { startAddress_ = std::move(address); }

    // Shows the plain state: labels, colours, panels, the matchday box, the
    // boxes' entries and both grids. Every handler ends with it.
    void ShowState();
    // The season analysis off this thread (views 110 and 111).
    AnalysisRunner& Analysis() { return *analysis_; }

    // The import of TextBuf and what follows it, for every command that
    // brings new result text (start, paste, open, division change).
    bool ImportAndShow(TextSource source);

    // Handlers.
    void StartUp();
    void Quit();
    void ShowView(ViewId view, bool homeOnly = false);
    void Redisplay();
    // 「再計算」: the analysis the shown views read, started again after a cancel.
    void Recompute();
    void ChooseLayout(int index);
    void FitSize();
    void SetStartView();
    void EnlargeFont();
    void ReduceFont();
    // 「表示言語 / Language」 (language_handlers.cpp).
    void ChooseLanguage(Language language);

    // Grid interaction (interaction_handlers.cpp); grid is 1 or 2.
    void GridClicked(int grid);
    void GridFixedCellClicked(int grid, int col, int row);
    void GridDoubleClicked(int grid);
    void ChartClubClicked(int grid, int club);
    void MarkLine();
    void ClearLineMarks();
    void CancelPredictions();
    // Result files and pasting (file_handlers.cpp).
    void OpenWebPage();
    // The season from a results page at address.
    void ReadResultsPage(const QUrl& address);
    // Results from the web (fetch_handlers.cpp): 「Webから結果を取得」 fetches
    // the season shown (this year's when none is) in the box's division;
    // 「シーズンを選んで取得…」 asks for the season first. One at a time.
    void FetchResults();
    void ChooseSeasonAndFetch();
    void FetchSeason(int year, int divisionIndex);
    bool Fetching() const;
    // The first start's guide (start_guide_handlers.cpp).
    void TrySample();
    // Where 「サンプルで試す」 finds the sample season; the installed one by default.
    void SetSampleFile(std::filesystem::path file) { sampleFile_ = std::move(file); }
    // The time a fetch may take; tests shorten it.
    void SetFetchTimeout(std::chrono::milliseconds timeout) { fetchTimeout_ = timeout; }
    ProgressLine& Progress() { return *progress_; }
    void PasteResults();
    void ClosePastePanel();
    void OpenResultFile();
    void SaveResultFileAs();
    void ChooseDivision(int index);
    // Copy, capture and info (copy_capture_handlers.cpp); kind 1 file, 2 clipboard.
    void CopyAllCells();
    void CaptureToFile();
    void CaptureToClipboard();
    void CaptureWindow(int kind);
    void OpenProgramFolder();
    void ShowProgramPath();
    // "画像として保存…" (picture_handlers.cpp).
    void SavePicture();
    // The prediction window (prediction_handlers.cpp).
    void ShowPredictions();
    PredictionWindow* Predictions() { return predictions_.get(); }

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
    void ConnectPictureHandlers();
    void ConnectFetchHandlers();
    void ConnectStartGuide();
    void ConnectLanguageHandlers();
    // Every caption, menu and Qt's own texts in the current language.
    void ShowLanguage();
    // The pop-up's line-mark item after a click on row (caption as the
    // grid's click gave it).
    void ShowLineMarkCaption(const std::string& caption, int row);
    void FetchAddress(const std::string& address, int year, int divisionIndex);
    void FetchEnded(const DownloadResult& result);
    void ShowStartGuide();
    void ShowMessageLine();
    void ApplyGridFont();
    void ShowPaneChart(int n);
    void ArrangePanels(int index);
    void ShowPastePanel();
    std::optional<std::string> AdoptStartFile();
    void SayStartFileCopied();

    std::filesystem::path folder_;
    MainState state_;
    std::unique_ptr<MessageSink> ownMessages_;
    std::unique_ptr<BusyCursor> ownBusy_;
    std::unique_ptr<TextMeasure> ownMeasure_;
    std::unique_ptr<DesktopServices> ownDesktop_;
    DesktopServices* desktop_ = nullptr;
    MainControls c_;
    MainMenu menu_;
    Colour topBarColour_ = clBtnHighlight;
    bool shown_ = false;
    bool folderCreated_ = false;
    std::filesystem::path startFile_;
    std::string startFileCopy_;  // the copy's name (UTF-8) when the start made one
    QUrl startAddress_;
    std::filesystem::path sampleFile_;
    bool guideWanted_ = false;  // no season was read at start: the guide stands in for it
    std::chrono::milliseconds fetchTimeout_ = kDefaultFetchTimeout;
    int fetchTask_ = 0;      // the download's number on the progress line
    int fetchDivision_ = 0;  // the division the running download asks for
    std::string fetchAddress_;
    ProgressLine* progress_ = nullptr;  // a child QObject
    // Declared after state_: the prediction window reads the state until it goes.
    std::unique_ptr<PredictionWindow> predictions_;
    AnalysisRunner* analysis_ = nullptr;   // a child QObject; stopped before the state goes
    std::unique_ptr<ResultsFetch> fetch_;  // stopped before the state goes
};

}  // namespace kicktab
