/*
 * Downloads a results page and follows its next-page links one fetch at a time, joining the pages
 * into one text. Start resets the state and fetches; each FetchDone reads the page, at once
 * through ReadResultsPage or later through reader_, and PageRead adds its rows and games, then
 * fetches the first unvisited link or finishes. Finish hands the listener one DownloadResult, and
 * running_ turns any other Start away until then.
 */
#include "web/results_download.h"

#include <algorithm>

#include "web/web_address.h"

namespace kicktab {

bool ResultsDownload::Start(const PageRequest& request) {
    // A Start while one runs returns false and tells the listener nothing.
    if (running_) return false;
    if (!IsWebAddress(request.Address)) {
        DownloadResult failed;
        failed.Status = WebFailure(WebCode::BadAddress, request.Address);
        // A bad address is reported from inside Start itself, not later through the fetcher.
        listener_.DownloadDone(failed);
        return false;
    }
    running_ = true;
    cancelled_ = false;
    request_ = request;
    visited_ = {request.Address};
    result_ = DownloadResult{};
    rows_.clear();
    fetcher_.Fetch(request_, *this);
    return true;
}

void ResultsDownload::Cancel() {
    if (!running_) return;
    // While reader_ works no fetch runs, so the flag is checked when the reader's callback comes.
    if (reading_)
        cancelled_ = true;  // told when the reader is done
    else
        fetcher_.Cancel();
}

void ResultsDownload::FetchProgress(std::int64_t received, std::int64_t total) {
    // Pages counts the pages read already, so the page being fetched is numbered from 1.
    listener_.DownloadProgress(result_.Pages + 1, received, total);
}

void ResultsDownload::FetchDone(const WebStatus& status, FetchedPage page) {
    if (status.Code != WebCode::Ok) return Finish(status);
    if (!reader_) {
        ResultsPage read;
        const WebStatus reading = ReadResultsPage(page.Body, page.ContentType, page.Address, read);
        return PageRead(reading, read, page.Validators);
    }
    reading_ = true;
    // Copied out first: the lambda and the moved page are arguments of one call, whose order of
    // evaluation C++ leaves open.
    const PageValidators validators = page.Validators;
    reader_->Read(std::move(page), [this, validators](WebStatus reading, ResultsPage read) {
        reading_ = false;
        // A Cancel during reading ends the download as Cancelled, whatever the reader found.
        if (cancelled_) return Finish(WebFailure(WebCode::Cancelled, request_.Address));
        PageRead(reading, read, validators);
    });
}

void ResultsDownload::PageRead(const WebStatus& reading, const ResultsPage& read,
                               const PageValidators& validators) {
    if (reading.Failed()) return Finish(reading);
    // Only the first page's header and validators are kept; rows_ stays apart so Finish puts every
    // row after that header.
    if (result_.Pages == 0) {
        result_.Text = read.Header;
        result_.Validators = validators;
    }
    ++result_.Pages;
    result_.Games += read.Games;
    rows_ += read.Rows;

    // The first link to a page not read yet; a link back to a page read
    // already ends the chain rather than go round it.
    const auto next = std::find_if(read.NextPages.begin(), read.NextPages.end(), [&](auto& a) {
        return std::find(visited_.begin(), visited_.end(), a) == visited_.end();
    });
    if (next == read.NextPages.end())
        return Finish(WebStatus{WebCode::Ok, request_.Address, {}, 0});
    // Pages is checked after the increment, so kMaxFollowedPages plus one pages are read before a
    // further link fails the whole download.
    if (result_.Pages > kMaxFollowedPages) return Finish(WebFailure(WebCode::TooManyPages, *next));
    visited_.push_back(*next);
    // Following pages carry no validators, so no 304 can end them.
    PageRequest following{*next, {}, request_.Timeout};
    fetcher_.Fetch(following, *this);
}

void ResultsDownload::Finish(WebStatus status) {
    running_ = false;
    result_.Status = std::move(status);
    if (result_.Status.Code == WebCode::Ok) {
        result_.Text += rows_;
    } else {
        // A failure clears the text and games but keeps Pages and Validators.
        result_.Text.clear();
        result_.Games = 0;
    }
    rows_.clear();
    // A copy: the listener may start the next download at once.
    const DownloadResult done = std::move(result_);
    // Reset from its moved-from state before the listener runs.
    result_ = DownloadResult{};
    listener_.DownloadDone(done);
}

}  // namespace kicktab
