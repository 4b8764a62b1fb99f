// The message line of a fetch from the web: each way a fetch can fail says
// its own cause, with the system's reason where it helps, and every word
// comes through the text catalogue.
#include <gtest/gtest.h>

#include <string>

#include "session/main_state.h"
#include "session/web_results.h"
#include "texts/texts.h"
#include "web/web_status.h"

namespace kicktab {
namespace {

constexpr char kAddress[] = "http://127.0.0.1:8080/results";

WebStatus Failure(WebCode code, std::string reason) {
    WebStatus status;
    status.Code = code;
    status.Address = kAddress;
    status.Reason = std::move(reason);
    return status;
}

TEST(FetchMessages, EachFailureSaysItsCause) {
    const struct {
        WebCode code;
        const char* reason;
        const char* cause;  // between 「結果を取得できません（」 and 「）」
    } cases[] = {
        {WebCode::BadAddress, "", "Webアドレスではありません"},
        {WebCode::Busy, "", "ほかの取得が続いています"},
        {WebCode::NoNetwork, "Network unreachable",
         "ネットワークにつながりません Network unreachable"},
        {WebCode::HostNotFound, "", "サーバーの名前が見つかりません"},
        {WebCode::HostNotFound, "Host x not found",
         "サーバーの名前が見つかりません Host x not found"},
        {WebCode::ConnectionFailed, "Connection refused",
         "サーバーにつながりません Connection refused"},
        {WebCode::TlsFailure, "bad certificate", "安全な接続ができません bad certificate"},
        {WebCode::HttpError, "404 Not Found", "サーバーの応答 404 Not Found"},
        {WebCode::TooManyRedirects, "", "転送が多すぎます"},
        {WebCode::InsecureRedirect, "", "httpsからhttpへの転送には従いません"},
        {WebCode::Timeout, "", "時間内に応答がありません"},
        {WebCode::CutOff, "", "ページが途中で切れています"},
        {WebCode::TooLarge, "", "ページが32MiBを超えています"},
        {WebCode::NotHtml, "image/png", "HTMLのページではありません image/png"},
        {WebCode::TooDeep, "", "ページの入れ子が深すぎます"},
        {WebCode::NoResultsTable, "", "ページに試合結果の表がありません"},
        // The reason names the columns, and is the cause's own part.
        {WebCode::MissingColumns, "スコア, アウェイ", "結果の表に列がありません：スコア, アウェイ"},
        {WebCode::TooManyPages, "", "ページが50を超えて続いています"},
        {WebCode::FetchFailed, "", "取得に失敗しました"},
        {WebCode::FetchFailed, "Socket closed", "取得に失敗しました Socket closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        EXPECT_EQ(FetchFailureText(Failure(c.code, c.reason)),
                  std::string(" 結果を取得できません（") + c.cause + "）：" + kAddress);
    }
}

TEST(FetchMessages, ProgressCancelAndNoChangeNameThePage) {
    MainState s;
    ShowFetching(s, kAddress, 0);
    EXPECT_EQ(s.MessageLine.Text, std::string(" 結果を取得しています：") + kAddress);
    // Kilobytes rounded up: a page's first byte already counts as one.
    const struct {
        std::int64_t received;
        const char* kilobytes;
    } sizes[] = {{1, "1"}, {1024, "1"}, {1025, "2"}, {2'500'000, "2442"}};
    for (const auto& size : sizes) {
        ShowFetching(s, kAddress, size.received);
        EXPECT_EQ(s.MessageLine.Text,
                  std::string(" 結果を取得しています（") + size.kilobytes + " KB）：" + kAddress);
    }

    DownloadResult result;
    result.Status.Address = kAddress;
    result.Status.Code = WebCode::Cancelled;
    EXPECT_EQ(TakeDownload(s, "/nonexistent", result, 0), FetchOutcome::Cancelled);
    EXPECT_EQ(s.MessageLine.Text, std::string(" 取得を取り消しました：") + kAddress);
    result.Status.Code = WebCode::Unchanged;
    EXPECT_EQ(TakeDownload(s, "/nonexistent", result, 0), FetchOutcome::Unchanged);
    EXPECT_EQ(s.MessageLine.Text, std::string(" 前回の取得から変わっていません：") + kAddress);
}

// A translation reaches every word of a failure: nothing of the Japanese
// source is left but the address and the system's reason.
TEST(FetchMessages, ATranslationReachesEveryWord) {
    InstallTranslator([](TextId id, std::string_view source) -> std::string {
        if (id == TextId::FetchFailed) return "fetch failed (%1): %2";
        if (id == TextId::FetchFailedNoConnection) return "no connection";
        if (id == TextId::FetchFailedMissingColumns) return "columns missing: %1";
        return std::string(source);
    });
    EXPECT_EQ(FetchFailureText(Failure(WebCode::ConnectionFailed, "Connection refused")),
              std::string("fetch failed (no connection Connection refused): ") + kAddress);
    EXPECT_EQ(FetchFailureText(Failure(WebCode::MissingColumns, "score")),
              std::string("fetch failed (columns missing: score): ") + kAddress);
    InstallTranslator({});
    EXPECT_EQ(FetchFailureText(Failure(WebCode::Timeout, "")),
              std::string(" 結果を取得できません（時間内に応答がありません）：") + kAddress);
}

}  // namespace
}  // namespace kicktab
