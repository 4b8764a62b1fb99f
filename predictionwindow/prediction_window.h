// The prediction window SimuF. It owns only its table (SimuState) and
// reads and writes the main window's season data directly; its handlers
// call the plain routines of data/prediction and then show the state.
// Handler groups live in their own files: construction and showing the
// state (prediction_window.cpp), showing, layout, help and painting
// (simu_show_handlers.cpp), entry and the push (simu_entry_handlers.cpp),
// prediction files and copies (simu_file_handlers.cpp).
//
// The window is created hidden and is never modal: the main window stays
// usable while it is open.
#pragma once

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "grid/canvas.h"
#include "prediction/prediction_file.h"
#include "prediction/simu_table.h"
#include "predictionwindow/simu_controls.h"
#include "session/main_state.h"
#include "texts/status_text.h"
#include "ui/qt_text.h"

class QKeyEvent;

namespace kicktab {

// What opening the last prediction file asks of the open-file dialog. Filter is in Qt's
// form ("name (*.ext);;..."), SelectedFilter its first choice.
struct OpenFileRequest {
    QString Folder;
    QString Title;
    QString Filter;
    QString SelectedFilter;
};

// Desktop services of the prediction window; a null one is replaced by the
// window's own. Tests pass recording ones; a given sink must outlive the
// window.
struct SimuServices {
    MessageSink* Messages = nullptr;
    // The chosen file, or an empty text when the user cancels.
    std::function<QString(const OpenFileRequest&)> OpenFile;
    // The local date and time a saved file is named after.
    std::function<FileStamp()> Clock;
};

// "jsm|*.jsm|全てのファイル|*.*" (pairs of name and pattern split by '|') in
// Qt's filter form: "jsm (*.jsm);;全てのファイル (*.*)".
QString QtFileFilter(const QString& pairs);

class PredictionWindow : public QMainWindow {
    Q_OBJECT

  public:
    // mainState: the main window's state, which must outlive this window.
    // programFolder: where prediction files are saved and looked for.
    // mainShowState: makes the main window show its state again after a push
    // has recomputed and refilled its grids.
    PredictionWindow(MainState& mainState, std::filesystem::path programFolder,
                     std::function<void()> mainShowState, SimuServices services = {},
                     QWidget* parent = nullptr);
    ~PredictionWindow() override;

    // "予想画面表示": shows the window (which builds its table) or, when it is
    // already shown, only brings it to the front with its table as it is.
    void OpenOrRaise();

    SimuState& Simu() { return simu_; }
    const SimuControls& Controls() const { return c_; }
    const SimuMenu& Menu() const { return menu_; }

    // Shows the plain state: caption, labels, the output panel, the push
    // button, the grid and its current cell.
    void ShowState();
    // Captions, menus, help and the table's headers in the current language.
    void ShowLanguage();

    // Showing, layout and help.
    void FillOnShow();
    void Activated();
    void Resized();
    void PlaceHelpMemo();
    void ShowHelp();
    void CloseSimuWindow();  // "閉じる"

    // Entry and the push.
    void EditCell();
    // Returns true when the key was handled or refused and must go no further.
    bool GridKeyPress(QKeyEvent* event);
    void BaseTeamWins();
    void FillLikelyScores();  // "予想スコアで埋める"
    void Push();

    // Prediction files and copies.
    void SavePredictions();
    void ConfirmSaveName();
    void OpenLastPredictions();
    void CopyCells();
    void CopyPicture();

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectShowHandlers();
    void ConnectEntryHandlers();
    void ConnectFileHandlers();
    void DrawCell(Canvas& canvas, int col, int row, const CellRect& rect);
    // The grid's current cell into SimuState, before a handler reads it.
    void TakeCurrentCell();
    void ShowBaseTeam();
    // Widens every shown column whose texts, as the current language shows
    // them, would reach past its cells, and the window's width with it.
    void WidenColumnsToShownTexts();
    int GridUnit() const;
    MessageSink* Messages() const { return messages_; }

    MainState& main_;
    std::filesystem::path folder_;
    std::function<void()> mainShowState_;
    SimuServices services_;
    std::unique_ptr<MessageSink> ownMessages_;
    MessageSink* messages_ = nullptr;
    SimuState simu_;
    SimuControls c_;
    SimuMenu menu_;
};

}  // namespace kicktab
