// A download of the results over several pages, on a fake fetcher that
// serves pages from a table and answers when the test lets it.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "data/cp932.h"
#include "web/results_download.h"

namespace kicktab {
namespace {

// The header row as the results page carries it: eight columns, while the downloaded text has
// eleven (kHeaderLine).
const std::string kHeader =
    "<th>年度<th>大会<th>節<th>試合日<th>K/O時刻<th>ホーム<th>スコア<th>アウェイ</tr>";

// A results page with one game per number, and a 次へ link when given.
std::string Page(std::vector<int> games, const std::string& next = "") {
    // Each game row leaves the date and kick-off cells empty; the 次へ link is relative, so the
    // download must resolve it against the address of the page it came from.
    std::string html = "<table><tr>" + kHeader;
    for (int g : games)
        html += "<tr><td>2025<td>J1<td>第" + std::to_string(g) + "節<td><td><td>A<td>1-0<td>B";
    html += "</table>";
    if (!next.empty()) html += "<a href=\"" + next + "\">次へ</a>";
    return html;
}

std::string GameLine(int g) {
    // Each game in the column order of kHeaderLine; the last three tabs give the stadium,
    // attendance and broadcast columns that the page lacks, left empty.
    return "2025\tJ1\t第" + std::to_string(g) + "節\t\t\tA\t1-0\tB\t\t\t\n";
}
const std::string kHeaderLine =
    "年度\t大会\t節\t試合日\tK/O時刻\tホーム\tスコア\tアウェイ\tスタジアム\t入場者数\t"
    "インターネット中継・TV放送\n";

// Fetch never answers at once: it queues the answer in pending and the test releases it with Run.
// An address not served answers HttpError 404.
class FakeFetcher : public PageFetcher {
  public:
    std::map<std::string, std::pair<WebStatus, std::string>> pages;  // by address
    std::vector<PageRequest> requests;
    std::deque<std::function<void()>> pending;

    void Fetch(const PageRequest& request, FetchListener& listener) override {
        requests.push_back(request);
        const auto it = pages.find(request.Address);
        WebStatus status = it == pages.end()
                               ? WebFailure(WebCode::HttpError, request.Address, "404", 404)
                               : it->second.first;
        FetchedPage page;
        if (status.Code == WebCode::Ok) {
            page.Address = request.Address;
            page.ContentType = "text/html; charset=utf-8";
            page.Body = it->second.second;
            // The ETag is the quoted address, so a test can tell which page's validators reached
            // the result.
            page.Validators = {"\"" + request.Address + "\"", ""};
        }
        // The listener is captured by reference, so it must outlive the queued answer.
        pending.push_back([&listener, status, page] { listener.FetchDone(status, page); });
    }
    // Drops every queued answer, leaves one that does nothing, and records in cancelled that the
    // download called it.
    void Cancel() override {
        pending.clear();
        pending.push_back([this] {});
        cancelled = true;
    }
    bool cancelled = false;
    // Answers until nothing is pending.
    void Run() {
        // Answers run oldest first; an answer that makes the download ask for the next page adds
        // to pending, so a single Run carries a whole multi-page download to its end.
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            pending.pop_front();
            next();
        }
    }
    void Serve(const std::string& address, const std::string& html) {
        // Served pages answer 200 with no validators of their own; Fetch adds the ETag when it
        // builds the page.
        pages[address] = {WebStatus{WebCode::Ok, address, {}, 200}, html};
    }
};

struct Recorder : DownloadListener {
    std::vector<DownloadResult> done;
    // Progress is ignored; every final result is kept, so a test can check that DownloadDone came
    // exactly once.
    void DownloadProgress(int, std::int64_t, std::int64_t) override {}
    void DownloadDone(const DownloadResult& result) override { done.push_back(result); }
};

// The addresses differ only in the query, so a link "?page=N" on one page resolves to Addr(N).
std::string Addr(int page) { return "https://127.0.0.1/r?page=" + std::to_string(page); }

TEST(ResultsDownload, PagesJoinedUnderOneHeader) {
    FakeFetcher fetcher;
    Recorder recorder;
    fetcher.Serve(Addr(1), Page({1, 2}, "?page=2"));
    fetcher.Serve(Addr(2), Page({3}, "?page=3"));
    // The last page links back to the first: read already, so the end.
    fetcher.Serve(Addr(3), Page({4}, "?page=1"));
    ResultsDownload download(fetcher, recorder);
    // The first request carries validators from an earlier fetch.
    ASSERT_TRUE(download.Start(
        {Addr(1), {"\"old\"", "Mon, 01 Dec 2025 00:00:00 GMT"}, kDefaultFetchTimeout}));
    // Refused while the first download runs; it makes no request, as the count of three below
    // shows.
    EXPECT_FALSE(download.Start({Addr(1), {}, kDefaultFetchTimeout}));  // one at a time
    fetcher.Run();

    ASSERT_EQ(recorder.done.size(), 1u);
    const DownloadResult& r = recorder.done[0];
    EXPECT_EQ(r.Status.Code, WebCode::Ok);
    // Pages 1, 2 and 3 are read, then page 3's link back to page 1 ends the chain: three pages,
    // games 1 to 4.
    EXPECT_EQ(r.Pages, 3);
    EXPECT_EQ(r.Games, 4u);
    // Text is UTF-16; it goes through CP932 to compare as UTF-8, under a single header line for
    // all pages.
    EXPECT_EQ(Cp932ToUtf8(Utf16ToCp932(r.Text)),
              kHeaderLine + GameLine(1) + GameLine(2) + GameLine(3) + GameLine(4));
    // The result keeps the first page's ETag, not that of the last page read.
    EXPECT_EQ(r.Validators.ETag, "\"" + Addr(1) + "\"");
    // The validators go with the first request only.
    ASSERT_EQ(fetcher.requests.size(), 3u);
    EXPECT_EQ(fetcher.requests[0].Cached.ETag, "\"old\"");
    // Later pages are asked for without validators.
    EXPECT_TRUE(fetcher.requests[1].Cached.Empty());
    EXPECT_FALSE(download.Running());
}

TEST(ResultsDownload, AnyPageFailingFailsTheWhole) {
    struct Case {
        const char* name;
        std::function<void(FakeFetcher&)> serve;
        WebCode code;
        std::string address;
        std::size_t requests;
    };
    // For the 50-page case, pages 1 to 60 each link to the next; 51 requests are made and the link
    // to page 52 is the one refused, so the failure names Addr(52).
    const Case cases[] = {
        {"the second page is missing",
         [](FakeFetcher& f) { f.Serve(Addr(1), Page({1}, "?page=2")); }, WebCode::HttpError,
         Addr(2), 2},
        {"the second page has no results table",
         [](FakeFetcher& f) {
             f.Serve(Addr(1), Page({1}, "?page=2"));
             f.Serve(Addr(2), "<html><p>混雑しています</p>");
         },
         WebCode::NoResultsTable, Addr(2), 2},
        {"more than 50 page links",
         [](FakeFetcher& f) {
             for (int p = 1; p <= 60; ++p)
                 f.Serve(Addr(p), Page({p}, "?page=" + std::to_string(p + 1)));
         },
         WebCode::TooManyPages, Addr(52), 51},
        {"unchanged since the last fetch",
         [](FakeFetcher& f) {
             // A 304 for the first page ends the download as Unchanged after that single request.
             f.pages[Addr(1)] = {WebStatus{WebCode::Unchanged, Addr(1), {}, 304}, ""};
         },
         WebCode::Unchanged, Addr(1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFetcher fetcher;
        Recorder recorder;
        c.serve(fetcher);
        ResultsDownload download(fetcher, recorder);
        ASSERT_TRUE(download.Start({Addr(1), {}, kDefaultFetchTimeout}));
        fetcher.Run();
        ASSERT_EQ(recorder.done.size(), 1u);
        EXPECT_EQ(recorder.done[0].Status.Code, c.code);
        EXPECT_EQ(recorder.done[0].Status.Address, c.address);
        // In every failure the pages read before it are dropped: the text comes back empty.
        EXPECT_TRUE(recorder.done[0].Text.empty());
        EXPECT_EQ(fetcher.requests.size(), c.requests);
    }
}

// A reader that hands each page back only when the test says, as the
// window's reader on its own thread does later.
struct LaterReader : PageReader {
    // Read queues the parsing of a page; Finish runs the oldest one, so it must only be called
    // while one is queued, as front on an empty deque is undefined.
    std::deque<std::function<void()>> pending;
    void Read(FetchedPage page, Done done) override {
        pending.push_back([page, done] {
            ResultsPage read;
            const WebStatus status =
                ReadResultsPage(page.Body, page.ContentType, page.Address, read);
            done(status, read);
        });
    }
    void Finish() {
        auto next = std::move(pending.front());
        pending.pop_front();
        next();
    }
};

// Pages read elsewhere join as pages read in place; a cancel while a page
// is being read ends the download there, with no further request.
TEST(ResultsDownload, PagesReadElsewhereAndCancelWhileReading) {
    FakeFetcher fetcher;
    Recorder recorder;
    LaterReader reader;
    fetcher.Serve(Addr(1), Page({1, 2}, "?page=2"));
    fetcher.Serve(Addr(2), Page({3}));
    // With a reader given, each fetched page goes to it rather than being read in place.
    ResultsDownload download(fetcher, recorder, &reader);
    ASSERT_TRUE(download.Start({Addr(1), {}, kDefaultFetchTimeout}));
    // Each round: Run delivers the fetch, which hands the page to the reader and stops; nothing is
    // done until Finish lets the page be read, which then queues the next fetch.
    for (int page = 1; page <= 2; ++page) {
        fetcher.Run();
        ASSERT_EQ(reader.pending.size(), 1u);
        EXPECT_TRUE(recorder.done.empty());
        reader.Finish();
    }
    fetcher.Run();
    ASSERT_EQ(recorder.done.size(), 1u);
    EXPECT_EQ(recorder.done[0].Status.Code, WebCode::Ok);
    EXPECT_EQ(Cp932ToUtf8(Utf16ToCp932(recorder.done[0].Text)),
              kHeaderLine + GameLine(1) + GameLine(2) + GameLine(3));

    // The same download object is started again once the first has ended.
    recorder.done.clear();
    fetcher.requests.clear();
    ASSERT_TRUE(download.Start({Addr(1), {}, kDefaultFetchTimeout}));
    fetcher.Run();
    // Cancelled while page 1 is with the reader: the fetcher has nothing running, so its Cancel is
    // not called.
    download.Cancel();
    EXPECT_FALSE(fetcher.cancelled);  // nothing of the fetcher's was running
    // The reading that ends after the cancel must not lead to page 2: one request in all, and the
    // result is Cancelled with no text.
    reader.Finish();
    fetcher.Run();
    ASSERT_EQ(recorder.done.size(), 1u);
    EXPECT_EQ(recorder.done[0].Status.Code, WebCode::Cancelled);
    EXPECT_TRUE(recorder.done[0].Text.empty());
    EXPECT_EQ(fetcher.requests.size(), 1u);
    EXPECT_FALSE(download.Running());
}

TEST(ResultsDownload, NoWebAddressNoRequest) {
    FakeFetcher fetcher;
    Recorder recorder;
    ResultsDownload download(fetcher, recorder);
    // An address without a scheme is refused in Start itself, which reports BadAddress through the
    // listener before returning and sends no request.
    EXPECT_FALSE(download.Start({"data.j-league.or.jp/SFMS01", {}, kDefaultFetchTimeout}));
    ASSERT_EQ(recorder.done.size(), 1u);
    EXPECT_EQ(recorder.done[0].Status.Code, WebCode::BadAddress);
    EXPECT_TRUE(fetcher.requests.empty());
}

}  // namespace
}  // namespace kicktab
