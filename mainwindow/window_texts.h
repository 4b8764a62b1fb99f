// The window's words for fetching results and for the first start, kept
// together so that they move into the text catalogue as one piece (UTF-8).
#pragma once

#include <QString>
#include <string_view>

namespace kicktab::window_texts {

inline QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline constexpr std::string_view kSeasonDialogTitle = "シーズンを選んで取得";
inline constexpr std::string_view kSeasonYear = "年度";
inline constexpr std::string_view kSeasonDivision = "カテゴリー";
inline constexpr std::string_view kSeasonFetch = "取得";
inline constexpr std::string_view kCancel = "キャンセル";

inline constexpr std::string_view kPasteFetch = "Webから取得";

inline constexpr std::string_view kGuideTitle = "Jリーグの試合結果を読み込みましょう";
inline constexpr std::string_view kGuideText =
    "試合結果を読み込むと、順位表・勝敗表・順位推移・優勝や降格の条件などを表示します。\n"
    "結果はJリーグの公式データサイトから取得できます（シーズンは「File」→"
    "「シーズンを選んで取得…」で選べます）。";
inline constexpr std::string_view kGuideFetch = "今シーズンの結果を取得";
inline constexpr std::string_view kGuideOpen = "結果ファイルを開く…";
inline constexpr std::string_view kGuideSample = "サンプルで試す";
inline constexpr std::string_view kGuideFetchNote = "公式データサイトから今年の結果を読み込みます";
inline constexpr std::string_view kGuideOpenNote = "保存してある結果ファイル（.KTG）を開きます";
inline constexpr std::string_view kGuideSampleNote = "2025年のJ1全試合で試します";

}  // namespace kicktab::window_texts
