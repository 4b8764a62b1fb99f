// Results from the league's results page: 「Webから結果を取得」 (F5, also on
// the paste panel), 「シーズンを選んで取得…」, 「起動時に取得」 and the page
// named on the command line. The download runs on the window's event loop
// and its pages are read off this thread; the progress line shows it after
// 200 ms with a cancel button. What comes of it is decided by the
// controller's TakeDownload, the paste's road for the table.
#include <QAction>
#include <QFrame>
#include <QPushButton>

#include "mainwindow/desktop_services.h"
#include "mainwindow/main_window.h"
#include "mainwindow/progress_line.h"
#include "mainwindow/results_fetch.h"
#include "session/result_files.h"
#include "session/web_results.h"
#include "ui/string_grid.h"

namespace kicktab {

namespace {

int CurrentYear() { return LocalNow().tm_year + 1900; }

}  // namespace

void MainWindow::ConnectFetchHandlers() {
    fetch_ = std::make_unique<ResultsFetch>(
        [this](std::int64_t received, std::int64_t total) {
            ShowFetching(state_, fetchAddress_, received);
            ShowMessageLine();
            progress_->Show(fetchTask_, total > 0 ? static_cast<int>(received * 1000 / total) : -1);
        },
        [this](const DownloadResult& result) { FetchEnded(result); });
    connect(menu_.fetchResults, &QAction::triggered, this, &MainWindow::FetchResults);
    connect(menu_.fetchSeason, &QAction::triggered, this, &MainWindow::ChooseSeasonAndFetch);
    connect(menu_.fetchOnStart, &QAction::toggled, this,
            [this](bool on) { state_.FetchOnStart = on; });
    for (QAction* item : {menu_.fetchResults, menu_.fetchSeason, menu_.fetchOnStart})
        item->setEnabled(true);
}

bool MainWindow::Fetching() const { return fetch_ && fetch_->Running(); }

void MainWindow::FetchResults() {
    FetchSeason(ShownSeasonYear(state_, CurrentYear()), state_.DivisionIndex);
}

void MainWindow::ChooseSeasonAndFetch() {
    SeasonChoice choice{ShownSeasonYear(state_, CurrentYear()), state_.DivisionIndex};
    const auto addressOf = [this](SeasonChoice c) {
        return QString::fromStdString(SeasonResultsAddress(state_, c.Year, c.DivisionIndex));
    };
    if (!desktop_->ChooseSeason(this, choice, addressOf)) return;
    FetchSeason(choice.Year, choice.DivisionIndex);
}

void MainWindow::FetchSeason(int year, int divisionIndex) {
    FetchAddress(SeasonResultsAddress(state_, year, divisionIndex), year, divisionIndex);
}

void MainWindow::FetchAddress(const std::string& address, int year, int divisionIndex) {
    if (Fetching()) return;  // one request at a time; the running one goes on
    fetchDivision_ = divisionIndex;
    fetchAddress_ = address;
    const PageRequest request{address,
                              year > 0
                                  ? ValidatorsToSend(state_, folder_, address, year, divisionIndex)
                                  : PageValidators{},
                              fetchTimeout_};
    fetchTask_ = progress_->Begin([this] { fetch_->Cancel(); });
    for (QAction* item : {menu_.fetchResults, menu_.fetchSeason}) item->setEnabled(false);
    ShowFetching(state_, address, 0);
    ShowState();
    fetch_->Start(request);
}

void MainWindow::FetchEnded(const DownloadResult& result) {
    progress_->End(fetchTask_);
    for (QAction* item : {menu_.fetchResults, menu_.fetchSeason}) item->setEnabled(true);
    if (TakeDownload(state_, folder_, result, fetchDivision_) == FetchOutcome::Imported)
        topBarColour_ = FileReadBarColour;
    // A page read while the paste panel waited for a paste makes it needless.
    if (!state_.Data.GameL.empty() && c_.pastePanel->isVisible()) {
        c_.pastePanel->hide();
        c_.Grid(1)->show();
    }
    ShowState();
}

void MainWindow::ReadResultsPage(const QUrl& address) {
    // A page named on the command line: whatever season it holds, in the
    // division of the box.
    FetchAddress(address.toString(QUrl::FullyEncoded).toStdString(), 0, state_.DivisionIndex);
}

}  // namespace kicktab
