// A temporary program folder and a small season for the tests of the main
// window's routines (plain and Qt).
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "data/cp932.h"
#include "tests/support/temp_folder.h"

namespace kicktab::test {

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One result line (UTF-8 fields) in code page 932 with CR LF.
inline std::string GameLine(std::string_view season, int matchday, std::string_view date,
                            std::string_view home, std::string_view score, std::string_view away) {
    std::string line = std::string(season) + "\tJ1\t第" + std::to_string(matchday) + "節第1日\t" +
                       std::string(date) + "\t19:00\t" + std::string(home) + "\t" +
                       std::string(score) + "\t" + std::string(away) + "\t競技場\t10,000\t配信";
    return Utf8ToCp932(line) + "\r\n";
}

// Four clubs, two matchdays played, one to come. After matchday 2:
// アルファ 4 points (3-2), ベータ 3 (4-2), ガンマ 2 (1-1), デルタ 1 (0-3).
inline std::string SmallSeasonText(std::string_view season = "2024") {
    return GameLine(season, 1, "24/03/01(金)", "アルファ", "2-1", "ベータ") +
           GameLine(season, 1, "24/03/01(金)", "ガンマ", "0-0", "デルタ") +
           GameLine(season, 2, "24/03/08(金)", "アルファ", "1-1", "ガンマ") +
           GameLine(season, 2, "24/03/08(金)", "ベータ", "3-0", "デルタ") +
           GameLine(season, 3, "24/03/15(金)", "デルタ", "VS", "アルファ");
}

// A settings file with the given lines (ASCII), CR LF each.
inline void WriteSettingsLines(const std::filesystem::path& folder,
                               std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text += std::string(line) + "\r\n";
    WriteBytes(folder / "Kicktab.ini", text);
}

}  // namespace kicktab::test
