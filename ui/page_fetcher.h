// The program's fetcher of one web page, on Qt Network: HTTPS with the
// system's certificates, redirects followed (at most kMaxRedirects, never
// from https to http), compressed bodies accepted (it asks for gzip and
// deflate, decoded by BodyDecoder), bodies over kMaxPageBytes refused as
// soon as their size shows, one request at a time, a time limit for the
// whole fetch. It works on the thread that created it, through that
// thread's event loop (the user-interface thread), and never blocks it.
#pragma once

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <optional>
#include <string>
#include <thread>

#include "web/body_decoder.h"
#include "web/page_fetcher.h"
#include "web/results_download.h"

class QNetworkReply;

namespace kicktab {

// "Kicktab/<version>", the User-Agent of every request.
std::string KicktabUserAgent();

class QtPageFetcher : public PageFetcher {
  public:
    QtPageFetcher();
    ~QtPageFetcher() override;

    void Fetch(const PageRequest& request, FetchListener& listener) override;
    void Cancel() override;

  private:
    void Abort(WebCode code);
    void ReadBody();
    void Finished();
    // Tells the listener later, from the event loop, as every end is told.
    void TellLater(FetchListener& listener, WebStatus status);

    QNetworkAccessManager manager_;
    QTimer deadline_;
    QPointer<QNetworkReply> reply_;
    FetchListener* listener_ = nullptr;
    std::string address_;
    std::optional<BodyDecoder> decoder_;  // made once the answer's headers are in
    std::optional<WebCode> abortedAs_;
};

// Reads fetched pages on a thread of its own, one at a time, and tells the
// result back on the thread that asked, through its event loop: the window
// stays responsive while a season's page is read.
class ThreadedPageReader : public PageReader {
  public:
    ThreadedPageReader();
    ~ThreadedPageReader() override;  // waits for a read still running; its result is dropped

    void Read(FetchedPage page, Done done) override;

  private:
    QObject context_;  // the asking thread's receiver of the results
    std::thread worker_;
};

// A whole download of the results (ResultsDownload with a QtPageFetcher)
// waited for in an event loop of its own: for the command line. Makes a
// QCoreApplication for the time when there is none.
DownloadResult DownloadResultsNow(const PageRequest& request);

}  // namespace kicktab
