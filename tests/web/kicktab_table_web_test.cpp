// kicktab-table given the address of a results page served by the test on
// 127.0.0.1, or a saved page: the views equal those of the season file, and
// every failure ends with status 1, a message naming cause and address, and
// no file changed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "tests/support/http_test_server.h"
#include "tests/support/results_pages.h"
#include "tests/support/temp_folder.h"

namespace kicktab {
namespace {

using test::HttpTestServer;
using test::PageLayout;
using test::Reply;

// The exit status of the tool and all it wrote to standard output and standard error.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // Keys are full paths, so a snapshot compares names as well as bytes, subfolders included.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = ReadAll(entry.path());
    return files;
}

// The tool run in `folder` (its working folder), output kept outside it.
ToolRun RunTool(const std::string& args, const std::filesystem::path& folder) {
    // Output goes to a folder of its own so that it never shows in a snapshot of the working
    // folder.
    const test::TempFolder outputs;
    const std::string out = (outputs.path() / "out").string();
    const std::string err = (outputs.path() / "err").string();
    // The arguments are pasted into the shell command as given, so callers must quote what the
    // shell would otherwise split or expand.
    const std::string command = "cd \"" + folder.string() + "\" && \"" KICKTAB_TABLE_EXE "\" " +
                                args + " >\"" + out + "\" 2>\"" + err + "\"";
    const int raw = std::system(command.c_str());
    // A tool ended by a signal reports -1, which no expected status equals.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(out), ReadAll(err)};
}

Reply Html(std::string body, const std::string& contentType = "text/html",
           std::vector<std::pair<std::string, std::string>> headers = {}) {
    // Content-Type goes after any headers the caller gave.
    headers.emplace_back("Content-Type", contentType);
    return Reply{200, "OK", std::move(headers), std::move(body)};
}

// Four views, two of them with options, each compared across every source below.
const char* const kViews[] = {"--view 10", "--view 11", "--view 30 --matchday 20",
                              "--view 40 --base 鹿島"};

TEST(KicktabTableWeb, PagesShowAsTheSeasonFile) {
    const test::TempFolder folder;
    const std::string file = test::SeasonFixture("j1-2025.KTG");
    { std::ofstream(folder.Program() / "j1-2025.KTG", std::ios::binary) << file; }
    const test::SeasonRows rows = test::ReadSeasonRows(file);
    // The season's rows split into two pages of a chained download: the first half at /paged, the
    // rest at its next page.
    const test::SeasonRows firstHalf(rows.begin(), rows.begin() + 190);
    const test::SeasonRows secondHalf(rows.begin() + 190, rows.end());

    // Each layout differs from the plain page in one setting only.
    PageLayout sjis, moved, decoys, markup, paged;
    sjis.MetaCharset = "Shift_JIS";
    moved.Columns = {0, 1, 2, -1, 3, 4, 7, 6, 5, 8, 9, 10};
    decoys.Decoys = true;
    markup.Markup = true;
    paged.NextPage = "/paged?page=2";
    const std::string utf8 = test::ResultsPageHtml(rows, {});

    HttpTestServer server;
    server.Route("/utf8", Html(utf8));
    server.Route("/sjis", Html(test::EncodeText(test::ResultsPageHtml(rows, sjis), "Shift_JIS")));
    // The EUC-JP page says its charset only in the Content-Type header, while the Shift_JIS page
    // gets a plain text/html header and relies on its meta charset.
    server.Route("/eucjp", Html(test::EncodeText(utf8, "EUC-JP"), "text/html; charset=EUC-JP"));
    server.Route("/moved", Html(test::ResultsPageHtml(rows, moved)));
    server.Route("/decoys", Html(test::ResultsPageHtml(rows, decoys)));
    server.Route("/markup", Html(test::ResultsPageHtml(rows, markup)));
    server.Route("/gzip", Html(test::Gzip(utf8), "text/html", {{"Content-Encoding", "gzip"}}));
    server.Route("/paged", Html(test::ResultsPageHtml(firstHalf, paged)));
    server.Route("/paged?page=2", Html(test::ResultsPageHtml(secondHalf, {})));
    // Saved from a browser under a name that says nothing.
    {
        // A local file whose name and extension give no hint that it holds a Shift_JIS results
        // page.
        std::ofstream(folder.Program() / "saved.txt", std::ios::binary)
            << test::EncodeText(test::ResultsPageHtml(rows, sjis), "Shift_JIS");
    }

    const std::vector<std::string> sources = {
        server.Address("/utf8"),  server.Address("/sjis"),   server.Address("/eucjp"),
        server.Address("/moved"), server.Address("/decoys"), server.Address("/markup"),
        server.Address("/gzip"),  server.Address("/paged"),  "saved.txt"};
    for (const char* view : kViews) {
        // The output from the season file itself is what every source must match; it must succeed
        // and be over 500 bytes so that an empty output cannot pass.
        const ToolRun expected = RunTool(std::string(view) + " j1-2025.KTG", folder.Program());
        ASSERT_EQ(expected.status, 0) << expected.err;
        ASSERT_GT(expected.out.size(), 500u);
        for (const std::string& source : sources) {
            SCOPED_TRACE(std::string(view) + " " + source);
            // Each source is wrapped in single quotes for the shell.
            const ToolRun run = RunTool(std::string(view) + " '" + source + "'", folder.Program());
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, expected.out);
            // A successful run writes nothing to standard error.
            EXPECT_EQ(run.err, "");
        }
    }
}

TEST(KicktabTableWeb, FailuresNameCauseAndAddress) {
    const test::TempFolder folder;
    {
        // The season file is in the working folder and must come through every failure unchanged.
        std::ofstream(folder.Program() / "2025KT.KTG", std::ios::binary)
            << test::SeasonFixture("j1-2025.KTG");
    }
    // Taken before any run and compared with one taken after all of them.
    const auto before = Snapshot(folder.path());

    HttpTestServer server;
    server.Route("/gone", Reply{404, "Not Found", {{"Content-Type", "text/html"}}, "<p>ない</p>"});
    server.Route("/broken", Reply{500, "Internal Server Error", {}, ""});
    server.Route("/loop", Reply{302, "Found", {{"Location", "/loop"}}, ""});
    Reply silent;
    silent.How = Reply::Way::Silent;
    server.Route("/silent", silent);
    const std::string page =
        test::ResultsPageHtml(test::ReadSeasonRows(test::SeasonFixture("j1-2025.KTG")), {});
    Reply cut = Html(page);
    cut.How = Reply::Way::CutOff;
    server.Route("/cut", cut);
    Reply huge = Html("");
    huge.How = Reply::Way::Generated;
    // 40 MiB, over the 32 MiB that a page may unpack to.
    huge.GeneratedBytes = 40 << 20;
    server.Route("/huge", huge);
    server.Route("/notable", Html("<html><body><p>メンテナンス中</p></body></html>"));
    server.Route("/noscore",
                 Html("<table><tr><th>年度<th>大会<th>節<th>ホーム<th>アウェイ</table>"));
    server.Route("/j1", Html(page));

    struct Case {
        std::string args;
        std::string address;
        std::string cause;
    };
    // Each case: extra arguments, the path served, and the cause the message must contain.
    const Case cases[] = {
        {"", "/gone", "サーバーの応答：404 Not Found"},
        {"", "/broken", "サーバーの応答：500 Internal Server Error"},
        {"", "/loop", "転送が多すぎます"},
        {"--timeout 0.5", "/silent", "時間内に応答が終わりません"},
        {"", "/cut", "ページが途中で切れています"},
        {"", "/huge", "ページが大きすぎます（32 MiB 超）"},
        {"", "/notable", "ページに試合結果の表がありません"},
        {"", "/noscore", "試合結果の表に列がありません：スコア"},
        // A page of another division is read as a paste of it would be.
        {"--division J2", "/j1", "このファイルにはJ2の試合がありません。あるのは J1 の試合です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const std::string address = server.Address(c.address);
        const ToolRun run = RunTool(c.args + " " + address, folder.Program());
        // Every failure exits with 1, writes nothing to standard output, and names both the full
        // address and the cause on standard error.
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(address), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.cause), std::string::npos) << run.err;
    }
    // No file in the folder was created, removed or changed by any failed run.
    EXPECT_EQ(Snapshot(folder.path()), before);
}

}  // namespace
}  // namespace kicktab
