// The words of fetching results from the web, kept together so that they
// move into the text catalogue as one piece. UTF-8; %1, %2 are filled in
// by FillIn.
#pragma once

#include <string>
#include <string_view>

#include "web/web_status.h"

namespace kicktab::fetch_texts {

inline constexpr std::string_view kFetching = " 結果を取得しています：%1";
inline constexpr std::string_view kFetchingBytes = " 結果を取得しています（%2 KB）：%1";
inline constexpr std::string_view kFetched = " %2試合を取得しました：%1";
inline constexpr std::string_view kUnchanged = " 前回の取得から変わっていません：%1";
inline constexpr std::string_view kCancelled = " 取得を取り消しました：%1";
// %1 the cause, %2 the address.
inline constexpr std::string_view kFailed = " 結果を取得できません（%1）：%2";
inline constexpr std::string_view kMissingSeasonFile = " 結果ファイルがありません：%1";
inline constexpr std::string_view kSampleCopied = " サンプルの結果ファイルを写しました：%1";
inline constexpr std::string_view kNoSample = " サンプルの結果ファイルが見つかりません：%1";

// The cause of a failed fetch, in a few words; reason: the system's own
// words, added in brackets where they help.
inline std::string Cause(const WebStatus& status) {
    const std::string reason = status.Reason.empty() ? "" : " " + status.Reason;
    switch (status.Code) {
        case WebCode::Ok:
        case WebCode::Unchanged:
        case WebCode::Cancelled:
            return "";
        case WebCode::BadAddress:
            return "Webアドレスではありません";
        case WebCode::Busy:
            return "ほかの取得が続いています";
        case WebCode::NoNetwork:
            return "ネットワークにつながりません" + reason;
        case WebCode::HostNotFound:
            return "サーバーの名前が見つかりません" + reason;
        case WebCode::ConnectionFailed:
            return "サーバーにつながりません" + reason;
        case WebCode::TlsFailure:
            return "安全な接続ができません" + reason;
        case WebCode::HttpError:
            return "サーバーの応答" + reason;
        case WebCode::TooManyRedirects:
            return "転送が多すぎます";
        case WebCode::InsecureRedirect:
            return "httpsからhttpへの転送には従いません";
        case WebCode::Timeout:
            return "時間内に応答がありません";
        case WebCode::CutOff:
            return "ページが途中で切れています";
        case WebCode::TooLarge:
            return "ページが32MiBを超えています";
        case WebCode::NotHtml:
            return "HTMLのページではありません" + reason;
        case WebCode::TooDeep:
            return "ページの入れ子が深すぎます";
        case WebCode::NoResultsTable:
            return "ページに試合結果の表がありません";
        case WebCode::MissingColumns:
            return "結果の表に列がありません：" + status.Reason;
        case WebCode::TooManyPages:
            return "ページが50を超えて続いています";
        case WebCode::FetchFailed:
            return "取得に失敗しました" + reason;
    }
    return "取得に失敗しました";
}

// text with "%1" and "%2" replaced.
inline std::string FillIn(std::string_view text, std::string_view first,
                          std::string_view second = {}) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace kicktab::fetch_texts
