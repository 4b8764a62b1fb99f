// kicktab-table's own words for what went wrong with its FILE: what
// happened and why, where the window's message boxes keep their shorter
// texts. %1, %2: what the message names (the system's reason, divisions).
#pragma once

#include <string>
#include <string_view>

namespace kicktab {

inline constexpr std::string_view kFileMissing = "結果ファイルがありません（%1）";
inline constexpr std::string_view kFileIsFolder = "フォルダです。結果ファイルを指定してください";
inline constexpr std::string_view kFileNotRegular =
    "通常のファイルではありません。結果ファイルを指定してください";
inline constexpr std::string_view kFileTooLarge = "結果ファイルとしては大きすぎます（%1 MiBまで）";
inline constexpr std::string_view kFileUnreadable = "結果ファイルを読めません（%1）";
inline constexpr std::string_view kInputUnreadable = "標準入力を読めません（%1）";
inline constexpr std::string_view kNoGameOfDivision =
    "このファイルには%1の試合がありません。あるのは %2 の試合です";
inline constexpr std::string_view kNoGameAtAll = "このファイルには試合の行がありません";

// The message with %1 and %2 replaced.
inline std::string FormatMessage(std::string_view message, std::string_view first,
                                 std::string_view second = {}) {
    std::string text(message);
    for (const auto& [mark, value] : {std::pair{std::string_view("%1"), first}, {"%2", second}})
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), value);
    return text;
}

}  // namespace kicktab
