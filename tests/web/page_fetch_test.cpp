// The Qt fetcher and a whole download against a web server that the test
// starts on 127.0.0.1: every way a fetch ends, the headers it sends, a
// compressed body, a page that has not changed, cancelling.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <fstream>
#include <sstream>

#include "data/cp932.h"
#include "kicktab_version.h"
#include "tests/support/http_test_server.h"
#include "tests/support/results_pages.h"
#include "ui/page_fetcher.h"

namespace kicktab {
namespace {

using test::HttpTestServer;
using test::Reply;

// 40 << 20 is 41,943,040, within the range of int before widening.
constexpr std::int64_t k40MiB = 40 << 20;

std::string SeasonPage(test::PageLayout layout = {}) {
    return test::ResultsPageHtml(test::ReadSeasonRows(test::SeasonFixture("j1-2025.KTG")), layout);
}

Reply Html(std::string body, std::vector<std::pair<std::string, std::string>> headers = {}) {
    headers.emplace_back("Content-Type", "text/html; charset=UTF-8");
    return Reply{200, "OK", std::move(headers), std::move(body)};
}

// Runs a whole download and returns its result, with an optional timeout and validators from an
// earlier fetch.
DownloadResult Download(const std::string& address,
                        std::chrono::milliseconds timeout = kDefaultFetchTimeout,
                        PageValidators cached = {}) {
    return DownloadResultsNow({address, cached, timeout});
}

// A port on 127.0.0.1 that nobody listens on.
int ClosedPort() {
    // Listening on port 0 takes a free port; the probe stops listening when it is destroyed on
    // return, leaving that port with no listener.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

TEST(PageFetch, EveryFailureEndsWithItsCode) {
    HttpTestServer server;
    server.Route("/gone", Reply{404, "Not Found", {{"Content-Type", "text/html"}}, "<p>ない</p>"});
    server.Route("/broken", Reply{500, "Internal Server Error", {}, ""});
    server.Route("/loop", Reply{302, "Found", {{"Location", "/loop"}}, ""});
    Reply silent;
    silent.How = Reply::Way::Silent;
    server.Route("/silent", silent);
    Reply cut = Html(SeasonPage());
    cut.How = Reply::Way::CutOff;
    server.Route("/cut", cut);
    Reply cutGzip = Html(test::Gzip(SeasonPage()), {{"Content-Encoding", "gzip"}});
    cutGzip.How = Reply::Way::CutOff;
    server.Route("/cut-gzip", cutGzip);
    Reply huge = Html("");
    huge.How = Reply::Way::Generated;
    huge.GeneratedBytes = k40MiB;
    server.Route("/huge", huge);
    // The unannounced reply sends no length and 100 MiB, so the limit has to be found while
    // reading.
    huge.AnnounceLength = false;
    huge.GeneratedBytes = 100 << 20;
    server.Route("/huge-unannounced", huge);
    server.Route("/picture", Reply{200, "OK", {{"Content-Type", "image/png"}}, "\x89PNG\r\n"});
    server.Route("/notable", Html("<html><body><p>メンテナンス中</p></body></html>"));
    server.Route("/noscore",
                 Html("<table><tr><th>年度<th>大会<th>節<th>ホーム<th>アウェイ</table>"));

    struct Case {
        std::string address;
        WebCode code;
        int httpStatus;
        // Twenty seconds unless a case sets its own; the silent case waits 300 ms.
        std::chrono::milliseconds timeout = std::chrono::seconds(20);
    };
    const Case cases[] = {
        {server.Address("/gone"), WebCode::HttpError, 404},
        {server.Address("/broken"), WebCode::HttpError, 500},
        {server.Address("/loop"), WebCode::TooManyRedirects, 302},
        {server.Address("/silent"), WebCode::Timeout, 0, std::chrono::milliseconds(300)},
        {server.Address("/cut"), WebCode::CutOff, 200},
        {server.Address("/cut-gzip"), WebCode::CutOff, 200},
        {server.Address("/huge"), WebCode::TooLarge, 200},
        {server.Address("/huge-unannounced"), WebCode::TooLarge, 200},
        {server.Address("/picture"), WebCode::NotHtml, 0},
        {server.Address("/notable"), WebCode::NoResultsTable, 0},
        {server.Address("/noscore"), WebCode::MissingColumns, 0},
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/", WebCode::ConnectionFailed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const DownloadResult r = Download(c.address, c.timeout);
        EXPECT_EQ(r.Status.Code, c.code) << r.Status.Reason;
        EXPECT_EQ(r.Status.Address, c.address);
        if (c.code == WebCode::HttpError) {
            EXPECT_EQ(r.Status.HttpStatus, c.httpStatus);
            // For HTTP errors the reason starts with the three-digit status.
            EXPECT_EQ(r.Status.Reason.substr(0, 3), std::to_string(c.httpStatus));
        }
        EXPECT_TRUE(r.Text.empty());
    }
    // The refused body announced its size: nothing of it was read.
    EXPECT_LT(server.BytesSent("/huge"), k40MiB / 2);
    // One without a length stops coming once 32 MiB are in (what is in
    // flight in the system's buffers aside).
    EXPECT_LT(server.BytesSent("/huge-unannounced"), 64 << 20);
}

TEST(PageFetch, AtMostFiveRedirects) {
    HttpTestServer server;
    server.Route("/page", Html(SeasonPage()));
    // /r6 -> /r5 -> ... -> /r1 -> /page
    for (int i = 1; i <= 6; ++i)
        server.Route(
            "/r" + std::to_string(i),
            Reply{
                302, "Found", {{"Location", i == 1 ? "/page" : "/r" + std::to_string(i - 1)}}, ""});
    // /r5 takes five redirects to reach /page and succeeds; /r6 takes six and is refused.
    EXPECT_EQ(Download(server.Address("/r5")).Status.Code, WebCode::Ok);
    EXPECT_EQ(Download(server.Address("/r6")).Status.Code, WebCode::TooManyRedirects);
}

TEST(PageFetch, PoliteRequestsAndUnchangedPages) {
    const std::string file = test::SeasonFixture("j1-2025.KTG");
    HttpTestServer server;
    // The page comes gzipped with an ETag and a Last-Modified.
    server.Route("/page", Html(test::Gzip(SeasonPage()),
                               {{"Content-Encoding", "gzip"},
                                {"ETag", "\"v7\""},
                                {"Last-Modified", "Sat, 06 Dec 2025 09:00:00 GMT"}}));
    // /old redirects with 301 to /page.
    server.Route("/old", Reply{301, "Moved Permanently", {{"Location", "/page"}}, ""});
    server.Route("/same", Reply{304, "Not Modified", {{"ETag", "\"v7\""}}, ""});

    const DownloadResult first = Download(server.Address("/old"));
    ASSERT_EQ(first.Status.Code, WebCode::Ok) << first.Status.Reason;
    // The text, turned back into CP932, is byte for byte the season file.
    EXPECT_EQ(PastedTextToCp932(first.Text), file);
    // The validators are those of /page, the address the redirect led to.
    EXPECT_EQ(first.Validators, (PageValidators{"\"v7\"", "Sat, 06 Dec 2025 09:00:00 GMT"}));

    const DownloadResult again =
        Download(server.Address("/same"), kDefaultFetchTimeout, first.Validators);
    EXPECT_EQ(again.Status.Code, WebCode::Unchanged);
    EXPECT_TRUE(again.Text.empty());

    const std::vector<test::SeenRequest> seen = server.Requests();
    // Three requests: /old, /page after the redirect, and /same.
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& request : seen) {
        // Header names are looked up in lower case, with at() failing the test if a header is
        // missing.
        EXPECT_EQ(request.Headers.at("user-agent"), "Kicktab/" + std::string(kVersion));
        EXPECT_NE(request.Headers.at("accept-encoding").find("gzip"), std::string::npos);
    }
    // The first request had no validators; the one to /same carried both.
    EXPECT_EQ(seen[0].Headers.count("if-none-match"), 0u);
    EXPECT_EQ(seen[2].Headers.at("if-none-match"), "\"v7\"");
    EXPECT_EQ(seen[2].Headers.at("if-modified-since"), "Sat, 06 Dec 2025 09:00:00 GMT");
}

TEST(PageFetch, CancelledAndOneAtATime) {
    HttpTestServer server;
    Reply silent;
    silent.How = Reply::Way::Silent;
    server.Route("/silent", silent);

    struct Listener : FetchListener {
        std::vector<WebCode> ends;
        void FetchProgress(std::int64_t, std::int64_t) override {}
        void FetchDone(const WebStatus& status, FetchedPage) override {
            ends.push_back(status.Code);
        }
    } listener;
    QtPageFetcher fetcher;
    fetcher.Fetch({server.Address("/silent"), {}, kDefaultFetchTimeout}, listener);
    // The second Fetch while the first is running must end as Busy.
    fetcher.Fetch({server.Address("/silent"), {}, kDefaultFetchTimeout}, listener);
    EXPECT_TRUE(listener.ends.empty());  // never from inside Fetch
    // The final check expects Busy to arrive before Cancelled.
    QCoreApplication::processEvents();
    fetcher.Cancel();
    // Up to ten passes of the event loop, stopping once both ends have arrived.
    for (int i = 0; i < 10 && listener.ends.size() < 2; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(listener.ends, (std::vector<WebCode>{WebCode::Busy, WebCode::Cancelled}));
}

std::string TlsFixture(const char* name) {
    // A missing file reads as empty, which the assertion after the first call catches.
    std::ifstream in(std::string(KICKTAB_TEST_DATA_DIR) + "/tls/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(PageFetch, HttpsTrustedOnlyByCertificateNeverDowngraded) {
    const std::string certificate = TlsFixture("localhost-cert.pem");
    ASSERT_FALSE(certificate.empty());
    HttpTestServer plain;
    plain.Route("/page", Html(SeasonPage()));
    // An HTTPS server using the certificate and key from the test data.
    HttpTestServer secure(certificate, TlsFixture("localhost-key.pem"));
    secure.Route("/page", Html(SeasonPage()));
    secure.Route("/down", Reply{302, "Found", {{"Location", plain.Address("/page")}}, ""});

    // A certificate no authority of the system vouches for.
    EXPECT_EQ(Download(secure.Address("/page")).Status.Code, WebCode::TlsFailure);

    // Trusted, as a real site's certificate is: pages come over HTTPS, but a
    // redirect to plain HTTP is not followed.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    // The default configuration is saved and restored before the checks below, so the extra trust
    // never outlives this test, even when a check fails.
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(QSslCertificate(QByteArray::fromStdString(certificate), QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(trusting);
    const DownloadResult page = Download(secure.Address("/page"));
    const DownloadResult down = Download(secure.Address("/down"));
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_EQ(page.Status.Code, WebCode::Ok) << page.Status.Reason;
    // The whole season came over HTTPS: 380 games.
    EXPECT_EQ(page.Games, 380u);
    EXPECT_EQ(down.Status.Code, WebCode::InsecureRedirect);
    // The plain server got no request: the redirect to HTTP was refused before anything was
    // fetched.
    EXPECT_TRUE(plain.Requests().empty());
}

}  // namespace
}  // namespace kicktab
