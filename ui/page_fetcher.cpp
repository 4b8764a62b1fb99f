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

}  // namespace

std::string KicktabUserAgent() { return std::string("Kicktab/") + kVersion; }

QtPageFetcher::QtPageFetcher() {
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, &manager_, [this] { Abort(WebCode::Timeout); });
}

QtPageFetcher::~QtPageFetcher() {
    if (reply_) {
        // Nobody is left to hear of it.
        listener_ = nullptr;
        reply_->disconnect();
        reply_->abort();
        reply_->deleteLater();
    }
}

void QtPageFetcher::TellLater(FetchListener& listener, WebStatus status) {
    QMetaObject::invokeMethod(
        &manager_, [&listener, status] { listener.FetchDone(status, FetchedPage{}); },
        Qt::QueuedConnection);
}

void QtPageFetcher::Fetch(const PageRequest& request, FetchListener& listener) {
    if (reply_) return TellLater(listener, WebFailure(WebCode::Busy, request.Address));
    const QUrl url(QString::fromStdString(request.Address));
    if (!IsWebAddress(request.Address) || !url.isValid())
        return TellLater(listener, WebFailure(WebCode::BadAddress, request.Address));

    QNetworkRequest r(url);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                   QNetworkRequest::NoLessSafeRedirectPolicy);
    r.setMaximumRedirectsAllowed(kMaxRedirects);
    r.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(KicktabUserAgent()));
    if (!request.Cached.ETag.empty())
        r.setRawHeader("If-None-Match", QByteArray::fromStdString(request.Cached.ETag));
    if (!request.Cached.LastModified.empty())
        r.setRawHeader("If-Modified-Since", QByteArray::fromStdString(request.Cached.LastModified));
    // Accept-Encoding is left to Qt: set by hand, Qt would no longer decode
    // the body.

    listener_ = &listener;
    address_ = request.Address;
    body_.clear();
    abortedAs_.reset();
    reply_ = manager_.get(r);
    deadline_.start(request.Timeout);
    QNetworkReply* reply = reply_;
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
    if (!reply_ || abortedAs_) return;
    abortedAs_ = code;
    reply_->abort();  // finishes the reply at once
}

void QtPageFetcher::ReadBody() {
    if (!reply_ || abortedAs_) return;
    const QByteArray bytes = reply_->readAll();
    if (static_cast<std::int64_t>(body_.size()) + bytes.size() > kMaxPageBytes)
        return Abort(WebCode::TooLarge);
    body_.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtPageFetcher::Finished() {
    QNetworkReply* reply = reply_;
    if (!reply) return;
    deadline_.stop();
    if (!abortedAs_) ReadBody();
    reply_ = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const std::string reason =
        Std(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    const std::string finalAddress = Std(reply->url().toString());
    WebStatus outcome{WebCode::Ok, address_, {}, status};
    FetchedPage page;
    if (abortedAs_) {
        outcome.Code = *abortedAs_;
    } else if (status >= 400) {
        outcome.Code = WebCode::HttpError;
        outcome.Reason = std::to_string(status) + (reason.empty() ? "" : " " + reason);
    } else if (reply->error() != QNetworkReply::NoError) {
        outcome.Code = CodeOfError(reply->error(), !body_.empty());
        outcome.Reason = Std(reply->errorString());
    } else if (status == 304) {
        outcome.Code = WebCode::Unchanged;
    } else if (status < 200 || status >= 300) {
        outcome.Code = WebCode::FetchFailed;
        outcome.Reason = std::to_string(status) + (reason.empty() ? "" : " " + reason);
    } else {
        page.Address = finalAddress;
        page.HttpStatus = status;
        page.ContentType = Std(reply->rawHeader("Content-Type"));
        page.Body = std::move(body_);
        page.Validators.ETag = Std(reply->rawHeader("ETag"));
        page.Validators.LastModified = Std(reply->rawHeader("Last-Modified"));
    }
    body_.clear();
    FetchListener* listener = listener_;
    listener_ = nullptr;
    if (listener) listener->FetchDone(outcome, std::move(page));
}

DownloadResult DownloadResultsNow(const PageRequest& request) {
    std::unique_ptr<QCoreApplication> app;
    static int argc = 1;
    static char name[] = "kicktab";
    static char* argv[] = {name, nullptr};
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
        if (download.Start(request) && !waiter.done) waiter.loop.exec();
    }
    return waiter.result;
}

}  // namespace kicktab
