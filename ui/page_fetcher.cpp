/*
 * Fetches one page at a time with Qt Network and tells a FetchListener how it ended, and reads
 * fetched pages on a worker thread. Fetch builds the request and connects the reply's signals.
 * ReadBody feeds the body to a BodyDecoder as it arrives, Abort records why the fetch ends and
 * aborts the reply, and Finished chooses the outcome and tells the listener. DownloadResultsNow
 * runs a ResultsDownload through this fetcher in a local event loop.
 */
#include "ui/page_fetcher.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

#include "kicktab_version.h"
#include "web/web_address.h"

namespace kicktab {
namespace {

std::string Std(const QString& text) { return text.toStdString(); }
std::string Std(const QByteArray& bytes) { return bytes.toStdString(); }

// The code of a transfer that Qt ended with an error.
WebCode CodeOfError(QNetworkReply::NetworkError error, bool bodyStarted) {
    using E = QNetworkReply::NetworkError;
    switch (error) {
        case E::HostNotFoundError:
            return WebCode::HostNotFound;
        case E::ConnectionRefusedError:
            return WebCode::ConnectionFailed;
        case E::RemoteHostClosedError:
            return bodyStarted ? WebCode::CutOff : WebCode::ConnectionFailed;
        case E::TimeoutError:
            return WebCode::Timeout;
        case E::SslHandshakeFailedError:
            return WebCode::TlsFailure;
        case E::TemporaryNetworkFailureError:
        case E::NetworkSessionFailedError:
        case E::UnknownNetworkError:
        case E::BackgroundRequestNotAllowedError:
            return WebCode::NoNetwork;
        case E::TooManyRedirectsError:
            return WebCode::TooManyRedirects;
        case E::InsecureRedirectError:
            return WebCode::InsecureRedirect;
        case E::OperationCanceledError:
            return WebCode::Cancelled;
        default:
            return WebCode::FetchFailed;
    }
}

constexpr qint64 kReadAheadBytes = 1 << 20;

// A body shorter than its Content-Length: Qt tells a connection closed early
// as an error only in some of its states.
bool IsShort(const QNetworkReply& reply, std::int64_t sent) {
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length header, a body is never taken as short.
    return length.isValid() && sent < length.toLongLong();
}

}  // namespace

std::string KicktabUserAgent() { return std::string("Kicktab/") + kVersion; }

QtPageFetcher::QtPageFetcher() {
    deadline_.setSingleShot(true);
    // A timeout goes through Abort, so Finished reports it as Timeout.
    QObject::connect(&deadline_, &QTimer::timeout, &manager_, [this] { Abort(WebCode::Timeout); });
}

QtPageFetcher::~QtPageFetcher() {
    // Clearing the listener and disconnecting the reply first means the abort's finished signal
    // reaches no lambda that still holds this fetcher.
    if (reply_) {
        // Nobody is left to hear of it.
        listener_ = nullptr;
        reply_->disconnect();
        reply_->abort();
        reply_->deleteLater();
    }
}

// The listener is captured by reference, so it must outlive this queued call; even a refusal
// reaches it only after Fetch has returned.
void QtPageFetcher::TellLater(FetchListener& listener, WebStatus status) {
    QMetaObject::invokeMethod(
        &manager_, [&listener, status] { listener.FetchDone(status, FetchedPage{}); },
        Qt::QueuedConnection);
}

void QtPageFetcher::Fetch(const PageRequest& request, FetchListener& listener) {
    // While a fetch is running, a new request is refused as Busy and the running one goes on.
    if (reply_) return TellLater(listener, WebFailure(WebCode::Busy, request.Address));
    const QUrl url(QString::fromStdString(request.Address));
    if (!IsWebAddress(request.Address) || !url.isValid())
        return TellLater(listener, WebFailure(WebCode::BadAddress, request.Address));

    QNetworkRequest r(url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setMaximumRedirectsAllowed(kMaxRedirects);
    r.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(KicktabUserAgent()));
    // Validators from a cached copy make the request conditional, so an unchanged page can come
    // back as 304.
    if (!request.Cached.ETag.empty())
        r.setRawHeader("If-None-Match", QByteArray::fromStdString(request.Cached.ETag));
    if (!request.Cached.LastModified.empty())
        r.setRawHeader("If-Modified-Since", QByteArray::fromStdString(request.Cached.LastModified));
    // Asked for by hand, the body comes as sent and BodyDecoder decodes it:
    // Qt's own decoding takes a compressed body cut short for a whole one.
    r.setRawHeader("Accept-Encoding", QByteArray::fromStdString(std::string(kAcceptedEncodings)));

    listener_ = &listener;
    address_ = request.Address;
    // State left from the previous fetch is cleared; the decoder is made with the first body
    // bytes, when the headers are final.
    abortedAs_.reset();
    decoder_.reset();
    reply_ = manager_.get(r);
    deadline_.start(request.Timeout);
    QNetworkReply* reply = reply_;
    // Qt reads from the network no further ahead of the fetcher than this, so
    // that a body refused as too large stops coming.
    reply->setReadBufferSize(kReadAheadBytes);
    // A declared length over kMaxPageBytes aborts the fetch before any body is read; a body
    // without a declared length is not checked here.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxPageBytes) Abort(WebCode::TooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { ReadBody(); });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [this](qint64 received, qint64 total) {
                         if (listener_) listener_->FetchProgress(received, total);
                     });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finished(); });
}

void QtPageFetcher::Cancel() {
    if (reply_) Abort(WebCode::Cancelled);
}

void QtPageFetcher::Abort(WebCode code) {
    // Only the first reason counts, so a timeout after a refusal keeps the refusal.
    if (!reply_ || abortedAs_) return;
    abortedAs_ = code;
    reply_->abort();  // finishes the reply at once
}

void QtPageFetcher::ReadBody() {
    if (!reply_ || abortedAs_) return;
    // The answer's headers are those of the last redirect's target by now.
    if (!decoder_) decoder_.emplace(Std(reply_->rawHeader("Content-Encoding")));
    const QByteArray bytes = reply_->readAll();
    // The decoder's own problem code is used, which lets Finished recognise it and take the
    // decoder's reason.
    if (!decoder_->Add(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        Abort(decoder_->Problem());
}

void QtPageFetcher::Finished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    deadline_.stop();
    // The last bytes are read before reply_ is cleared, because ReadBody ignores calls once there
    // is no reply; deleteLater keeps the reply readable for the rest of this method.
    if (!abortedAs_) ReadBody();
    reply_ = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::string reason =
        Std(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    // Made here when no body arrived, so the checks below can still ask it for bytes sent and
    // problems.
    if (!decoder_) decoder_.emplace(Std(reply->rawHeader("Content-Encoding")));
    WebStatus outcome{WebCode::Ok, address_, {}, status};
    FetchedPage page;
    // The order decides the outcome: an abort wins over the HTTP status, and the status wins over
    // Qt's error, so a 404 is reported as HttpError with a reason such as "404 Not Found".
    if (abortedAs_) {
        outcome.Code = *abortedAs_;
        if (outcome.Code == decoder_->Problem()) outcome.Reason = decoder_->Reason();
    } else if (status >= 400) {
        outcome.Code = WebCode::HttpError;
        outcome.Reason = std::to_string(status) + (reason.empty() ? "" : " " + reason);
    } else if (reply->error() != QNetworkReply::NoError) {
        outcome.Code = CodeOfError(reply->error(), decoder_->BytesSent() > 0);
        outcome.Reason = Std(reply->errorString());
    } else if (status == 304) {
        outcome.Code = WebCode::Unchanged;
    } else if (status < 200 || status >= 300) {
        outcome.Code = WebCode::FetchFailed;
        outcome.Reason = std::to_string(status) + (reason.empty() ? "" : " " + reason);
    } else if (const WebCode decoded = decoder_->Finish(); decoded != WebCode::Ok) {
        outcome.Code = decoded;
        outcome.Reason = decoder_->Reason();
    } else if (IsShort(*reply, decoder_->BytesSent())) {
        outcome.Code = WebCode::CutOff;
    } else {
        // Address is the reply's final URL after redirects, which may differ from the address
        // asked for.
        page.Address = Std(reply->url().toString());
        page.HttpStatus = status;
        page.ContentType = Std(reply->rawHeader("Content-Type"));
        page.Body = decoder_->TakeBody();
        page.Validators.ETag = Std(reply->rawHeader("ETag"));
        page.Validators.LastModified = Std(reply->rawHeader("Last-Modified"));
    }
    decoder_.reset();
    // listener_ and reply_ are both cleared before the call, so the listener may start a new Fetch
    // from inside FetchDone.
    FetchListener* listener = listener_;
    listener_ = nullptr;
    if (listener) listener->FetchDone(outcome, std::move(page));
}

ThreadedPageReader::ThreadedPageReader() = default;

ThreadedPageReader::~ThreadedPageReader() {
    if (worker_.joinable()) worker_.join();
}

void ThreadedPageReader::Read(FetchedPage page, Done done) {
    // Read blocks the asking thread until a previous worker has ended.
    if (worker_.joinable()) worker_.join();  // the last read has told its result already
    worker_ = std::thread([this, page = std::move(page), done = std::move(done)]() mutable {
        auto read = std::make_shared<ResultsPage>();
        auto status = std::make_shared<WebStatus>(
            ReadResultsPage(page.Body, page.ContentType, page.Address, *read));
        // Queued to the asking thread; dropped there if context_ has gone.
        QMetaObject::invokeMethod(
            &context_, [done = std::move(done), read, status] { done(*status, *read); },
            Qt::QueuedConnection);
    });
}

DownloadResult DownloadResultsNow(const PageRequest& request) {
    std::unique_ptr<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "kicktab";
    static char* argv[] = {name, nullptr};
    // A QCoreApplication is made only when none exists, and is destroyed on return; argc and argv
    // are static because QCoreApplication keeps references to them.
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QCoreApplication>(argc, argv);

    struct Waiter : DownloadListener {
        QEventLoop loop;
        DownloadResult result;
        bool done = false;
        void DownloadProgress(int, std::int64_t, std::int64_t) override {}
        void DownloadDone(const DownloadResult& r) override {
            result = r;
            done = true;
            loop.quit();
        }
    } waiter;
    {
        QtPageFetcher fetcher;
        ResultsDownload download(fetcher, waiter);
        // The loop runs only when the download started and has not already ended, so an end told
        // during Start does not leave exec waiting.
        if (download.Start(request) && !waiter.done) waiter.loop.exec();
    }
    return waiter.result;
}

}  // namespace kicktab
